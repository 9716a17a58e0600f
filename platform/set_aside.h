#pragma once
// Keeping a file a person may want back when the program cannot use it: the
// file is renamed beside itself to a name nothing of the program reads
// ("NAME.bad", else "NAME.2.bad", "NAME.3.bad", ...), never deleted.

#include <string>

#include "platform/file_system.h"

namespace velmora {

// The first free set-aside name for the path.
std::string SetAsideName(FileSystem& fs, const std::string& path);

// Renames the file (its name as spelt on disk) to its set-aside name. The new
// path, or empty when the file could not be renamed (it is then left where
// it was).
std::string SetAsideFile(FileSystem& fs, const std::string& path);

}  // namespace velmora
