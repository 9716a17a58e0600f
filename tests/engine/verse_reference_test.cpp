/*
 * Covers how an installed VersionHeader maps books, chapters and verses and how references convert
 * both ways. ChapterVerses reads counts from a byte or a word table, VerseToReference writes names
 * in several forms and fills the engine's ReferenceRecord, and BookIndex and LookupBook match
 * names. ReferenceToVerse parses free-form text back to absolute verses. StandardHeader gives 66
 * books, 1189 chapters and 31102 verses, while other tests build small or deliberately corrupted
 * headers to check limits.
 */
#include "engine/verse_reference.h"

#include <gtest/gtest.h>

#include "tests/support/header_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::BookSpec;
using testing::BuildHeader;
using testing::HeaderSpec;
using testing::InstallHeader;
using testing::StandardHeader;
using testing::TestPlatform;

// Absolute verses of the standard versification used below.
constexpr int kGenesis3v16 = 72;
constexpr int kJohn3v16 = 26137;
constexpr int kJude1v1 = 30674;
constexpr int kJude1v5 = 30678;
constexpr int kSecondSamuel1v1 = 8024;
constexpr int kFirstKings3v4 = 8821;
constexpr int kPsalm119v176 = 16075;
constexpr int kMatthew1v1 = 23146;

class StandardVersionTest : public ::testing::Test {
  protected:
    // Each test starts from a freshly installed standard header.
    void SetUp() override { InstallHeader(engine, StandardHeader()); }
    TestPlatform tp;
    Engine engine{tp.platform};
};

TEST_F(StandardVersionTest, FixtureHasTheStandardShape) {
    const VersionHeader& h = engine.header();
    EXPECT_EQ(h.verseCount(), 31102);
    EXPECT_EQ(h.chapterCount(), 1189);
    EXPECT_EQ(h.BookCount(), 66);
    EXPECT_EQ(h.ntStart(), kMatthew1v1);
    EXPECT_FALSE(h.ChapterWordMode());
    // Book index 66 and chapter 1190 lie one past the last book and chapter, and give where the
    // next would start.
    EXPECT_EQ(h.BookFirstVerse(66), 31103);
    EXPECT_EQ(h.BookFirstChapter(66), 1190);
}

TEST_F(StandardVersionTest, ChapterVersesInByteMode) {
    const VersionHeader& h = engine.header();
    EXPECT_EQ(h.ChapterVerses(1), 31);  // stored as -69 in the mode byte itself
    EXPECT_EQ(h.ChapterVerses(h.BookFirstChapter(18) + 118), 176);  // Psalm 119: +76
    EXPECT_EQ(h.ChapterVerses(h.BookFirstChapter(18) + 116), 2);    // Psalm 117
    EXPECT_EQ(h.ChapterVerses(1189), 21);
    // Chapter 0 and chapters past the table give 0 verses. The counts of chapters 1..1189 add up
    // to the header's verse count.
    EXPECT_EQ(h.ChapterVerses(0), 0);
    EXPECT_EQ(h.ChapterVerses(1190), 0);  // past the table
    int total = 0;
    for (int c = 1; c <= 1189; ++c) total += h.ChapterVerses(c);
    EXPECT_EQ(total, 31102);
}

TEST(ChapterTableTest, WordMode) {
    VersionHeader h = BuildHeader(testing::NewTestamentHeaderSpec());
    ASSERT_TRUE(h.ChapterWordMode());
    EXPECT_EQ(h.chapterCount(), 260);
    EXPECT_EQ(h.ChapterVerses(1), 25);
    EXPECT_EQ(h.ChapterVerses(260), 21);
    EXPECT_EQ(h.ChapterVerses(261), 0);
    // In word mode a chapter past the table reads as 0. Counts above a byte, such as 300, are kept
    // whole.
    EXPECT_EQ(h.ChapterVerses(595), 0);  // beyond the word table
    HeaderSpec big;
    big.books = {{"Big", "Big", {300, 7}}};
    big.chapterTable = testing::ChapterTable::Words;
    VersionHeader w = BuildHeader(big);
    EXPECT_EQ(w.ChapterVerses(1), 300);
    EXPECT_EQ(w.ChapterVerses(2), 7);
}

TEST_F(StandardVersionTest, VerseToReferenceInEachNameForm) {
    struct Case {
        int verse;
        int form;
        const char* text;
    } cases[] = {
        {1, kNameFull, "Genesis 1:1"},
        {1, kNameAbbrev, "Gen 1:1"},
        {1, kNameStandard, "Ge 1:1"},
        {kGenesis3v16, kNameFull, "Genesis 3:16"},
        {kJohn3v16, kNameFull, "John 3:16"},
        {kJohn3v16, kNameStandard, "Joh 3:16"},
        {kMatthew1v1 - 1, kNameFull, "Malachi 4:6"},
        {kMatthew1v1, kNameStandard, "Mt 1:1"},
        {kFirstKings3v4, kNameFull, "1 Kings 3:4"},
        {kFirstKings3v4, kNameAbbrev, "1Ki 3:4"},
        {kPsalm119v176, kNameFull, "Psalms 119:176"},
        {kPsalm119v176 + 1, kNameFull, "Psalms 120:1"},
        {kJude1v5, kNameAbbrev, "Jude 1:5"},
        {31102, kNameFull, "Revelation 22:21"},
        {31102, kNameStandard, "Re 22:21"},
    };
    for (const Case& c : cases) {
        // Each conversion also leaves its text and absolute verse in the engine's ReferenceRecord.
        EXPECT_EQ(VerseToReference(engine, c.verse, c.form), c.text)
            << c.verse << " form " << c.form;
        EXPECT_EQ(engine.reference().text, c.text);
        EXPECT_EQ(engine.reference().absolute, c.verse);
    }
}

TEST_F(StandardVersionTest, VerseToReferenceFillsTheRecord) {
    VerseToReference(engine, kJohn3v16, kNameFull);
    const ReferenceRecord& r = engine.reference();
    // Book numbers in the record are zero-based (Genesis 0), so John is 42.
    EXPECT_EQ(r.book, 42);
    EXPECT_EQ(r.chapter, 3);
    EXPECT_EQ(r.verse, 16);
    EXPECT_EQ(r.flag, 0);
}

TEST_F(StandardVersionTest, VerseOutsideTheVersionHasNoReference) {
    for (int verse : {0, -1, 31103, 65535}) {
        // A valid conversion first fills the record, so the check shows that the bad verse resets
        // absolute to -1 and the text to empty.
        VerseToReference(engine, 1, kNameFull);
        EXPECT_EQ(VerseToReference(engine, verse, kNameFull), "") << verse;
        EXPECT_EQ(engine.reference().absolute, -1);
        EXPECT_EQ(engine.reference().text, "");
    }
}

TEST_F(StandardVersionTest, FormZeroUsesTheGivenName) {
    EXPECT_EQ(VerseToReference(engine, kJohn3v16, kNameGiven, "Jn"), "Jn 3:16");
    // With no name supplied, form kNameGiven leaves only the blank before the chapter.
    EXPECT_EQ(VerseToReference(engine, kJohn3v16, kNameGiven), " 3:16");
}

TEST_F(StandardVersionTest, FormattedReferenceIsCutTo64Characters) {
    VerseToReference(engine, 1, kNameFull);
    std::string name(70, 'x');
    // FormatReference cuts its result to 64 characters, even when the name alone is 70.
    EXPECT_EQ(FormatReference(engine, kNameGiven, name), std::string(64, 'x'));
}

// Both abbreviation forms are checked across all 31102 verses, so any gap in the name tables fails
// here.
TEST_F(StandardVersionTest, EveryVerseRoundTripsThroughBothAbbreviations) {
    for (int form : {kNameAbbrev, kNameStandard}) {
        for (int verse = 1; verse <= 31102; ++verse) {
            std::string text = VerseToReference(engine, verse, form);
            ASSERT_EQ(ReferenceToVerse(engine, text), verse) << text;
        }
    }
}

TEST_F(StandardVersionTest, BookIndexByNameAbbreviationAndExtraName) {
    struct Case {
        const char* name;
        int book;
    } cases[] = {
        {"gen", 0},       {"Genesis", 0}, {"GENESIS", 0}, {"ex", 1},    {"exo", 1},   {"jdg", 6},
        {"jud", 6},       {"jude", 64},   {"ju", 6},      {"2Sa", 9},   {"2sa", 9},   {"1ki", 10},
        {"1kings", 10},   {"ps", 18},     {"psalm", 18},  {"so", 21},   {"song", 21}, {"ca", 21},
        {"ss", 21},       {"mt", 39},     {"matt", 39},   {"mk", 40},   {"mr", 40},   {"lk", 41},
        {"jn", 42},       {"jno", 42},    {"joh", 42},    {"john", 42}, {"phi", 49},  {"php", 49},
        {"phm", 56},      {"1jn", 61},    {"1jno", 61},   {"2jn", 62},  {"3jno", 63}, {"1cor", 45},
        {"re", 65},       {"rev", 65},    {"jo", 5},      {"", -1},     {"xyz", -1},  {"1", 8},
        {"genesis1", -1},
    };
    // Matching ignores case and returns zero-based indexes or -1. "jud" and "ju" resolve to Judges
    // (6) while "jude" gives Jude (64). "jo" gives Joshua (5) and "1" gives 1 Samuel (8), and a
    // name with trailing digits such as "genesis1" matches nothing.
    for (const Case& c : cases) EXPECT_EQ(BookIndex(engine, c.name), c.book) << c.name;
}

TEST_F(StandardVersionTest, ReferenceToVerse) {
    struct Case {
        const char* text;
        int verse;
    } cases[] = {
        {"gen 3:16", kGenesis3v16},
        {"Gen 3.16", kGenesis3v16},
        {"gen 3#16", kGenesis3v16},
        {"GENESIS 3 16", kGenesis3v16},
        {"  gen   3:16  ", kGenesis3v16},
        {"jn 3:16", kJohn3v16},
        {"jno 3:16", kJohn3v16},
        {"john 3:16", kJohn3v16},
        {"jude 5", kJude1v5},
        {"jude 1:5", kJude1v5},
        {"jude 1", kJude1v1},
        {"jude 2:1", 0},
        {"2Sa 1:1", kSecondSamuel1v1},
        {"2sa 1:1", kSecondSamuel1v1},
        {"1ki 3:4", kFirstKings3v4},
        {"1 ki 3:4", kFirstKings3v4},
        {"1 Kings 3:4", kFirstKings3v4},
        {"1 kings 3 4", kFirstKings3v4},
        {"gen 1:31", 31},
        {"gen 1:32", 0},
        {"gen 50:26", 1533},
        {"gen 51:1", 0},
        {"gen 0:1", 0},
        {"gen 1:0", 0},
        {"gen 1", 0},
        {"gen", 0},
        {"gen -1:1", 0},
        {"gen 1:-1", 0},
        {"gen x:1", 0},
        {"xyz 1:1", 0},
        {"", 0},
        {"ps 119:176", kPsalm119v176},
        {"rev 22:21", 31102},
        {"rev 22:22", 0},
        {"gen 99999999999:1", 0},
    };
    // Chapter and verse may be split by ':', '.', '#' or blanks, and extra blanks are ignored. A
    // lone number is a verse only in a one-chapter book, so "jude 5" works while "gen 1" gives 0.
    // Out-of-range, negative, non-numeric and overflowing numbers all give 0, with absolute left
    // at -1.
    for (const Case& c : cases) {
        EXPECT_EQ(ReferenceToVerse(engine, c.text), c.verse) << c.text;
        EXPECT_EQ(engine.reference().absolute, c.verse == 0 ? -1 : c.verse) << c.text;
    }
}

TEST_F(StandardVersionTest, ReferenceToVerseFillsTheRecord) {
    ASSERT_EQ(ReferenceToVerse(engine, "jude 5"), kJude1v5);
    EXPECT_EQ(engine.reference().book, 64);
    EXPECT_EQ(engine.reference().chapter, 1);
    EXPECT_EQ(engine.reference().verse, 5);
}

// In a version without 66 books, the standard form uses the version's own abbreviation ("Mat"),
// and John 3:16 is verse 2992. Extra names such as "jn" no longer match, but the full name "john"
// still does.
TEST(ReferenceFormsTest, FormTwoIsTheVersionsAbbreviationUnlessTheVersionHas66Books) {
    TestPlatform tp;
    Engine engine(tp.platform);
    InstallHeader(engine, BuildHeader(testing::NewTestamentHeaderSpec()));
    EXPECT_EQ(VerseToReference(engine, 1, kNameStandard), "Mat 1:1");
    EXPECT_EQ(VerseToReference(engine, 2992, kNameFull), "John 3:16");
    EXPECT_EQ(ReferenceToVerse(engine, "jn 3:16"), 0);  // extra names count in 66-book order
    EXPECT_EQ(ReferenceToVerse(engine, "john 3:16"), 2992);
    EXPECT_EQ(ReferenceToVerse(engine, "gen 1:1"), 0);
}

TEST(ReferenceFormsTest, AbbreviationIsCutAtItsFirstBlank) {
    TestPlatform tp;
    Engine engine(tp.platform);
    HeaderSpec spec;
    spec.books = {{"1Esdras", "1 Es", {3}}, {"(Prologue)", "Pro", {2, 2}}};
    InstallHeader(engine, BuildHeader(spec));
    // The stored abbreviation "1 Es" is cut at its first blank and shows as "1".
    EXPECT_EQ(VerseToReference(engine, 2, kNameAbbrev), "1 1:2");
    EXPECT_EQ(VerseToReference(engine, 2, kNameFull), "1 Esdras 1:2");
    // Any first character up to "3" gets its blank.
    EXPECT_EQ(VerseToReference(engine, 4, kNameFull), "( Prologue) 1:1");
}

TEST(ReferenceFormsTest, StoredNameWithBlankAfterItsNumberIsNotDoubled) {
    TestPlatform tp;
    Engine engine(tp.platform);
    HeaderSpec spec;
    spec.books = {{"1 Enoch", "1En", {3}}};
    InstallHeader(engine, BuildHeader(spec));
    // "1 Enoch" already has a blank after its number, so the full form shows it once.
    EXPECT_EQ(VerseToReference(engine, 3, kNameFull), "1 Enoch 1:3");
}

TEST(ReferenceFormsTest, SecondLookupGoesThroughMapOne) {
    // Greek version: internal "Q" is shown as font character "Y" and back.
    TestPlatform tp;
    Engine engine(tp.platform);
    HeaderSpec spec;
    spec.charset = 4;
    spec.books = {{"Qal", "Ql", {4}}, {"Alpha", "Al", {2}}};
    InstallHeader(engine, BuildHeader(spec));
    // BookIndex alone does not find "yal". LookupBook retries through map one and finds book 0,
    // and ReferenceToVerse uses that same path.
    EXPECT_EQ(BookIndex(engine, "yal"), -1);
    EXPECT_EQ(LookupBook(engine, "yal"), 0);
    EXPECT_EQ(LookupBook(engine, "qal"), 0);
    EXPECT_EQ(ReferenceToVerse(engine, "yal 1:3"), 3);
    EXPECT_EQ(LookupBook(engine, "beta"), -1);
}

TEST(ReferenceFormsTest, CorruptTablesGiveNoReferenceAndNoCrash) {
    TestPlatform tp;
    Engine engine(tp.platform);
    HeaderSpec spec;
    spec.books = {{"One", "One", {3, 2}}, {"Two", "Two", {4}}};
    VersionHeader h = BuildHeader(spec);
    // The first book starts at verse 3: verses 1 and 2 belong to no book.
    h.SetWord(header_layout::kBookFirstVerse, 3);
    // The verse count claims more verses than the books hold.
    h.SetWord(header_layout::kVerseCount, 20);
    InstallHeader(engine, h);
    // The books hold 3 + 2 + 4 = 9 verses, so verse 15, though within the claimed count of 20,
    // falls in no book and gives an empty reference.
    EXPECT_EQ(VerseToReference(engine, 1, kNameFull), "");
    EXPECT_EQ(VerseToReference(engine, 3, kNameFull), "One 1:1");
    EXPECT_EQ(VerseToReference(engine, 15, kNameFull), "");
    // A zero chapter table does not loop or divide: chapter tables hold zeros.
    VersionHeader z = BuildHeader(spec);
    // Each chapter entry is a two-byte word, hence the step of 2.
    for (int c = 0; c < 3; ++c) z.SetWord(header_layout::kChapterWords + 2 * c, 0);
    InstallHeader(engine, z);
    // With all chapter counts zero, a lookup returns 0 and conversion still ends, instead of
    // hanging or failing.
    EXPECT_EQ(ReferenceToVerse(engine, "one 1:1"), 0);
    EXPECT_FALSE(VerseToReference(engine, 2, kNameFull).empty());
    // A book count above 66 is cut to the table's 66 books.
    VersionHeader many = BuildHeader(spec);
    many.SetWord(header_layout::kBookCount, 300);
    InstallHeader(engine, many);
    // Matching stops at the table's 66 books even when the header claims 300, so an unknown name
    // still gives -1.
    EXPECT_EQ(BookIndex(engine, "zzz"), -1);
}

}  // namespace
}  // namespace velmora
