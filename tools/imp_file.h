#pragma once
// IMP export files: "$$$key" lines, each followed by the entry's text on the
// lines up to the next key. Bible keys read "Book chapter:verse".

#include <string>
#include <vector>

namespace velmora {

struct ImpEntry {
    std::string key;
    std::string body;  // the lines after the key, joined with "\n"
    int line = 0;      // line number of the key, from 1
};

struct ImpReadResult {
    bool ok = false;
    std::string error;
    std::vector<ImpEntry> entries;
};

ImpReadResult ReadImpFile(const std::string& path);
ImpReadResult ParseImpText(const std::string& text);

struct BibleKey {
    std::string book;
    int chapter = 0;
    int verse = 0;
};

// "I Samuel 3:4" -> {"I Samuel", 3, 4}; false for keys like "[ Module Heading ]".
bool ParseBibleKey(const std::string& key, BibleKey& out);

}  // namespace velmora
