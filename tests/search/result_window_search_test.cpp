/*
 * Tests the helpers that work on a caller-held saved search. EliminateInSaved shortens the saved
 * verse list in place by verifying each verse, SavedSearchValid checks the vector's shape, and
 * HoldsSearch and UseSearch compare it with, or load it into, the engine's workspace.
 */
#include "search/result_window_search.h"

#include <gtest/gtest.h>

#include "tests/search/search_fixture.h"

namespace velmora::testing {
namespace {

class ResultWindowSearch : public SearchFixture {
  protected:
    void SetUp() override { Open(SearchBibleVerses()); }
};

TEST_F(ResultWindowSearch, EliminationKeepsTheDescriptorsAfterTheShortenedList) {
    std::vector<int16_t> saved;
    // "and the": the candidates 1 2 4 5 6 11; the phrase stands in 1 4 5 11.
    ASSERT_EQ(search_->PhraseSearch("and the", saved), kSearchOk);
    // With six candidates, the count is at index 0 and the verses at 1..6, so index 7 onward is
    // the descriptor count, the flags and the descriptors.
    const std::vector<int16_t> trailer(saved.begin() + 7, saved.end());
    int upTo = 1;
    // Verification drops verses 2 and 6, so the count becomes 4 and the trailer moves down two
    // places to start at index 5.
    EXPECT_EQ(EliminateInSaved(*search_, saved, upTo, 100), kSearchOk);
    EXPECT_EQ(std::vector<int16_t>(saved.begin(), saved.begin() + 5),
              (std::vector<int16_t>{4, 1, 4, 5, 11}));
    EXPECT_EQ(std::vector<int16_t>(saved.begin() + 5, saved.end()), trailer);
    EXPECT_TRUE(SavedSearchValid(saved));
    EXPECT_TRUE(HoldsSearch(*search_, saved));
}

TEST_F(ResultWindowSearch, AnotherSearchIsReloadedBeforeItsVersesAreVerified) {
    std::vector<int16_t> first, second;
    ASSERT_EQ(search_->PhraseSearch("and the", first), kSearchOk);
    ASSERT_EQ(search_->WordSearch("beginning", second), kSearchOk);
    EXPECT_TRUE(HoldsSearch(*search_, second));
    EXPECT_FALSE(HoldsSearch(*search_, first));
    // The word search still occupies the workspace, so the phrase's descriptors must be loaded
    // back before it is held again.
    ASSERT_TRUE(UseSearch(*search_, first));
    EXPECT_TRUE(HoldsSearch(*search_, first));
    // The phrase is verified against its own descriptors again.
    int upTo = 1;
    EXPECT_EQ(EliminateInSaved(*search_, first, upTo, 100), kSearchOk);
    EXPECT_EQ(first[0], 4);
}

TEST_F(ResultWindowSearch, MalformedFormsAreRefused) {
    // These are: empty, a negative count, fewer verses than counted, a count word not of the form
    // 8d + 1, a descriptor cut short, and no flags word.
    const std::vector<std::vector<int16_t>> bad = {{},           {-1, 0, 0},         {5, 1, 2},
                                                   {1, 7, 2, 0}, {1, 7, 9, 0, 1, 2}, {0, 1}};
    for (const auto& saved : bad) {
        EXPECT_FALSE(SavedSearchValid(saved));
        EXPECT_FALSE(UseSearch(*search_, saved));
        std::vector<int16_t> copy = saved;
        int upTo = 1;
        // A refused form comes back unchanged, yet the call still reports kSearchOk.
        EXPECT_EQ(EliminateInSaved(*search_, copy, upTo, 10), kSearchOk);
        EXPECT_EQ(copy, saved);
    }
    EXPECT_TRUE(SavedSearchValid({0, 1, 0}));
    EXPECT_TRUE(SavedSearchValid({1, 7, 1, 0}));
}

}  // namespace
}  // namespace velmora::testing
