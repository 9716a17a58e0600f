#pragma once
// Which message file a data directory uses.

#include <string>

#include "platform/platform.h"

namespace velmora {

constexpr const char* kNoLanguage = "***";

// The extension, in upper case and cut to three characters, of the first file
// of the directory (in sorted order, names compared in lower case) matching
// "Messages.*"; "***" when there is none.
std::string MessageFileLanguage(FileSystem& fs, const std::string& hdPath);

// The language the data directory is configured for: the language of its
// Davuv.Ira, else that of its first message file, else "ENG".
std::string ConfiguredLanguage(Platform& platform, const std::string& hdPath);

}  // namespace velmora
