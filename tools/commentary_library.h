#pragma once
// The commentaries of the default library: each installed SWORD commentary
// (Debian's sword-comm-* packages) exported with mod2imp, imported as a
// verse-note set of the data directory (docs/notes-and-references.md), and
// marked read-only. A set is built in a work folder and swapped in whole; a
// note set of the same name that the library did not build (one without the
// ".readonly" file) is a person's own and is never replaced.
//
// The files of a set named N in the data directory: N.map (presence map),
// the record directories (N cut to six characters + 00 ... 30), N.readonly
// (the read-only mark, holding the build stamp), N.doc (read-me: source and
// licence) and N.log (the import log).

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora {

struct LibraryCommentary {
    const char* shortName;    // the note set's name, at most 8 letters and digits
    const char* swordModule;  // the module mod2imp exports
    const char* package;      // the Debian package that installs it
    const char* title;
    bool verseLabels;  // entries hold a whole psalm, split at "Verse 3." labels
};

const std::vector<LibraryCommentary>& DefaultLibraryCommentaries();

struct CommentaryLibraryOptions {
    std::string dataDir;
    bool onlyWhenOutdated = false;
    std::string mod2imp = "mod2imp";
    std::string swordPath;   // SWORD_PATH for the export; empty: the system's
    std::string exportFile;  // an export to read instead of running mod2imp (tests)
    std::string confDir = "/usr/share/sword/mods.d";  // the modules' configuration files
};

// Builds one commentary; false with error (the set in place stays as it was).
bool BuildLibraryCommentary(Platform& platform, const LibraryCommentary& commentary,
                            const CommentaryLibraryOptions& options,
                            const std::function<void(const std::string&)>& progress,
                            std::string& error);

}  // namespace velmora
