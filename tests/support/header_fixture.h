#pragma once
// Version headers built in memory: the book, chapter and verse tables of a
// standard 66-book Bible (KJV chapter and verse counts: 1189 chapters, 31102
// verses, the New Testament from verse 23146) or of small custom versions.
// Use the header directly, install it as the engine's current header, or
// write it into a version directory with RawVersionFiles.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/version_header.h"

namespace velmora::testing {

struct BookSpec {
    std::string name;         // up to 15 characters
    std::string abbrev;       // up to 4 characters, padded with blanks
    std::vector<int> verses;  // verses of each chapter
};

enum class ChapterTable {
    Automatic,  // words while the version has at most 594 chapters, bytes beyond
    Words,      // one 16-bit count per chapter (up to 594 chapters)
    Bytes,      // one byte per chapter: count - 100 (up to 1189 chapters)
};

struct HeaderSpec {
    std::vector<BookSpec> books;     // at most 66
    int firstNewTestamentBook = -1;  // -1: no New Testament (its start lies past the end)
    ChapterTable chapterTable = ChapterTable::Automatic;
    uint8_t revision = 6;
    uint8_t charset = 0;
    uint8_t flags = 0;
    std::string shortName = "TEST";
    std::string date = "1/1/26";
};

// The 66 books: "Genesis" .. "Revelation" (numbered books written "1Samuel"),
// abbreviations "Gen" .. "Rev" (Judges "Jdg", Jude "Jude").
const std::vector<BookSpec>& StandardBooks();
HeaderSpec StandardHeaderSpec();
// Matthew .. Revelation alone (27 books, 260 chapters, 7957 verses).
HeaderSpec NewTestamentHeaderSpec();

// Fills the header: counts, book names and abbreviations, first verse and
// first chapter of each book (plus the entry past the last), the chapter
// table. Counts a table mode cannot hold are cut to what fits.
VersionHeader BuildHeader(const HeaderSpec& spec);
VersionHeader StandardHeader();

// Makes header the engine's current header, with the default character tables
// of its character set (no version files are opened).
void InstallHeader(Engine& engine, const VersionHeader& header);
// Gives the current header the character set, with that set's default
// character tables and font; and sets the version's own font.
void InstallCharset(Engine& engine, uint8_t charset);
void SetVersionFontName(Engine& engine, const std::string& fontName);

}  // namespace velmora::testing
