#pragma once
// Module discovery: the module lines of Davuv.Ira for what the data
// directory and the module source hold. Each collection is looked for in the
// data directory first, then in the source's "bible" folder:
//   l / 2l   lexicons: "greek" (recognised by greek03/g05900 or greek00/g00000)
//            and "hebrew" (hebrew00/h00000), the Greek one first
//   t / 2t   topics: "topics" (topics00/t00000), then "3topics" and "4topics"
//            (3topic00/t00000, 4topic00/t00000)
//   i / 2i   pictures: "image" (image00/i00000.VLR)
//   2d       versions: directories whose names begin with "bible" holding
//            text.dat and id.dat; the value is the directory, "|" and the short
//            name (from version.dat, else the first line of id.dat, else the
//            directory name); data-directory versions first, a source version
//            whose short name is taken already is left out
//   n / 2n   note sets: every "*.map" of those folders, the value being the
//            folder and the map's base name ("notes" first)
// Where a collection lacks its marker file, any file in the marker's folder
// (greek00, hebrew00, topics00, ...) shows it is there.
// The first line of a kind takes the short key, the others the key with "2".

#include <string>
#include <vector>

#include "config/bible_ctl.h"
#include "platform/platform.h"

namespace velmora {

constexpr size_t kVersionShortNameCapacity = 16;

// The module lines for the modules found below the data directory and the
// CD. A module whose line could not be read back (its path holds a double
// quote or makes the line longer than 255 characters) is left out, and its
// folder goes to *leftOut when given.
std::vector<ModuleLine> DiscoverModules(Platform& platform, const std::string& hdPath,
                                        const std::string& cdPath,
                                        std::vector<std::string>* leftOut = nullptr);

// The short name of the version in dir ("" when it has none): version.dat's,
// else the first line of id.dat, made safe for a module line.
std::string VersionShortName(Platform& platform, const std::string& dir);

}  // namespace velmora
