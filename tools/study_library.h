#pragma once
// The study modules of the default library, built from Debian's SWORD
// dictionaries (exported with mod2imp): the Greek and Hebrew lexicons from
// Strong's dictionaries, the topics module from Nave's Topical Bible, a
// cross-reference module derived from Nave's (in "tsk", so that the engine
// finds it), and the empty note set "notes" for the user's own notes.
// `velmora-tool library` runs it after the Bibles (the cross references are
// resolved against the KJV of the data directory).

#include <functional>
#include <string>

#include "platform/platform.h"

namespace velmora {

struct StudyLibraryOptions {
    std::string dataDir;
    bool onlyWhenOutdated = false;  // skip when the modules were built from the same packages
    std::string mod2imp = "mod2imp";
    std::string swordPath;  // SWORD_PATH for the export; empty: the system's
    // The places of the library's maps (data/BiblePlaces.txt): a topic named
    // after a place a map shows gets a line under its name naming those maps
    // ("Maps: I00002 I00003"), which opens them. Empty: no such lines.
    std::string placesFile;
};

// Builds the study modules; false with error when one could not be built
// (the others are still built).
bool ImportStudyModules(Platform& platform, const StudyLibraryOptions& options,
                        const std::function<void(const std::string&)>& progress,
                        std::string& error);

}  // namespace velmora
