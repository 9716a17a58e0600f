#pragma once
// The program's own data files (message files, the language list, help and
// manual files) and how a data directory receives them. They ship in a
// source folder beside the program; start-up copies those the data
// directory lacks, or holds only in an older copy, so that a fresh data
// directory can start.

#include <string>

#include "engine/file_layer.h"

namespace velmora {

// The source folder, ending in "/": $VELMORA_SOURCE when set, else the first
// that holds "Install.Msg" of
//   <program dir>/data             a build tree (the build copies data/ there)
//   <program dir>/../data          a build folder inside the source checkout
//   <program dir>/../share/velmora an installed prefix, wherever it was moved
// (the last is the install's data folder seen from its program folder, as the
// build configured it); empty when none does.
std::string DefaultSourcePath(FileSystem& fs);
// The directory of the running program, ending in "/" (empty when unknown).
std::string ProgramDirectory();

// True for the names of the files that belong in every data directory:
// "MESSAGES.*", "Install.Msg", "Help.*" and "Man00.*" (any case).
bool IsProgramDataFile(const std::string& name);

// Copies every program data file of sourcePath into hdPath that is missing
// there or older there than in the source (file dates). Returns the number
// of files copied, -1 when one could not be copied.
int SeedDataDirectory(FileLayer& files, const std::string& sourcePath, const std::string& hdPath);

}  // namespace velmora
