#pragma once
// Temporary files of one process: a file being written beside its final
// name takes a name no other running program uses, "NAME.<process id>.$$$",
// so that two programs replacing the same file never write into one
// temporary file.

#include <string>
#include <string_view>

namespace velmora {

// path + "." + this process's id + ".$$$".
std::string OwnTemporaryName(const std::string& path);

// True when `name` (a last name) is a temporary name of the file `base` (a
// last name) made by OwnTemporaryName in any process.
bool IsTemporaryNameOf(std::string_view name, std::string_view base);

}  // namespace velmora
