#pragma once
// Builds the default library of public-domain texts into the data directory:
// each Bible is exported from its installed SWORD module with mod2imp,
// converted by our importer, compiled into a version directory named
// "bible" + short name, and given its verse marks.

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora {

struct LibraryBible {
    const char* shortName;    // our short name, also the directory's suffix
    const char* swordModule;  // the installed module to export
    const char* package;      // the Debian package that installs it
    const char* lang;         // "eng" or "spa"
    const char* title;
    const char* date;
};

// The Bibles of the default library.
const std::vector<LibraryBible>& DefaultLibraryBibles();

struct LibraryOptions {
    std::string dataDir;
    bool onlyWhenOutdated = false;  // skip a module whose build is current
    std::vector<std::string> only;  // short names to build; empty: all
    std::string swordPath;          // SWORD_PATH for the export; empty: the system's
    std::string mod2imp = "mod2imp";
};

using LibraryProgress = std::function<void(const std::string& line)>;

// Builds one Bible. False with error; warnings of the import go to progress.
bool BuildLibraryBible(Platform& platform, const LibraryBible& bible, const LibraryOptions& options,
                       const LibraryProgress& progress, std::string& error);

// The whole content of a file ("" when it cannot be read).
std::string ReadWholeFile(const std::string& path);
// The Version= line of an installed SWORD module's configuration ("unknown"
// when there is none), to notice updated packages. swordPath as for the export.
std::string SwordModuleVersion(const std::string& module, const std::string& swordPath = {});

// Runs a program with arguments (no shell), its standard output to outPath.
// Returns its exit code, or -1 when it could not be started.
int RunToFile(const std::string& program, const std::vector<std::string>& args,
              const std::string& outPath, const std::vector<std::string>& extraEnv = {});

}  // namespace velmora
