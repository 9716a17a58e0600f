#include <gtest/gtest.h>

#include "config/entry_history.h"

namespace velmora {
namespace {

// The search dialog's use: remembered queries called back with the arrow keys.
TEST(EntryHistoryStack, ArrowKeysStopAfterTheEighthEntry) {
    EntryHistory h;
    for (int i = 0; i < 9; ++i) h.Remember("query " + std::to_string(i), 211);
    h.ResetCursors();
    std::vector<std::string> seen;
    for (int press = 0; press < 12; ++press) seen.push_back(h.Next(211));
    // A ninth query pushed the first one out; after the eighth entry every
    // press gives nothing (the edit field stays as it is).
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(seen[static_cast<size_t>(i)], "query " + std::to_string(8 - i));
    for (int i = 8; i < 12; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], "");
    // The other dialogs of kind 0 share the entries.
    h.ResetCursors();
    EXPECT_EQ(h.Next(221), "query 8");
    EXPECT_EQ(h.Next(312), "query 7");
    EXPECT_EQ(h.Next(314), "query 6");
}

TEST(EntryHistoryStack, RememberCutsTo80AndMatchesTheCutText) {
    EntryHistory h;
    const std::string longText(100, 'q');
    h.Remember(longText, 211);
    h.Remember(longText.substr(0, 80) + "zzz", 211);  // the same 80 characters
    h.ResetCursors();
    EXPECT_EQ(h.Next(211), std::string(80, 'q'));
    EXPECT_EQ(h.Next(211), "");
}

}  // namespace
}  // namespace velmora
