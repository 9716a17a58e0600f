#pragma once
// Converts an IMP export of a Bible (OSIS markup per verse) into our version
// source format: the 66 books of the Protestant canon in order, each verse on
// its line, with the verse marks (paragraph starts) collected on the side.
// Whatever the export's versification, the verses are numbered as the
// standard numbers them (standard_mapping.h).

#include <string>
#include <vector>

#include "tools/imp_file.h"

namespace velmora {

struct BibleImportOptions {
    std::string shortName = "BIBLE";  // up to 10 characters
    std::string title;
    std::string date;
    std::string lang = "eng";  // "eng": our English book names; others: the export's own
};

struct BibleImportResult {
    bool ok = false;
    std::string error;                  // names the line of the export
    std::vector<std::string> warnings;  // things skipped safely, each naming its line
    std::vector<std::string> mapping;   // verses moved onto the standard numbering
    std::string source;                 // the version source text (UTF-8)
    int verses = 0;                     // verse lines written (gaps filled count too)
    std::vector<int> marked;            // absolute verse numbers that begin a paragraph
};

BibleImportResult ImportBible(const ImpReadResult& imp, const BibleImportOptions& options);

}  // namespace velmora
