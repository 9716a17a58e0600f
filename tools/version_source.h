#pragma once
// The plain source of a Bible version (docs/source-format.md): directives,
// the book table and one line per verse. Parsing converts names and verse
// texts to the module's 8-bit codes; the markup inside verse texts is read
// later (source_markup.h).

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct SourceBook {
    std::string code;    // as in the source, keys the verse lines
    std::string name;    // module codes, at most 15 characters
    std::string abbrev;  // module codes, at most 4 characters
};

struct SourceVerse {
    int book = 0;  // index into books
    int chapter = 0;
    int verse = 0;
    int line = 0;      // source line, 0 for a verse filled into a gap
    std::string text;  // module codes, markup not yet read
};

struct VersionSource {
    std::string name;
    std::string title;
    std::string date;
    int charset = 0;
    std::string encoding;  // dos, windows or raw
    bool rtl = false;
    bool caseSensitive = false;
    bool foldLordGod = false;
    int textKind = -1;  // -1: derived from the markup
    int ntBook = -1;    // -1: none (every verse is Old Testament)
    std::vector<std::string> fontsMap;
    std::vector<SourceBook> books;
    std::vector<SourceVerse> verses;  // in absolute verse order, gaps filled
};

// Parses the whole source text. False with error ("line N: ...") on any fault.
bool ParseVersionSource(std::string_view text, VersionSource& out, std::string& error);

// Converts UTF-8 text to the module's codes by encoding ("dos", "windows",
// "raw"). False when the text holds a character the encoding lacks.
bool ConvertSourceText(std::string_view utf8, const std::string& encoding, std::string& out);

}  // namespace velmora
