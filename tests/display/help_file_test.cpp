// Help files: pages found by their context numbers, and a bound on what a
// file's ".page" ranges may add.

#include "display/help_file.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

size_t TotalContexts(const HelpFile& help) {
    size_t total = 0;
    for (const HelpPage& p : help.pages()) total += p.contexts.size();
    return total;
}

TEST(HelpFile, PagesAreFoundByTheirNumbersAndRanges) {
    HelpFile help;
    ASSERT_TRUE(help.Parse(".page 1016 1101-1103 Title words\r\nbody\r\n\r\n.page 5 Other\n"));
    ASSERT_EQ(help.pages().size(), 2u);
    EXPECT_EQ(help.pages()[0].contexts, (std::vector<int>{1016, 1101, 1102, 1103}));
    EXPECT_EQ(help.pages()[0].title, "Title words");
    EXPECT_EQ(help.Find(1102), &help.pages()[0]);
    EXPECT_EQ(help.Find(5), &help.pages()[1]);
    EXPECT_EQ(help.Find(0), &help.pages()[0]);
    EXPECT_EQ(help.Find(6), nullptr);
}

TEST(HelpFile, TheRangesOfAFileHaveATotalBound) {
    // Thousands of widest ranges in a small file: the total stays bounded.
    std::string text;
    for (int i = 0; i < 5000; ++i) text += ".page 1-10001 0-10000\n";
    text += ".page 77 Last\n";
    HelpFile help;
    ASSERT_TRUE(help.Parse(text));
    EXPECT_EQ(help.pages().size(), 5001u);
    EXPECT_LE(TotalContexts(help), kMaxHelpContexts);
    // What fits is kept whole; a range beyond the bound is left out entirely.
    EXPECT_EQ(help.pages()[0].contexts.size(), 20002u);
    EXPECT_EQ(help.pages()[4].contexts.size(), 10001u);
}

}  // namespace
}  // namespace velmora
