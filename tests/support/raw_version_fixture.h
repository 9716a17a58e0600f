#pragma once
// Writes the files of a version directory byte by byte, for tests of the
// module readers that need broken or unusual files the compiler would never make.

#include <string>

#include "engine/version_header.h"

namespace velmora::testing {

struct RawVersionFiles {
    VersionHeader header;
    // Packed, record size 35: the header, then the record of verses 1 to 32
    // (all empty).
    std::string textndx = std::string("\x01\x23", 2) + std::string(68, '\0');
    std::string text = "";
    std::string tokens = "";
    std::string xref = "";
    std::string xrefndx = std::string(7, '\0');
    bool writeXrefndxs = true;
    std::string xrefndxs = std::string(7, '\0');
    bool writeTextopt = false;
    std::string textopt;
    std::string fontsMap;  // written when not empty
    // Revision 7: scramble header (and textopt when written) as the engine expects.
    bool scramble = false;

    // A small valid header: revision 6, two books of one chapter with 3 and 2 verses.
    static RawVersionFiles Minimal();
    // Writes into dir (created); returns dir with a trailing "/".
    std::string WriteTo(const std::string& dir) const;
};

}  // namespace velmora::testing
