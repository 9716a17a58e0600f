/*
 * Builds VersionHeader images for tests from lists of books and their verse counts per chapter.
 * StandardBooks holds 66 books, the first 39 from Genesis to Malachi. The two spec functions
 * choose all of them or the New Testament only. BuildHeader walks the books in order, keeping
 * running 1-based verse and chapter counters. It writes each book's name, abbreviation and first
 * verse and chapter, and fills a per-chapter verse table in 16-bit or byte form. Closing entries
 * follow, along with the totals and the New Testament start. InstallHeader and InstallCharset load
 * a header or a charset into an Engine, then reset its tables and apply the charset defaults to
 * them and to the font name.
 */
#include "tests/support/header_fixture.h"

#include <algorithm>

namespace velmora::testing {

using namespace header_layout;

const std::vector<BookSpec>& StandardBooks() {
    // The function-local static is built on the first call and returned by reference afterwards,
    // so the spec functions copy or slice a single list.
    static const std::vector<BookSpec> books = {
        {"Genesis", "Gen", {31, 25, 24, 26, 32, 22, 24, 22, 29, 32, 32, 20, 18, 24, 21, 16, 27,
                            33, 38, 18, 34, 24, 20, 67, 34, 35, 46, 22, 35, 43, 55, 32, 20, 31,
                            29, 43, 36, 30, 23, 23, 57, 38, 34, 34, 28, 34, 31, 22, 33, 26}},
        {"Exodus", "Exo", {22, 25, 22, 31, 23, 30, 25, 32, 35, 29, 10, 51, 22, 31,
                           27, 36, 16, 27, 25, 26, 36, 31, 33, 18, 40, 37, 21, 43,
                           46, 38, 18, 35, 23, 35, 35, 38, 29, 31, 43, 38}},
        {"Leviticus", "Lev", {17, 16, 17, 35, 19, 30, 38, 36, 24, 20, 47, 8,  59, 57,
                              33, 34, 16, 30, 37, 27, 24, 33, 44, 23, 55, 46, 34}},
        {"Numbers", "Num", {54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16,
                            33, 45, 41, 50, 13, 32, 22, 29, 35, 41, 30, 25,
                            18, 65, 23, 31, 40, 16, 54, 42, 56, 29, 34, 13}},
        {"Deuteronomy", "Deu", {46, 37, 29, 49, 33, 25, 26, 20, 29, 22, 32, 32,
                                18, 29, 23, 22, 20, 22, 21, 20, 23, 30, 25, 22,
                                19, 19, 26, 68, 29, 20, 30, 52, 29, 12}},
        {"Joshua", "Jos", {18, 24, 17, 24, 15, 27, 26, 35, 27, 43, 23, 24,
                           33, 15, 63, 10, 18, 28, 51, 9,  45, 34, 16, 33}},
        {"Judges", "Jdg", {36, 23, 31, 24, 31, 40, 25, 35, 57, 18, 40,
                           15, 25, 20, 20, 31, 13, 31, 30, 48, 25}},
        {"Ruth", "Rut", {22, 23, 18, 22}},
        {"1Samuel", "1Sa", {28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15, 25, 23, 52, 35, 23,
                            58, 30, 24, 42, 15, 23, 29, 22, 44, 25, 12, 25, 11, 31, 13}},
        {"2Samuel", "2Sa", {27, 32, 39, 12, 25, 23, 29, 18, 13, 19, 27, 31,
                            39, 33, 37, 23, 29, 33, 43, 26, 22, 51, 39, 25}},
        {"1Kings", "1Ki", {53, 46, 28, 34, 18, 38, 51, 66, 28, 29, 43,
                           33, 34, 31, 34, 34, 24, 46, 21, 43, 29, 53}},
        {"2Kings", "2Ki", {18, 25, 27, 44, 27, 33, 20, 29, 37, 36, 21, 21, 25,
                           29, 38, 20, 41, 37, 37, 21, 26, 20, 37, 20, 30}},
        {"1Chronicles", "1Ch", {54, 55, 24, 43, 26, 81, 40, 40, 44, 14, 47, 40, 14, 17, 29,
                                43, 27, 17, 19, 8,  30, 19, 32, 31, 31, 32, 34, 21, 30}},
        {"2Chronicles", "2Ch", {17, 18, 17, 22, 14, 42, 22, 18, 31, 19, 23, 16,
                                22, 15, 19, 14, 19, 34, 11, 37, 20, 12, 21, 27,
                                28, 23, 9,  27, 36, 27, 21, 33, 25, 33, 27, 23}},
        {"Ezra", "Ezr", {11, 70, 13, 24, 17, 22, 28, 36, 15, 44}},
        {"Nehemiah", "Neh", {11, 20, 32, 23, 19, 19, 73, 18, 38, 39, 36, 47, 31}},
        {"Esther", "Est", {22, 23, 15, 17, 14, 14, 10, 17, 32, 3}},
        {"Job", "Job", {22, 13, 26, 21, 27, 30, 21, 22, 35, 22, 20, 25, 28, 22,
                        35, 22, 16, 21, 29, 29, 34, 30, 17, 25, 6,  14, 23, 28,
                        25, 31, 40, 22, 33, 37, 16, 33, 24, 41, 30, 24, 34, 17}},
        {"Psalms",
         "Psa",
         {6,  12, 8,  8,  12, 10, 17, 9,  20,  18, 7,  8,  6,  7,  5,  11, 15, 50, 14, 9,  13, 31,
          6,  10, 22, 12, 14, 9,  11, 12, 24,  11, 22, 22, 28, 12, 40, 22, 13, 17, 13, 11, 5,  26,
          17, 11, 9,  14, 20, 23, 19, 9,  6,   7,  23, 13, 11, 11, 17, 12, 8,  12, 11, 10, 13, 20,
          7,  35, 36, 5,  24, 20, 28, 23, 10,  12, 20, 72, 13, 19, 16, 8,  18, 12, 13, 17, 7,  18,
          52, 17, 16, 15, 5,  23, 11, 13, 12,  9,  9,  5,  8,  28, 22, 35, 45, 48, 43, 13, 31, 7,
          10, 10, 9,  8,  18, 19, 2,  29, 176, 7,  8,  9,  4,  8,  5,  6,  5,  6,  8,  8,  3,  18,
          3,  3,  21, 26, 9,  8,  24, 13, 10,  7,  12, 15, 21, 10, 20, 14, 9,  6}},
        {"Proverbs", "Pro", {33, 22, 35, 27, 23, 35, 27, 36, 18, 32, 31, 28, 25, 35, 33, 33,
                             28, 24, 29, 30, 31, 29, 35, 34, 28, 28, 27, 28, 27, 33, 31}},
        {"Ecclesiastes", "Ecc", {18, 26, 22, 16, 20, 12, 29, 17, 18, 20, 10, 14}},
        {"Song of Solomon", "Son", {17, 17, 11, 16, 16, 13, 13, 14}},
        {"Isaiah", "Isa", {31, 22, 26, 6,  30, 13, 25, 22, 21, 34, 16, 6,  22, 32, 9,  14, 14,
                           7,  25, 6,  17, 25, 18, 23, 12, 21, 13, 29, 24, 33, 9,  20, 24, 17,
                           10, 22, 38, 22, 8,  31, 29, 25, 28, 28, 25, 13, 15, 22, 26, 11, 23,
                           15, 12, 17, 13, 12, 21, 14, 21, 22, 11, 12, 19, 12, 25, 24}},
        {"Jeremiah", "Jer", {19, 37, 25, 31, 31, 30, 34, 22, 26, 25, 23, 17, 27, 22, 21, 21, 27, 23,
                             15, 18, 14, 30, 40, 10, 38, 24, 22, 17, 32, 24, 40, 44, 26, 22, 19, 32,
                             21, 28, 18, 16, 18, 22, 13, 30, 5,  28, 7,  47, 39, 46, 64, 34}},
        {"Lamentations", "Lam", {22, 22, 66, 22, 22}},
        {"Ezekiel", "Eze", {28, 10, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8,  63,
                            24, 32, 14, 49, 32, 31, 49, 27, 17, 21, 36, 26, 21, 26, 18, 32,
                            33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24, 23, 35}},
        {"Daniel", "Dan", {21, 49, 30, 37, 31, 28, 28, 27, 27, 21, 45, 13}},
        {"Hosea", "Hos", {11, 23, 5, 19, 15, 11, 16, 14, 17, 15, 12, 14, 16, 9}},
        {"Joel", "Joe", {20, 32, 21}},
        {"Amos", "Amo", {15, 16, 15, 13, 27, 14, 17, 14, 15}},
        {"Obadiah", "Oba", {21}},
        {"Jonah", "Jon", {17, 10, 10, 11}},
        {"Micah", "Mic", {16, 13, 12, 13, 15, 16, 20}},
        {"Nahum", "Nah", {15, 13, 19}},
        {"Habakkuk", "Hab", {17, 20, 19}},
        {"Zephaniah", "Zep", {18, 15, 20}},
        {"Haggai", "Hag", {15, 23}},
        {"Zechariah", "Zec", {21, 13, 10, 14, 11, 15, 14, 23, 17, 12, 17, 14, 9, 21}},
        {"Malachi", "Mal", {14, 17, 18, 6}},
        {"Matthew", "Mat", {25, 23, 17, 25, 48, 34, 29, 34, 38, 42, 30, 50, 58, 36,
                            39, 28, 27, 35, 30, 34, 46, 46, 39, 51, 46, 75, 66, 20}},
        {"Mark", "Mar", {45, 28, 35, 41, 43, 56, 37, 38, 50, 52, 33, 44, 37, 72, 47, 20}},
        {"Luke", "Luk", {80, 52, 38, 44, 39, 49, 50, 56, 62, 42, 54, 59,
                         35, 35, 32, 31, 37, 43, 48, 47, 38, 71, 56, 53}},
        {"John", "Joh", {51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57,
                         50, 38, 31, 27, 33, 26, 40, 42, 31, 25}},
        {"Acts", "Act", {26, 47, 26, 37, 42, 15, 60, 40, 43, 48, 30, 25, 52, 28,
                         41, 40, 34, 28, 41, 38, 40, 30, 35, 27, 27, 32, 44, 31}},
        {"Romans", "Rom", {32, 29, 31, 25, 21, 23, 25, 39, 33, 21, 36, 21, 14, 23, 33, 27}},
        {"1Corinthians", "1Co", {31, 16, 23, 21, 13, 20, 40, 13, 27, 33, 34, 31, 13, 40, 58, 24}},
        {"2Corinthians", "2Co", {24, 17, 18, 18, 21, 18, 16, 24, 15, 18, 33, 21, 14}},
        {"Galatians", "Gal", {24, 21, 29, 31, 26, 18}},
        {"Ephesians", "Eph", {23, 22, 21, 32, 33, 24}},
        {"Philippians", "Phi", {30, 30, 21, 23}},
        {"Colossians", "Col", {29, 23, 25, 18}},
        {"1Thessalonians", "1Th", {10, 20, 13, 18, 28}},
        {"2Thessalonians", "2Th", {12, 17, 18}},
        {"1Timothy", "1Ti", {20, 15, 16, 16, 25, 21}},
        {"2Timothy", "2Ti", {18, 26, 17, 22}},
        {"Titus", "Tit", {16, 15, 15}},
        {"Philemon", "Phm", {25}},
        {"Hebrews", "Heb", {14, 18, 19, 16, 14, 20, 28, 13, 28, 39, 40, 29, 25}},
        {"James", "Jas", {27, 26, 18, 17, 20}},
        {"1Peter", "1Pe", {25, 25, 22, 19, 14}},
        {"2Peter", "2Pe", {21, 22, 18}},
        {"1John", "1Jo", {10, 29, 24, 21, 21}},
        {"2John", "2Jo", {13}},
        {"3John", "3Jo", {14}},
        {"Jude", "Jude", {25}},
        {"Revelation", "Rev", {20, 29, 22, 11, 14, 17, 17, 13, 21, 11, 19,
                               17, 18, 20, 8,  21, 18, 24, 21, 15, 27, 21}},
    };
    // Callers must copy what they keep; the reference stays valid for the rest of the program.
    return books;
}

// Index 39 is Matthew, the first book after Malachi in StandardBooks.
HeaderSpec StandardHeaderSpec() {
    HeaderSpec spec;
    spec.books = StandardBooks();
    spec.firstNewTestamentBook = 39;
    spec.shortName = "STD";
    return spec;
}

// Keeps books from Matthew on. With firstNewTestamentBook 0, the New Testament starts at verse 1.
HeaderSpec NewTestamentHeaderSpec() {
    HeaderSpec spec;
    spec.books.assign(StandardBooks().begin() + 39, StandardBooks().end());
    spec.firstNewTestamentBook = 0;
    spec.shortName = "NT";
    return spec;
}

VersionHeader BuildHeader(const HeaderSpec& spec) {
    VersionHeader h;
    h.SetByte(kRevision, spec.revision);
    h.SetByte(kCharset, spec.charset);
    h.SetByte(kFlags, spec.flags);
    // Books beyond kMaxBooks are dropped from the header entirely, chapters and verses included.
    const int books = std::min<int>(static_cast<int>(spec.books.size()), kMaxBooks);
    int chapters = 0;
    // The chapter total decides the table form: with Automatic, the 16-bit table is used only when
    // every chapter fits within kMaxWordChapters.
    for (int b = 0; b < books; ++b) chapters += static_cast<int>(spec.books[b].verses.size());
    bool words = spec.chapterTable == ChapterTable::Words ||
                 (spec.chapterTable == ChapterTable::Automatic && chapters <= kMaxWordChapters);
    // Chapters past tableSize get no table entry, but they still advance the verse and chapter
    // counters, so the totals stay correct.
    const int tableSize = words ? kMaxWordChapters : kMaxByteChapters;

    int verse = 1;
    int chapter = 1;
    int ntStart = 0;
    for (int b = 0; b < books; ++b) {
        const BookSpec& book = spec.books[b];
        // If firstNewTestamentBook is never reached, ntStart stays 0, and kNtStart later receives
        // one past the last verse.
        if (b == spec.firstNewTestamentBook) ntStart = verse;
        h.SetString(kBookNames + b * kBookNameStride, 15, book.name);
        // Abbreviations are exactly four bytes: longer ones are cut and shorter ones space-padded,
        // so "Gen" is stored as "Gen " and "Jude" fits as it is.
        std::string abbrev = book.abbrev.substr(0, 4);
        abbrev.resize(4, ' ');
        for (int i = 0; i < 4; ++i)
            h.SetByte(kBookAbbrevs + b * 4 + i, static_cast<uint8_t>(abbrev[i]));
        h.SetWord(kBookFirstVerse + 2 * b, static_cast<uint16_t>(verse));
        h.SetWord(kBookFirstChapter + 2 * b, static_cast<uint16_t>(chapter));
        for (int count : book.verses) {
            if (chapter <= tableSize) {
                if (words) {
                    h.SetWord(kChapterWords + 2 * (chapter - 1), static_cast<uint16_t>(count));
                } else {
                    // The byte form stores count - 100, clamped to the signed 8-bit range. For
                    // example, 31 is stored as -69 and 176 as 76; counts above 227 are clamped to
                    // 127.
                    int stored = std::clamp(count - 100, -128, 127);
                    h.SetByte(kChapterBytes + chapter - 1,
                              static_cast<uint8_t>(static_cast<int8_t>(stored)));
                }
            }
            verse += count;
            ++chapter;
        }
    }
    // Only the 16-bit form writes the mode byte; the byte form leaves it as the header already
    // holds it.
    if (words) h.SetByte(kChapterMode, 0);
    // A closing entry one past the last book holds the verse and chapter after the end, so book b
    // runs from entry b up to just before entry b + 1.
    h.SetWord(kBookFirstVerse + 2 * books, static_cast<uint16_t>(verse));
    h.SetWord(kBookFirstChapter + 2 * books, static_cast<uint16_t>(chapter));
    // verse ended one past the last verse, so verse - 1 is the verse count; likewise chapter - 1
    // is the chapter count.
    h.SetWord(kVerseCount, static_cast<uint16_t>(verse - 1));
    h.SetWord(kNtStart, static_cast<uint16_t>(ntStart > 0 ? ntStart : verse));
    h.SetWord(kBookCount, static_cast<uint16_t>(books));
    h.SetWord(kChapterCount, static_cast<uint16_t>(chapter - 1));
    h.SetString(kShortName, 10, spec.shortName);
    h.SetString(kDate, 25, spec.date);
    return h;
}

VersionHeader StandardHeader() {
    return BuildHeader(StandardHeaderSpec());
}

// The whole header is replaced, and the tables are reset before the charset defaults are applied,
// so nothing from the previous charset remains in them.
void InstallHeader(Engine& engine, const VersionHeader& header) {
    engine.header() = header;
    EngineContext& c = engine.ctx();
    c.tables.Reset();
    ApplyCharsetDefaults(header.charset(), c.tables, c.fontName);
}

// Only the charset byte changes; the books and every other header field stay as they were.
void InstallCharset(Engine& engine, uint8_t charset) {
    engine.header().SetByte(header_layout::kCharset, charset);
    EngineContext& c = engine.ctx();
    c.tables.Reset();
    ApplyCharsetDefaults(charset, c.tables, c.fontName);
}

// This writes the font name directly, without resetting the tables, so a later InstallHeader or
// InstallCharset replaces it with the charset's default.
void SetVersionFontName(Engine& engine, const std::string& fontName) {
    engine.ctx().fontName = fontName;
}

}  // namespace velmora::testing
