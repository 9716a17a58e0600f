/*
 * Tests the reading of reference text into verse numbers. PrepareReferenceLine turns a line into
 * the form the reader takes and returns an empty string when the line has no "#" or "/" marker.
 * ReadReferenceLine appends verses to a caller's list, names the failing word, and can fill a
 * ReferenceProblem that ReferenceReason turns into text. ReadEntryReference decides from one
 * piece, and the window's kind and current verse, whether it names a store entry, a single verse
 * or a verse list.
 */
#include "search/reference_list_reader.h"
#include "notes/record_view.h"

#include <gtest/gtest.h>

#include "tests/notes/notes_fixture.h"

namespace velmora::testing {
namespace {

using ReferenceReader = NotesFixture;

TEST_F(ReferenceReader, LinesAreTranslatedBeforeReading) {
    // Text before the marker goes, and "#", commas, parentheses and semicolons become spaces. A
    // "." between numbers becomes ":", everything from "*" is dropped, and the line ends with "$
    // ".
    EXPECT_EQ(PrepareReferenceLine("see # Ge 1.1, (Ex 3;4) * not this"), "  Ge 1:1   Ex 3 4   $ ");
    // A "/" marker is kept in the output, and a backslash becomes "|".
    EXPECT_EQ(PrepareReferenceLine("prose / Joh 3.16 \\x"), "/ Joh 3:16 |x $ ");
    EXPECT_EQ(PrepareReferenceLine("no references here"), "");
    // A star before the marker leaves nothing to read.
    EXPECT_EQ(PrepareReferenceLine("* # after the star"), "");
}

TEST_F(ReferenceReader, VersesChaptersAndRanges) {
    struct Case {
        const char* line;
        std::vector<std::string> refs;
    } cases[] = {
        {"# Ge 1:1,2,5  2:3 Ex 3:4", {"Ge 1:1", "Ge 1:2", "Ge 1:5", "Ge 2:3", "Ex 3:4"}},
        {"# Joh 3:16-18", {"Joh 3:16", "Joh 3:17", "Joh 3:18"}},
        {"# Ge 1:31-2:2", {"Ge 1:31", "Ge 2:1", "Ge 2:2"}},
        {"# Jude 5; Jude 1:6", {"Jude 1:5", "Jude 1:6"}},
        {"# Ro 8:28 - 29", {"Ro 8:28", "Ro 8:29"}},
        {"# Ps 117", {"Ps 117:1", "Ps 117:2"}},
        {"# jn 1:1 mk 1:1 Matthew 1:1", {"Joh 1:1", "Mr 1:1", "Mt 1:1"}},
        {"# 1Co 13:13.", {"1Co 13:13"}},
        // Numbered books as the program prints them; a lone number stays a verse.
        {"# 1 Cor 13:1-2; 2 Kings 2:1", {"1Co 13:1", "1Co 13:2", "2Ki 2:1"}},
        {"# Ge 1:1, 2 Ex 3:4", {"Ge 1:1", "Ge 1:2", "Ex 3:4"}},
    };
    for (const Case& c : cases) {
        std::vector<int> list;
        std::string error;
        EXPECT_TRUE(ReadReferenceLine(ops, c.line, list, &error)) << c.line << ": " << error;
        std::vector<std::string> refs;
        for (int v : list) refs.push_back(ops.ReferenceOfVerse(v, kNameStandard));
        EXPECT_EQ(refs, c.refs) << c.line;
    }
}

TEST_F(ReferenceReader, FailuresNameTheWordAndKeepWhatWasRead) {
    struct Case {
        const char* line;
        const char* word;
        size_t kept;
    } cases[] = {
        {"# Ge 1:1 Xyz 2:3", "Xyz", 1}, {"# Ge 1:99", "1:99", 0},   {"# 3:4", "3:4", 0},  // no book
        {"# Jude 2:1", "2:1", 0},       {"# Ge 1:5-3", "1:5-3", 0}, {"# Ge 1:1-2-3", "1:1-2-3", 0},
    };
    for (const Case& c : cases) {
        std::vector<int> list;
        std::string error;
        EXPECT_FALSE(ReadReferenceLine(ops, c.line, list, &error)) << c.line;
        EXPECT_EQ(error, c.word) << c.line;
        EXPECT_EQ(list.size(), c.kept) << c.line;
    }
}

TEST_F(ReferenceReader, RangesIntoAnotherBookAndChaptersAgainstTheBook) {
    struct Case {
        const char* line;
        const char* from;
        const char* to;
        size_t count;
    } cases[] = {
        {"# gen 1:1-rev 22:21", "Ge 1:1", "Re 22:21", 31102},
        {"# gen 1:1 - rev 22:21", "Ge 1:1", "Re 22:21", 31102},
        {"# Mal 4:5 -Mt 1:2", "Mal 4:5", "Mt 1:2", 4},
        {"# Mal 4:6- Mt 1:1", "Mal 4:6", "Mt 1:1", 2},
        {"# Mal 4 - Mt 1", "Mal 4:1", "Mt 1:25", 31},
        {"# Jn3:16", "Joh 3:16", "Joh 3:16", 1},
        {"# Jn3:16-18", "Joh 3:16", "Joh 3:18", 3},
        {"# 1jn3:16", "1Jo 3:16", "1Jo 3:16", 1},
        {"# Mal4:6-Mt1:1", "Mal 4:6", "Mt 1:1", 2},
    };
    for (const Case& c : cases) {
        std::vector<int> list;
        std::string error;
        ASSERT_TRUE(ReadReferenceLine(ops, c.line, list, &error)) << c.line << ": " << error;
        ASSERT_EQ(list.size(), c.count) << c.line;
        EXPECT_EQ(list.front(), Verse(c.from)) << c.line;
        EXPECT_EQ(list.back(), Verse(c.to)) << c.line;
    }
    std::vector<int> list;
    // The {true} option writes a range as start, 0, end instead of every verse.
    ASSERT_TRUE(ReadReferenceLine(ops, "# Ge 1:1 - Ex 1:1", list, nullptr, {true}));
    EXPECT_EQ(list, (std::vector<int>{1, 0, Verse("Ex 1:1")}));
}

TEST_F(ReferenceReader, FailuresSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* word;
        const char* reason;
    } cases[] = {
        {"# Ge 1:1 Xyzzy 2:3", "Xyzzy", "no book is called Xyzzy"},
        {"# Ge 50:27", "50:27", "Genesis 50 has 26 verses"},
        {"# Mal 5:1", "5:1", "Malachi has 4 chapters"},
        {"# Mal 7", "7", "Malachi has 4 chapters"},
        {"# Jude 2:1", "2:1", "Jude has one chapter"},
        {"# Ge 1:5-3", "1:5-3", "the end Genesis 1:3 comes before the start Genesis 1:5"},
        {"# Ex 1:1 - Ge 1:2", "1:2", "the end Genesis 1:2 comes before the start Exodus 1:1"},
        {"# Ge 1:1-2-3", "1:1-2-3", "1:1-2-3 is not a reference"},
        {"# 3:4", "3:4", "3:4 is not a reference"},
        {"# Xyzzy3:16", "Xyzzy3:16", "no book is called Xyzzy"},
    };
    for (const Case& c : cases) {
        std::vector<int> list;
        std::string error;
        ReferenceProblem problem;
        EXPECT_FALSE(ReadReferenceLine(ops, c.line, list, &error, {}, &problem)) << c.line;
        EXPECT_EQ(error, c.word) << c.line;
        EXPECT_EQ(ops.ReferenceReason(problem), c.reason) << c.line;
    }
    // The parser can be used directly on text without "#", and Reason gives the same text
    // ReferenceReason gave.
    ReferenceLineParser parser(ops);
    std::vector<int> verses;
    std::string failing;
    EXPECT_FALSE(parser.Parse("Ge 50:27", verses, &failing));
    EXPECT_EQ(parser.Reason(), "Genesis 50 has 26 verses");
}

TEST_F(ReferenceReader, RangesAsTriples) {
    std::vector<int> list;
    ASSERT_TRUE(ReadReferenceLine(ops, "# Ge 1:1-3 2:1 - 2", list, nullptr, {true}));
    // Ge 2:1 is verse 32 because Genesis 1 has 31 verses; each range becomes start, 0, end.
    EXPECT_EQ(list, (std::vector<int>{1, 0, 3, 32, 0, 33}));
}

TEST_F(ReferenceReader, TheListHoldsAtMost31102Verses) {
    // The list already holds 31100 entries, so only two of the ten verses fit before
    // kStandardVerses is reached, and the read still succeeds.
    std::vector<int> list(31100, 1);
    ASSERT_TRUE(ReadReferenceLine(ops, "# Ge 1:1-10", list));
    EXPECT_EQ(list.size(), static_cast<size_t>(kStandardVerses));
}

TEST_F(ReferenceReader, EntryReferences) {
    int gen13 = Verse("Gen 1:3");
    struct Case {
        const char* piece;
        int windowKind;
        int kind;
        int key;
    } cases[] = {
        {"G26", kStoreTopics, kStoreGreek, 26},
        {"<H0430>", kStoreGreek, kStoreHebrew, 430},
        {"h 430,", kStoreGreek, kStoreHebrew, 430},
        {"T120", kStoreNotes, kStoreTopics, 120},
        {"I12", kStoreNotes, kStoreImages, 12},
        {"0430", kStoreGreek, kStoreHebrew, 430},
        {"6000", kStoreGreek, kStoreHebrew, 6000},
        {"26", kStoreHebrew, kStoreGreek, 26},
        {"120", kStoreTopics, kStoreTopics, 120},
        {"12", kStoreImages, kStoreImages, 12},
        {"5", kStoreNotes, kEntrySingleVerse, 5},            // Gen 1:5
        {"2:1", kVerseKeyedDisplay, kEntrySingleVerse, 32},  // Gen 2:1
        {"Joh 3:16", kStoreGreek, kEntrySingleVerse, 0},
        {"N:Gen 1:2", kStoreTopics, kStoreNotes, 2},
    };
    for (const Case& c : cases) {
        std::vector<int> list;
        EntryReference r = ReadEntryReference(ops, c.piece, c.windowKind, gen13, list);
        EXPECT_TRUE(r.ok) << c.piece << " " << r.error;
        EXPECT_EQ(r.kind, c.kind) << c.piece;
        // A key of 0 in a case skips the check. Joh 3:16 is checked below with no current verse.
        if (c.key) {
            EXPECT_EQ(r.key, c.key) << c.piece;
        }
        EXPECT_TRUE(list.empty()) << c.piece;
    }
    std::vector<int> list;
    EntryReference r = ReadEntryReference(ops, "Joh 3:16", kStoreGreek, 0, list);
    EXPECT_EQ(r.key, Verse("Joh 3:16"));
}

TEST_F(ReferenceReader, EntryReferencesThatAreLists) {
    std::vector<int> list;
    EntryReference r = ReadEntryReference(ops, "# Ge 1:1,2", kStoreTopics, 0, list);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.kind, kEntryVerseList);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    r = ReadEntryReference(ops, "Ge 1:4-5", kStoreTopics, 0, list);
    EXPECT_EQ(r.kind, kEntryVerseList);
    // The list is appended to, not cleared, so the range lands after 1 and 2; a range without "#"
    // is also a list.
    EXPECT_EQ(list, (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(ReferenceReader, EntryReferencesThatFail) {
    // "G2717", "H9000" and "I2000" fail although their prefixes are known; each failure leaves the
    // list empty.
    for (const char* piece : {"", "  ", "G2717", "H9000", "hello", "# Xyz 1:1", "I2000"}) {
        std::vector<int> list;
        EntryReference r = ReadEntryReference(ops, piece, kStoreNotes, 0, list);
        EXPECT_FALSE(r.ok) << piece;
        EXPECT_TRUE(list.empty()) << piece;
    }
    std::vector<int> list;
    EXPECT_EQ(ReadEntryReference(ops, "# Xyz 1:1", kStoreNotes, 0, list).error, "Xyz");
    // A number in a verse window needs a last verse.
    EXPECT_FALSE(ReadEntryReference(ops, "5", kStoreNotes, 0, list).ok);
}

}  // namespace
}  // namespace velmora::testing
