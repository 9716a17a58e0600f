#pragma once
// The first steps of start-up: the command line, the data directory (HdPath)
// and the module source folder (CdPath, the "vlr" folder of a module CD or
// of any other source of modules).
//
// HdPath is the data directory as platform/data_directory.h resolves it
// (--data, $VELMORA_HOME, $XDG_DATA_HOME/velmora). A Davuv.Ira that records
// another HdPath was moved with its directory: every line naming the old
// path is rewritten. The module source is --cd DIR (or $VELMORA_CD), else
// the recorded CdPath while it still holds modules, else the first mount
// point under /media, /run/media or /mnt with a "vlr" folder holding
// "bible/topics/index.dat" or "bible/topics00/t00000" (names compared
// without regard to case).

#include <string>
#include <vector>

#include "config/startup_state.h"
#include "engine/file_layer.h"

namespace velmora {

// What the program was started with.
struct StartupOptions {
    std::string dataOption;               // --data DIR; empty: the environment decides
    std::string cdOption;                 // --cd DIR; empty: $VELMORA_CD, else the search
    std::string sourcePath;               // the program's data files; empty: DefaultSourcePath
    std::vector<std::string> parameters;  // the other command-line parameters
    // Where removable media and other file systems are mounted.
    std::vector<std::string> mountRoots{"/media", "/run/media", "/mnt"};
    bool useEnvironment = true;  // read $VELMORA_CD (tests switch it off)
    // A first start (no desktop saved yet) opens a Bible and binds the
    // function keys; tests that count windows switch it off.
    bool seedFirstDesktop = true;
};

constexpr size_t kCommandLineCapacity = 128;

// Joins the parameters into state.commandLine (lower case, at most 128
// characters); a leading "$" is removed and turns uninstall mode on; the
// first parameter becomes state.firstParameter as a directory (empty when
// it began with "$").
void ReadCommandLine(const std::vector<std::string>& parameters, StartupState& state);

// True when folder (a "vlr" folder) holds the marker files of a module source.
bool HoldsModuleSource(FileSystem& fs, const std::string& folder);

// HdPath (created when missing) and the CdPath recorded in its Davuv.Ira; a
// Davuv.Ira recording another HdPath has that path replaced in every line.
void DiscoverPaths(FileLayer& files, const StartupOptions& options, StartupState& state);

// The module source search; sets CdPath ("" when nothing was found) and the
// CD check flag, and records a newly found CdPath in Davuv.Ira.
void SearchModuleSource(FileLayer& files, const StartupOptions& options, StartupState& state);

// The file layer's start: closes every open file, reads the command line,
// runs the path discovery and the module source search (not in uninstall
// mode without a recorded CdPath).
void FileLayerStart(FileLayer& files, const StartupOptions& options, StartupState& state);

}  // namespace velmora
