#pragma once
// Replacing a file a person keeps (a printed document, say) only by a whole
// new one: the bytes go into a temporary file beside it, which takes the old
// file's permissions and owner and is renamed over it once every byte is
// written and the file closed cleanly. A name that is a symbolic link has its
// target replaced. On any failure the temporary file is removed and the old
// file stays as it was.

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace velmora {

// True when path now holds the bytes. Otherwise *problem (when given) says
// what failed, naming the file: "The file F cannot be written: the disk is
// full. The old file is kept." (or "... No file was written.").
bool WriteWholeFile(FileSystem& fs, const std::string& path, std::string_view bytes,
                    std::string* problem);

// The file a replacement of path is written into first, beside the file
// finally replaced (after symbolic links).
std::string ReplacementName(FileSystem& fs, const std::string& path);

// Puts a finished replacement (written by the caller into
// ReplacementName(path)) in place of path, with the old file's permissions
// and owner. On failure the replacement is removed and *problem set as above.
bool CommitReplacement(FileSystem& fs, const std::string& path, std::string* problem);

// The sentence of a failed replacement: "The file F cannot be written:
// REASON." followed by what became of the old file.
std::string ReplacementProblem(FileSystem& fs, const std::string& path, const std::string& reason);

}  // namespace velmora
