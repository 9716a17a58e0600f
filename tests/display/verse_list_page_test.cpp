/*
 * Checks the helpers behind verse-list pages. A list is an array of 16-bit values: element 0 holds
 * the entry count, and the entries sit at 1 to count. ListCount, EntryOfVerse and ToListForm read
 * or build that form. ListPageAt picks the entries a page shows, and the rest build the header and
 * window captions.
 */
#include "display/verse_list_page.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(VerseListPage, PagesStartAtTheTopEntryAndStayInTheList) {
    struct Case {
        int count, top, first, last;
    };
    // A page holds 20 entries by default and starts at the top entry clamped into 1..count; with
    // no entries, first is 1 and last is 0, so the page is empty.
    const Case cases[] = {
        {0, 1, 1, 0},     {0, 5, 1, 0},     {1, 1, 1, 1},     {1, 9, 1, 1},    {50, 1, 1, 20},
        {50, 31, 31, 50}, {50, 50, 50, 50}, {50, 99, 50, 50}, {50, -3, 1, 20}, {20, 1, 1, 20},
    };
    for (const Case& c : cases) {
        ListPage p = ListPageAt(c.count, c.top);
        EXPECT_EQ(p.first, c.first) << c.count << " " << c.top;
        EXPECT_EQ(p.last, c.last) << c.count << " " << c.top;
        EXPECT_EQ(p.empty(), c.count == 0);
    }
    // The third argument sets the page size, giving entries 4, 5 and 6.
    EXPECT_EQ(ListPageAt(10, 4, 3).last, 6);
}

TEST(VerseListPage, TheCountNeverReachesPastTheElements) {
    EXPECT_EQ(ListCount({}), 0);
    EXPECT_EQ(ListCount({-1}), 0);
    EXPECT_EQ(ListCount({3, 10, 20, 30}), 3);
    EXPECT_EQ(ListCount({9, 10, 20}), 2);  // a count that claims more
    // A search's list is followed by its descriptors.
    EXPECT_EQ(ListCount({2, 10, 20, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8}), 2);
}

TEST(VerseListPage, AVerseIsFoundOrTheNextOneInAnAscendingList) {
    const std::vector<int16_t> ascending = {4, 10, 20, 30, 40};
    EXPECT_EQ(EntryOfVerse(ascending, 30), 3);
    EXPECT_EQ(EntryOfVerse(ascending, 25), 3);
    EXPECT_EQ(EntryOfVerse(ascending, 5), 1);
    // A verse past the last entry gives 0; in an unordered list only an exact match is found.
    EXPECT_EQ(EntryOfVerse(ascending, 41), 0);
    const std::vector<int16_t> unordered = {3, 30, 10, 20};
    EXPECT_EQ(EntryOfVerse(unordered, 20), 3);
    EXPECT_EQ(EntryOfVerse(unordered, 15), 0);
    EXPECT_EQ(EntryOfVerse({0}, 1), 0);
    EXPECT_EQ(EntryOfVerse({5, 1}, 1), 1);  // the count claims more than it holds
}

TEST(VerseListPage, ListFormKeepsWhatAListCanHold) {
    EXPECT_EQ(ToListForm({}), (std::vector<int16_t>{0}));
    // Zero, negative values and 40000 are dropped, 31103 is kept, and the count goes in front; a
    // full list stops at 31102 entries.
    EXPECT_EQ(ToListForm({5, 0, -2, 31103, 40000, 7}), (std::vector<int16_t>{3, 5, 31103, 7}));
    const std::vector<int16_t> full = ToListForm(std::vector<int>(40000, 9));
    EXPECT_EQ(full[0], 31102);
    EXPECT_EQ(full.size(), 31103u);
}

TEST(VerseListPage, HeaderAndCaptions) {
    EXPECT_EQ(SearchResultsHeader("faith & works", "KJV", 38, -1),
              "Search \"faith & works\" in KJV: 38 verses found");
    EXPECT_EQ(SearchResultsHeader("in the", "KJV", 1, -1), "Search \"in the\" in KJV: 1 verse found");
    // A checked count of -1 gives the finished form, with "verse" for one; any other value makes
    // the count an upper bound and shows progress.
    EXPECT_EQ(SearchResultsHeader("and the", "KJV", 120, 40),
              "Search \"and the\" in KJV: up to 120 verses, checking (40 checked)");
    EXPECT_EQ(SearchResultsCaption("love", "KJV", 3, 12), "\"love\" (KJV) (3/12)");
    EXPECT_EQ(VerseListCaption("WEB", 1, 1), "Verse List (WEB) (1/1)");
    // Captions are cut to 80 characters.
    EXPECT_EQ(SearchResultsCaption(std::string(100, 'a'), "KJV", 1, 1).size(), 80u);
}

}  // namespace
}  // namespace velmora
