// Verses composed for the clipboard: runs, citations, plain and rich text,
// the buffer's limit.

#include <gtest/gtest.h>

#include "output/run_citation.h"
#include "output/verse_export.h"
#include "output/verse_runs.h"
#include "tests/output/export_fixture.h"

namespace velmora {
namespace {

using testing::ExportFixture;

// A zero between two numbers makes one run from the first to the second, and ascending neighbours
// join. A descending pair, or a zero with nothing after it, stands alone.
TEST(VerseRuns, TriplesAndNeighboursMakeRuns) {
    struct Case {
        std::vector<int> list;
        std::vector<std::pair<int, int>> runs;
    } cases[] = {
        {{1, 0, 3}, {{1, 3}}},
        {{1, 2, 3, 7, 8, 10}, {{1, 3}, {7, 8}, {10, 10}}},
        {{4, 0, 9, 11, 12}, {{4, 9}, {11, 12}}},
        {{5, 4}, {{5, 5}, {4, 4}}},
        // A dangling zero is no triple.
        {{6, 0}, {{6, 6}, {0, 0}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const VerseRun& r : SplitIntoRuns(c.list)) got.push_back({r.first, r.last});
        EXPECT_EQ(got, c.runs) << ::testing::PrintToString(c.list);
    }
}

// 1500 odd numbers, no two of them neighbours. Only the first 1000 count, and the last of them is
// 1 + 2 * 999 = 1999.
TEST(VerseRuns, OnlyTheFirstThousandEntriesCount) {
    std::vector<int> list;
    for (int i = 0; i < 1500; ++i) list.push_back(1 + 2 * i);  // no neighbours
    const std::vector<VerseRun> runs = SplitIntoRuns(list);
    ASSERT_EQ(runs.size(), 1000u);
    EXPECT_EQ(runs.back().first, 1999);
}

using VerseExportTest = ExportFixture;

// Verses 1-5 are Genesis 1, 6-9 are Genesis 2 and 10-12 are Exodus 1. A citation's end repeats
// only what differs from its start: the verse, the chapter and verse, or the book as well.
TEST_F(VerseExportTest, CitationsNameWhatChanges) {
    Open(testing::ThreeChapterVerses());
    struct Case {
        int first, last;
        const char* citation;
    } cases[] = {
        {1, 1, " (Genesis 1:1 TEST)"},
        {1, 3, " (Genesis 1:1-3 TEST)"},
        {4, 7, " (Genesis 1:4-2:2 TEST)"},
        {8, 11, " (Genesis 2:3-Exodus 1:2 TEST)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunCitation(ops, c.first, c.last, "TEST"), c.citation) << c.first;
    }
}

TEST_F(VerseExportTest, PlainVersesOneALineThenTheCitation) {
    Open(testing::ThreeChapterVerses());
    EXPECT_EQ(Line(kOutputPlain, 2), " Gen 1:2 text and [more] words.");
    // Each verse is a CRLF line, and those after the run's first carry an extra leading blank. The
    // citation is followed by an empty line.
    const VerseExport out = ComposeVerseExport(ops, codes, {1, 0, 3}, {false, "", "TEST"});
    EXPECT_EQ(out.text,
              " Gen 1:1 text and [more] words.\r\n"
              "  Gen 1:2 text and [more] words.\r\n"
              "  Gen 1:3 text and [more] words.\r\n"
              " (Genesis 1:1-3 TEST)\r\n\r\n");
    EXPECT_TRUE(out.leftOut.empty());
}

TEST_F(VerseExportTest, EachRunEndsWithItsCitation) {
    Open(testing::ThreeChapterVerses());
    // 5 and 6 are neighbours and 12 is not, so there are two runs and two citations.
    const VerseExport out = ComposeVerseExport(ops, codes, {5, 6, 12}, {false, "", "TEST"});
    EXPECT_EQ(out.text,
              " Gen 1:5 text and [more] words.\r\n"
              "  Gen 2:1 text and [more] words.\r\n"
              " (Genesis 1:5-2:1 TEST)\r\n\r\n"
              " Exod 1:3 text and [more] words.\r\n"
              " (Exodus 1:3 TEST)\r\n\r\n");
}

TEST_F(VerseExportTest, RichTextIsOneDocumentUnderTheHeader) {
    Open(testing::ThreeChapterVerses());
    // A mode other than plain is set first, so that its return after composing can be checked.
    codes.SetOutputMode(kOutputWindow);
    const VerseExport out =
        ComposeVerseExport(ops, codes, {8, 0, 9}, {true, "{\\rtf1 HEADER ", "TEST"});
    // Bracketed words become \i1 ... \i0, each verse line is followed by an empty line, and two
    // \par and the closing brace end the document.
    EXPECT_EQ(out.text,
              "{\\rtf1 HEADER  Gen 2:3 text and \\i1 more\\i0  words.\r\n\r\n"
              "  Gen 2:4 text and \\i1 more\\i0  words.\r\n\r\n"
              " (Genesis 2:3-4 TEST)\\par \\par }");
    // The window's output mode is back.
    EXPECT_EQ(codes.OutputMode(), kOutputWindow);
}

TEST_F(VerseExportTest, AFullBufferLeavesVersesOutAndKeepsTheCitation) {
    // Twelve verses of about 4000 bytes: the first seven fit.
    Open(testing::LongVerses(800));
    const VerseExport out = ComposeVerseExport(ops, codes, {1, 0, 12}, {false, "", "TEST"});
    // The citation still names the whole asked run 1-12, even though verses 8-12 are left out to
    // stay under the limit.
    EXPECT_EQ(out.leftOut, (std::vector<int>{8, 9, 10, 11, 12}));
    EXPECT_LT(out.text.size(), kExportTextLimit);
    EXPECT_TRUE(out.text.ends_with(" (Genesis 1:1-12 TEST)\r\n\r\n"));
}

TEST_F(VerseExportTest, LongRichLinesAreBrokenAfterABlank) {
    // " abcd abcd ...": a blank at every fifth byte, byte 200 among them.
    Open(testing::LongVerses(100));
    const VerseExport rich = ComposeVerseExport(ops, codes, {1}, {true, "", "TEST"});
    // Bytes 196-199 are abcd and byte 200 is the blank, so CRLF starts at 201. The plain line runs
    // its full 500 bytes.
    EXPECT_EQ(rich.text.find("\r\n"), 201u);
    EXPECT_EQ(rich.text.substr(196, 7), "abcd \r\n");
    const VerseExport plain = ComposeVerseExport(ops, codes, {1}, {false, "", "TEST"});
    EXPECT_EQ(plain.text.find("\r\n"), 500u);
}

TEST_F(VerseExportTest, RunsOfNoVersesGiveNothing) {
    Open(testing::ThreeChapterVerses());
    // 0 and -5 are no verses, so there is no line, no citation and no text.
    const VerseExport none = ComposeVerseExport(ops, codes, {0, -5}, {false, "", "T"});
    EXPECT_EQ(none.text, "");
}

}  // namespace
}  // namespace velmora
