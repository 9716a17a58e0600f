/*
 * Tests the verse list model and its file format: ShellSortVerses, the model's edits at the
 * selected entry and its button states, FormatVerseList, which groups verses into "# Book
 * chapter:verse,..." lines under an optional "* query" header, and the round trip through
 * ExportVerseList and ImportVerseList. The fixture's fault-injecting file system (tp.fs) fails
 * chosen operations, so a test can check that an export reports which step failed, leaves an
 * existing list file whole and leaves no ".$$$" temporary behind.
 */
#include "notes/verse_list.h"

#include <gtest/gtest.h>

#include "notes/verse_list_file.h"
#include "notes_fixture.h"
#include "search/reference_list_reader.h"

namespace velmora::testing {
namespace {

class VerseLists : public NotesFixture {
  protected:
    ReferenceLineParser parser{ops};
    VerseListModel model{parser};
};

// Each case is checked against std::sort, including empty, single, duplicate and negative values.
TEST(ShellSort, SortsAscendingWithHalvedGaps) {
    std::vector<std::vector<int>> cases = {
        {}, {5}, {2, 1}, {9, 3, 7, 3, 1, 31102, 2, 8, 8, 0}, {5, 4, 3, 2, 1, 0, -1}};
    for (auto c : cases) {
        std::vector<int> expected = c;
        std::sort(expected.begin(), expected.end());
        ShellSortVerses(c);
        EXPECT_EQ(c, expected);
    }
}

// The range "Gen 1:1-2" adds 1 and 2; Insert at selection 1 puts 5 before the 2; Change at 0
// replaces the 1 with 7 and 8; Delete then removes the selected 7.
TEST_F(VerseLists, AddInsertChangeDelete) {
    std::string failing;
    ASSERT_TRUE(model.Add("Gen 1:1-2", &failing));
    ASSERT_TRUE(model.Add("Exo 3:4", &failing));
    EXPECT_EQ(model.verses(), (std::vector<int>{1, 2, Verse("Exo 3:4")}));
    model.Select(1);
    ASSERT_TRUE(model.Insert("Gen 1:5", &failing));
    EXPECT_EQ(model.verses(), (std::vector<int>{1, 5, 2, Verse("Exo 3:4")}));
    model.Select(0);
    ASSERT_TRUE(model.Change("Gen 1:7 1:8", &failing));
    EXPECT_EQ(model.verses(), (std::vector<int>{7, 8, 5, 2, Verse("Exo 3:4")}));
    ASSERT_TRUE(model.Delete());
    EXPECT_EQ(model.verses(), (std::vector<int>{8, 5, 2, Verse("Exo 3:4")}));
    model.Sort();
    EXPECT_EQ(model.verses(), (std::vector<int>{2, 5, 8, Verse("Exo 3:4")}));
    // Text the parser rejects adds nothing and names the word.
    EXPECT_FALSE(model.Add("Gen 1:1 Nowhere 3:4", &failing));
    EXPECT_EQ(failing, "Nowhere");
    EXPECT_EQ(model.verses().size(), 4u);
    model.Select(-1);
    EXPECT_FALSE(model.Delete());
    ASSERT_TRUE(model.Insert("Gen 1:3", &failing));  // nothing selected: at the end
    EXPECT_EQ(model.verses().back(), 3);
}

TEST_F(VerseLists, MergeClearAndButtonStates) {
    // UpdateButtons takes the current list's size; an empty model with no current list leaves only
    // add of the checked buttons on.
    VerseListButtons b = model.UpdateButtons(0);
    EXPECT_TRUE(b.add);
    EXPECT_FALSE(b.clear || b.remove || b.change || b.context || b.save || b.merge || b.sort);
    std::vector<int> current = {3, 2};
    // Merging into an empty model selects its first entry.
    model.Merge(current);
    b = model.UpdateButtons(current.size());
    EXPECT_EQ(model.selected(), 0);
    EXPECT_TRUE(b.clear && b.remove && b.change && b.context && b.save && b.merge && b.sort);
    model.Merge(current);  // duplicates stay
    EXPECT_EQ(model.verses(), (std::vector<int>{3, 2, 3, 2}));
    // Clear also empties the current list it is given and sets the selection to -1.
    model.Clear(&current);
    EXPECT_TRUE(model.verses().empty());
    EXPECT_TRUE(current.empty());
    EXPECT_EQ(model.selected(), -1);
    // One place is left, so merging {5, 6} adds only the 5; once full, add and merge are off.
    std::vector<int> big(kStandardVerses - 1, 1);
    model.Merge(big);
    model.Merge({5, 6});
    EXPECT_EQ(model.verses().size(), static_cast<size_t>(kStandardVerses));
    b = model.UpdateButtons(0);
    EXPECT_FALSE(b.add);
    EXPECT_FALSE(b.merge);
}

TEST_F(VerseLists, ExportGroupsVersesByBookAndChapter) {
    std::vector<int> verses = {Verse("Gen 1:1"), Verse("Gen 1:2"), Verse("Gen 1:5"),
                               Verse("Gen 2:3"), Verse("Exo 3:4")};
    // With an empty query the first line is blank; further chapters of the same book follow after
    // two spaces, and a new book starts a new line.
    EXPECT_EQ(FormatVerseList(ops, verses, "", 65),
              (std::vector<std::string>{"", "# Gen 1:1,2,5  2:3", "# Exo 3:4"}));
    EXPECT_EQ(FormatVerseList(ops, verses, "love & god", 65),
              (std::vector<std::string>{"* love & god", "", "# Gen 1:1,2,5  2:3", "# Exo 3:4"}));
    EXPECT_EQ(FormatVerseList(ops, {}, "query", 65), std::vector<std::string>{"* query"});
    EXPECT_TRUE(FormatVerseList(ops, {}, "", 65).empty());
}

TEST_F(VerseLists, LongLinesWrapAtThePrinterLineSize) {
    std::vector<int> verses;
    // Genesis 1 is verses 1 to 31; at a line size of 40 a line may run up to 3 bytes over, and
    // each wrapped line starts again with "# Gen 1:".
    for (int v = 1; v <= 31; ++v) verses.push_back(v);  // Genesis 1
    std::vector<std::string> lines = FormatVerseList(ops, verses, "", 40);
    ASSERT_GE(lines.size(), 3u);
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 40u + 3) << lines[i];
        EXPECT_EQ(lines[i].rfind("# Gen 1:", 0), 0u) << lines[i];
    }
    // Read back, the lines give the same verses.
    std::string path = tmp.File("verse.lst");
    ASSERT_EQ(ExportVerseList(ops, path, verses, "a query", 40), kVerseListWritten);
    // Import appends to the vector it is given, so the 99 placed first is erased before the
    // comparison.
    std::vector<int> back = {99};
    VerseListImport r = ImportVerseList(ops, path, parser, back);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.failedLines, 0);
    back.erase(back.begin());
    EXPECT_EQ(back, verses);
}

TEST_F(VerseLists, ImportSkipsCommentsAndCountsBadLines) {
    // An indented "*" line is skipped as a comment too; Rev 22:21 is verse 31102, the last.
    std::string path =
        tmp.Write("list.lst",
                  "* comment\r\n\r\n# Gen 1:1,3\r\n# Nowhere 1:1\r\n  * indented comment\r\n"
                  "# Rev 22:21\r\n");
    std::vector<int> verses;
    VerseListImport r = ImportVerseList(ops, path, parser, verses);
    EXPECT_EQ(verses, (std::vector<int>{1, 3, 31102}));
    EXPECT_EQ(r.failedLines, 1);
    EXPECT_EQ(r.firstFailure, "Nowhere");
    EXPECT_FALSE(ImportVerseList(ops, tmp.File("missing"), parser, verses).opened);
}

TEST_F(VerseLists, WriteFailuresReportTheirStep) {
    std::vector<int> verses = {1, 2};
    // A failed open is reported as the header step; with this two-verse list the first failed
    // write is expected as the last-line step.
    tp.fs.FailNth(FsOp::Open, 1, "out.lst");
    EXPECT_EQ(ExportVerseList(ops, tmp.File("out.lst"), verses, "", 65), kVerseListHeaderFailed);
    tp.fs.FailNth(FsOp::Write, 1, "out.lst");
    EXPECT_EQ(ExportVerseList(ops, tmp.File("out.lst"), verses, "", 65), kVerseListLastLineFailed);
}

TEST_F(VerseLists, AFailedExportLeavesTheOldListWhole) {
    const std::string old = "\r\n# Gen 1:1\r\n";
    const std::string path = tmp.Write("out.lst", old);
    std::vector<int> verses;
    // Two thousand verses need a second write; whichever open, write, close or rename fails, the
    // old file's text stays and no ".$$$" file is left.
    for (int v = 1; v <= 2000; ++v) verses.push_back(v);  // more than one buffer
    struct Case {
        FsOp op;
        int n;
    } cases[] = {{FsOp::Open, 1}, {FsOp::Write, 1}, {FsOp::Write, 2}, {FsOp::Close, 1},
                 {FsOp::Rename, 1}};
    for (const Case& c : cases) {
        tp.fs.ClearFaults();
        tp.fs.FailNth(c.op, c.n, "out.lst");  // a full disk, say
        EXPECT_NE(ExportVerseList(ops, path, verses, "q", 65), kVerseListWritten);
        EXPECT_EQ(tmp.Read("out.lst"), old);
        EXPECT_FALSE(FileExists(path + ".$$$"));
    }
    tp.fs.ClearFaults();
    ASSERT_EQ(ExportVerseList(ops, path, verses, "q", 65), kVerseListWritten);
    EXPECT_NE(tmp.Read("out.lst"), old);
}

TEST_F(VerseLists, EveryExportedLineIsReadBackWhole) {
    std::vector<int> verses;
    const int first = Verse("Psa 119:1");
    // Psalm 119 has 176 verses; even with a line size of 2000 no line goes past 255 bytes, and
    // every line reads back.
    for (int v = first; v < first + 176; ++v) verses.push_back(v);
    const std::string path = tmp.File("ps119.lst");
    for (int lineSize : {65, 255, 2000}) {
        ASSERT_EQ(ExportVerseList(ops, path, verses, "", lineSize), kVerseListWritten);
        for (const std::string& line : FormatVerseList(ops, verses, "", lineSize)) {
            EXPECT_LE(line.size(), 255u) << lineSize;
        }
        std::vector<int> back;
        VerseListImport r = ImportVerseList(ops, path, parser, back);
        EXPECT_EQ(r.failedLines, 0) << lineSize;
        EXPECT_EQ(back, verses) << lineSize;
    }
}

TEST_F(VerseLists, ImportReportsLinesItCannotReadAndSkipsAByteOrderMark) {
    std::string tooLong = "# Gen 1:1";
    while (tooLong.size() <= kVerseListLineCapacity) tooLong += ",1";
    const std::string path =
        tmp.Write("in.lst", "\xEF\xBB\xBF# Gen 1:2\r\n" + tooLong + "\r\n# Gen 1:3\r\n");
    std::vector<int> verses;
    VerseListImport r = ImportVerseList(ops, path, parser, verses);
    EXPECT_EQ(verses, (std::vector<int>{2, 3}));
    EXPECT_EQ(r.failedLines, 1);
    EXPECT_EQ(r.firstFailure, "line 2 is longer than 4096 characters");
}

}  // namespace
}  // namespace velmora::testing
