#pragma once
// Strong's Greek and Hebrew dictionaries (IMP exports of the SWORD modules)
// as lexicon records: the first line holds the word in the internal codes of
// character set 4 or 5 inside a "\~" or "\^" run, its transliteration and
// its pronunciation; the definition follows, wrapped, with references to
// other entries written "G123" or "H0430" so that following them works.

#include <map>
#include <string>
#include <vector>

#include "tools/imp_file.h"

namespace velmora {

struct LexiconImport {
    std::map<int, std::vector<std::string>> records;  // by Strong's number
    int skipped = 0;                                  // entries without a valid number
};

LexiconImport ImportStrongsLexicon(const ImpReadResult& imp, bool hebrew);

// One entry's markup as record lines.
std::vector<std::string> StrongsEntryLines(const std::string& markup, bool hebrew);

}  // namespace velmora
