/*
 * Tests how EntryHistory maps dialog codes to kinds, keeps at most eight entries per kind, and
 * steps a cursor for each kind through older entries.
 */
#include "config/entry_history.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(EntryHistory, KindsOfDialogCodes) {
    struct Case {
        int code, kind;
    } cases[] = {{211, 0}, {221, 0}, {312, 0}, {314, 0}, {271, 1}, {261, 2}, {241, 3}, {231, 3}};
    for (const Case& c : cases) EXPECT_EQ(EntryHistory::KindOf(c.code), c.kind) << c.code;
}

TEST(EntryHistory, RememberKeepsDuplicatesInPlaceAndDropsTheOldest) {
    EntryHistory h;
    h.Remember("a", 241);
    h.Remember("b", 241);
    h.Remember("a", 241);  // already there: stays second
    EXPECT_EQ(h.Cell(0, 3), "b");
    EXPECT_EQ(h.Cell(1, 3), "a");
    // Eight new entries push out both a and b; row 0 is the newest.
    for (int i = 0; i < 8; ++i) h.Remember("q" + std::to_string(i), 241);
    EXPECT_EQ(h.Cell(0, 3), "q7");
    EXPECT_EQ(h.Cell(7, 3), "q0");
    // An empty entry is not remembered.
    h.Remember("", 241);
    EXPECT_EQ(h.Cell(0, 3), "q7");
    EXPECT_EQ(h.Cell(0, 0), "");  // other kinds untouched
}

TEST(EntryHistory, NextStepsToOlderEntriesAndStopsAtTheEnd) {
    EntryHistory h;
    h.Remember("john 3:16", 241);
    h.Remember("gen 1:1", 241);
    EXPECT_EQ(h.Next(241), "gen 1:1");
    EXPECT_EQ(h.Next(241), "john 3:16");
    EXPECT_EQ(h.Next(241), "");
    EXPECT_EQ(h.Next(241), "");
    h.ResetCursors();
    EXPECT_EQ(h.Next(241), "gen 1:1");
    EXPECT_EQ(h.Next(271), "");  // another kind has its own cursor
}

TEST(EntryHistory, CellsAreCutTo80Characters) {
    EntryHistory h;
    h.SetCell(0, 4, std::string(100, 'x'));
    EXPECT_EQ(h.Cell(0, 4).size(), 80u);
    // Rows past 7 and kinds past 4 read as empty.
    EXPECT_EQ(h.Cell(8, 0), "");
    EXPECT_EQ(h.Cell(0, 5), "");
}

}  // namespace
}  // namespace velmora
