/*
 * Tests verse-number navigation against the standard header: LocateVerse turns a verse number into
 * book, chapter and verse. BlockOf gives the range of verses shown together, either a whole
 * chapter or fixed runs of fifteen, and BlockModeOf chooses between the two modes. The page-key
 * moves jump between chapter and book starts, and PassageCaption builds a window caption. Every
 * expected value is derived from the verse numbers listed below the using declarations.
 */
#include "display/passage_navigation.h"

#include <gtest/gtest.h>

#include "tests/support/header_fixture.h"

namespace velmora {
namespace {

using testing::BuildHeader;
using testing::HeaderSpec;
using testing::StandardHeader;

// Standard verse numbers: Gen 1:1 = 1, Gen 2:1 = 32, Exod 1:1 = 1534,
// Lev 1:1 = 2747, Mal 4:6 = 23145, Matt 1:1 = 23146, Rev 22:1 = 31082.

TEST(PassageNavigation, LocateVerse) {
    VersionHeader h = StandardHeader();
    // Verse 32 is Gen 2:1, so books count from 0 while chapters and verses count from 1.
    VersePlace p = LocateVerse(h, 32);
    EXPECT_EQ(p.book, 0);
    EXPECT_EQ(p.chapter, 2);
    EXPECT_EQ(p.verse, 1);
    // 31102 is the last valid number: Rev 22:1 is 31082, so 31102 is verse 21 of that chapter, in
    // book 65, the 66th book.
    p = LocateVerse(h, 31102);
    EXPECT_EQ(p.book, 65);
    EXPECT_EQ(p.verse, 21);
    // Both 0 and one past the last verse are out of range and give book -1.
    EXPECT_EQ(LocateVerse(h, 0).book, -1);
    EXPECT_EQ(LocateVerse(h, 31103).book, -1);
}

TEST(PassageNavigation, ChapterBlocks) {
    VersionHeader h = StandardHeader();
    // In chapter mode a block is the whole chapter: verse 5 lies in Gen 1, which ends at 31
    // because Gen 2:1 is 32.
    EXPECT_EQ(BlockOf(h, 5, kBlockChapters), (PassageBlock{1, 31}));
    EXPECT_EQ(BlockOf(h, 32, kBlockChapters), (PassageBlock{32, 56}));
    EXPECT_EQ(BlockOf(h, 31102, kBlockChapters), (PassageBlock{31082, 31102}));
    // Out-of-range numbers give an empty block, not the nearest chapter.
    EXPECT_TRUE(BlockOf(h, 0, kBlockChapters).empty());
    EXPECT_TRUE(BlockOf(h, 31103, kBlockChapters).empty());
}

TEST(PassageNavigation, FixedBlocksOfFifteen) {
    VersionHeader h = StandardHeader();
    // The name is matched without regard to case, as the next line shows.
    EXPECT_EQ(BlockModeOf(h, "KORAN"), kBlockFifteen);
    EXPECT_EQ(BlockModeOf(h, "koran"), kBlockFifteen);
    EXPECT_EQ(BlockModeOf(h, "KJV"), kBlockChapters);
    HeaderSpec greek = testing::StandardHeaderSpec();
    greek.charset = 4;
    // A header charset of 4 also chooses fifteen-verse blocks, even though the short name is not
    // KORAN.
    EXPECT_EQ(BlockModeOf(BuildHeader(greek), "GNT"), kBlockFifteen);
    // Fifteen-verse blocks are fixed runs counted from verse 1 (1 to 15, 16 to 30, 31 to 45), so
    // 16 and 30 share a block.
    EXPECT_EQ(BlockOf(h, 16, kBlockFifteen), (PassageBlock{16, 30}));
    EXPECT_EQ(BlockOf(h, 30, kBlockFifteen), (PassageBlock{16, 30}));
    EXPECT_EQ(BlockOf(h, 31, kBlockFifteen), (PassageBlock{31, 45}));
    // 31100 falls in the run starting at 31096 (1 + 15 × 2073), which would reach 31110 but stops
    // at 31102, the last verse.
    EXPECT_EQ(BlockOf(h, 31100, kBlockFifteen), (PassageBlock{31096, 31102}));  // cut at the end
}

TEST(PassageNavigation, PageKeyMoves) {
    VersionHeader h = StandardHeader();
    struct Case {
        const char* what;
        // Each move takes the header and a verse number and returns the target verse, or 0 when
        // there is nowhere to go in that direction.
        int (*move)(const VersionHeader&, int);
        int from, to;
    } cases[] = {
        {"chapter start", ChapterStartOrPrevious, 5, 1},
        {"chapter before", ChapterStartOrPrevious, 32, 1},
        {"first verse of the Bible", ChapterStartOrPrevious, 1, 0},
        {"next chapter", NextChapterStart, 5, 32},
        {"next chapter across books", NextChapterStart, 1533, 1534},
        {"next chapter in the last one", NextChapterStart, 31090, 0},
        {"next book", NextBookStart, 1, 1534},
        {"next book from the last verse of a book", NextBookStart, 1533, 2747},
        {"next book in the last book", NextBookStart, 31082, 0},
        {"next book from the last verse", NextBookStart, 31102, 0},
        {"book before", PreviousBookStart, 1600, 1},
        {"book before from Matthew", PreviousBookStart, 23146, 23146 - 55},
        {"book before in the first book", PreviousBookStart, 40, 0},
    };
    // In "book before from Matthew", 23146 - 55 = 23091 is the first verse of Malachi, whose last
    // verse Mal 4:6 is 23145.
    for (const Case& c : cases) EXPECT_EQ(c.move(h, c.from), c.to) << c.what;
}

TEST(PassageNavigation, Caption) {
    EXPECT_EQ(PassageCaption("John 3:16", "KJV", false, false, false), "<John 3:16> (KJV)");
    // Each true flag adds its mark in the order #, +, =, all inside braces and followed by a
    // space; with no flag set, the braces are left off.
    EXPECT_EQ(PassageCaption("John 3:16", "KJV", true, true, true), "<John 3:16> (KJV) {#+=} ");
    EXPECT_EQ(PassageCaption("Gen 1:1", "X", false, true, false), "<Gen 1:1> (X) {+} ");
    // The caption is capped at 80 characters, however long the reference is.
    EXPECT_EQ(PassageCaption(std::string(100, 'r'), "KJV", false, false, false).size(), 80u);
}

}  // namespace
}  // namespace velmora
