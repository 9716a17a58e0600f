#pragma once
// Whether a version's files are as long as its header and text index say: a
// partial copy (a file cut short or empty) is found when the version opens,
// not later as empty verses or a search that finds nothing.

#include <string>

#include "engine/version_header.h"
#include "platform/file_system.h"

namespace velmora {

// Empty when the files of the version in `dir` (ending in "/") agree in
// size with its header and index; otherwise what is wrong, naming the file:
// version.dat shorter than its header, an empty textndx.dat or one without a
// record for every verse, text.dat shorter than its last verse's end, an
// xrefndx.dat without its header or its last word, tokens.dat or xref.dat
// shorter than the last word's text or occurrence list.
std::string CheckVersionFileSizes(FileSystem& fs, const std::string& dir, const VersionHeader& h,
                                  int textIndexRecordSize, bool textIn16BitUnits);

}  // namespace velmora
