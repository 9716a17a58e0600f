#pragma once
// Verse list files (default name "verse.lst"): an optional "* " query line,
// then, after an empty line, reference lines of one book each:
//   # Ge 1:1,2,5  2:3
// A new line starts when the book changes or the line has grown beyond the
// printer line size. Lines beginning with "*" are comments.

#include <string>
#include <vector>

#include "engine/engine_interface.h"
#include "notes/verse_list.h"

namespace velmora {

constexpr char kDefaultVerseListFile[] = "verse.lst";
constexpr int kDefaultPrinterLineSize = 65;
// Export starts a new line once a line is longer than this, whatever the
// printer line size, so that no line outgrows 255 characters.
constexpr int kMaxVerseListLineSize = 200;
// The longest line import reads; a longer one is reported, not cut.
constexpr size_t kVerseListLineCapacity = 4096;

// Results of ExportVerseList: 0, or the step whose write failed.
constexpr int kVerseListWritten = 0;
constexpr int kVerseListHeaderFailed = 60;  // the file or its query line
constexpr int kVerseListLineFailed = 61;
constexpr int kVerseListLastLineFailed = 62;

// Writes the verses of the current version as a verse list file. Book names
// are the version's abbreviations (form 1). The file is written beside the
// old one (path + ".$$$") and renamed over it only when whole. On failure
// *problem (when given) names the file and says why ("the disk is full").
int ExportVerseList(EngineInterface& ops, const std::string& path, const std::vector<int>& verses,
                    const std::string& queryText, int printerLineSize,
                    std::string* problem = nullptr);

// The lines ExportVerseList writes (without the file).
std::vector<std::string> FormatVerseList(EngineInterface& ops, const std::vector<int>& verses,
                                         const std::string& queryText, int printerLineSize);

struct VerseListImport {
    bool opened = false;
    bool readFailed = false;  // the file could not be read to its end
    std::string problem;      // not opened or not read to its end: why, naming the file
    int failedLines = 0;
    std::string firstFailure;  // the word the parser could not read in the first bad line
    std::string firstReason;   // what is wrong with it (the parser's Reason)
};

// Reads a verse list file, appending the verses of every line (comments and
// empty lines skipped) to verses, at most 31102. Lines the parser rejects are
// skipped and counted (the verses before the word that failed stay), and so
// are lines longer than kVerseListLineCapacity. A UTF-8 byte-order mark in
// front of the first line is skipped. Only a regular file is read (not a
// folder, a device or a pipe), of at most kPersonFileLimit bytes.
VerseListImport ImportVerseList(EngineInterface& ops, const std::string& path,
                                VerseTextParser& parser, std::vector<int>& verses);

}  // namespace velmora
