#pragma once
// Our producer of the CD check files: Filechk.Lst lists every other file
// below the CD's root by its path from the root ("/" between names, sorted
// without regard to case), Filechk.CRC holds their check values in the same
// order (cd_check_value.h), as the verification reads them.

#include <string>
#include <vector>

#include "engine/file_layer.h"

namespace velmora {

struct CdSummaryResult {
    bool ok = false;
    int files = 0;
    // Paths the 64-character list lines cannot hold; nothing is written then.
    std::vector<std::string> tooLong;
    // Paths with characters the verification refuses (AllowedInCdName);
    // nothing is written then either.
    std::vector<std::string> badNames;
    // Symbolic links, special files (FIFOs, devices, sockets) and folders
    // deeper than 32 levels: never followed or opened, and not listed.
    std::vector<std::string> skipped;
    std::string failedPath;  // what could not be read or written
};

CdSummaryResult WriteCdSummary(FileLayer& files, const std::string& cdRoot);

// The regular files below the root, by their paths from it (the check files
// excluded); what was skipped goes to *skipped when given.
std::vector<std::string> ListCdFiles(FileSystem& fs, const std::string& cdRoot,
                                     std::vector<std::string>* skipped = nullptr);

}  // namespace velmora
