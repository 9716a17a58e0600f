/*
 * Tests EliminateUpTo, which verifies the candidates of a saved list in place. Slot 0 holds the
 * count and the verses follow it. Starting at slot upTo, it verifies until the requested number of
 * verses has passed or the list ends. Failing verses are removed and upTo moves past those that
 * passed. The progress callback receives the current count after each ten verses checked.
 */
#include "search/lazy_elimination.h"

#include <gtest/gtest.h>

#include "tests/search/search_fixture.h"

namespace velmora::testing {
namespace {

class LazyElimination : public SearchFixture {
  protected:
    void SetUp() override { Open(SearchBibleVerses()); }
};

TEST_F(LazyElimination, VerifiesUpToThePositionShownAndTakesOutWhatFails) {
    std::vector<int16_t> saved;
    // "and the": the candidates 1 2 4 5 6 11; the phrase stands in 1 4 5 11.
    ASSERT_EQ(search_->PhraseSearch("and the", saved), kSearchOk);
    // verifyNow means the phrase search left its candidates unverified, which is what elimination
    // works on.
    ASSERT_TRUE(search_->state().verifyNow);
    ASSERT_EQ(std::vector<int16_t>(saved.begin(), saved.begin() + 7),
              (std::vector<int16_t>{6, 1, 2, 4, 5, 6, 11}));
    int upTo = search_->state().verifiedUpTo;
    EXPECT_EQ(upTo, 1);
    std::vector<int> counts;
    auto progress = [&](int n) { counts.push_back(n); };
    // Showing two verses: 1 passes, 2 goes, 4 passes.
    EXPECT_EQ(EliminateUpTo(*search_, saved.data(), upTo, 2, progress), kSearchOk);
    // Slot 3 now holds 5, the next unverified candidate; slots 1 and 2 hold the two verses that
    // passed.
    EXPECT_EQ(upTo, 3);
    EXPECT_EQ(std::vector<int16_t>(saved.begin(), saved.begin() + 6),
              (std::vector<int16_t>{5, 1, 4, 5, 6, 11}));
    // Showing them again verifies nothing.
    EXPECT_EQ(EliminateUpTo(*search_, saved.data(), upTo, 2, progress), kSearchOk);
    EXPECT_EQ(upTo, 3);
    // Past the end: the rest.
    EXPECT_EQ(EliminateUpTo(*search_, saved.data(), upTo, 100, progress), kSearchOk);
    EXPECT_EQ(std::vector<int16_t>(saved.begin(), saved.begin() + 5),
              (std::vector<int16_t>{4, 1, 4, 5, 11}));
    // Verse 5 passed, 6 was removed and 11 passed, so upTo ends one past the count of 4.
    EXPECT_EQ(upTo, 5);
    EXPECT_TRUE(counts.empty());  // fewer than ten verses checked at a time
}

TEST_F(LazyElimination, ReportsProgressEveryTenVerses) {
    std::vector<std::string> verses;
    for (int v = 1; v <= 25; ++v) {
        verses.push_back("Gen 1:" + std::to_string(v) + (v % 2 ? " one two" : " two one"));
    }
    Open(verses);
    std::vector<int16_t> saved;
    ASSERT_EQ(search_->PhraseSearch("one two", saved), kSearchOk);
    ASSERT_EQ(saved[0], 25);
    int upTo = 1;
    std::vector<int> counts;
    EXPECT_EQ(EliminateUpTo(*search_, saved.data(), upTo, 25, [&](int n) { counts.push_back(n); }),
              kSearchOk);
    EXPECT_EQ(saved[0], 13);
    // After ten checks five even verses are gone, leaving 20; after twenty, ten are gone, leaving
    // 15. The last five checks report nothing.
    EXPECT_EQ(counts, (std::vector<int>{20, 15}));
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(saved[static_cast<size_t>(i)], 2 * i - 1);
}

}  // namespace
}  // namespace velmora::testing
