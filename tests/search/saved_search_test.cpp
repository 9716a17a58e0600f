/*
 * Pins down the saved form a search writes and how ReloadSearch brings it back. The form is the
 * verse count n, then n verses, then a word holding 8d + 1 for d descriptors, a flags word, and d
 * eight-word descriptors, with descriptor 1 last. Reloading restores verification, word marks and
 * the Strong's state. Malformed forms are refused quietly, but a descriptor chain that does not
 * match its descriptors aborts with a message.
 */
#include <gtest/gtest.h>

#include "engine/fatal.h"
#include "tests/search/search_fixture.h"

namespace velmora::testing {
namespace {

using S = std::vector<std::string>;

class SavedSearch : public SearchFixture {
  protected:
    void SetUp() override { Open(SearchBibleVerses()); }
};

TEST_F(SavedSearch, VersesThenDescriptorCountFlagsAndDescriptors) {
    std::vector<int16_t> saved;
    ASSERT_EQ(search_->WordSearch("faith | love*", saved), kSearchOk);
    // faith: 2 4 6 9; love*: 2 3 4 (one range of four words).
    ASSERT_EQ(saved.size(), 1u + 5 + 2 + 16);
    EXPECT_EQ(std::vector<int16_t>(saved.begin(), saved.begin() + 6),
              (std::vector<int16_t>{5, 2, 3, 4, 6, 9}));
    // For two descriptors the count word is 8 * 2 + 1 = 17.
    EXPECT_EQ(saved[6], 17);
    EXPECT_EQ(saved[7], 0);
    const int16_t* first = &saved[8 + 8];  // descriptor 1 lies at the top, last in the block
    const int16_t* second = &saved[8];
    EXPECT_EQ(first[0], 31086);  // its link: descriptor 2
    EXPECT_EQ(first[3], 1);      // term number
    EXPECT_EQ(first[1], first[2]);
    EXPECT_EQ(first[7], 4);  // entries of faith's list
    EXPECT_EQ(second[0], 0);
    EXPECT_EQ(second[3], 1 + 1 + 1024);
    EXPECT_EQ(second[2] - second[1], 3);  // Love, Loved, Lovely, Loveth
    EXPECT_EQ(second[7], 1);              // Love's list
    // Words 5 and 6 are the low and high halves of a 32-bit offset, and only its range is checked
    // here.
    const uint32_t offset =
        static_cast<uint16_t>(first[5]) | (static_cast<uint16_t>(first[6]) << 16);
    EXPECT_LT(offset, 10000u);

    ASSERT_EQ(search_->PhraseSearch("the morning", saved), kSearchOk);
    // The flags word sits at n + 2, just after the count word at n + 1.
    EXPECT_EQ(saved[saved[0] + 2], kSavedPhrase);
    ASSERT_EQ(search_->WordSearch("03068", saved), kSearchOk);
    EXPECT_EQ(saved[saved[0] + 2], kSavedStrongs);
    // The only descriptor starts at n + 3, so its field 4 is at n + 7.
    EXPECT_EQ(saved[saved[0] + 3 + 4], -1);  // the Hebrew flag
    ASSERT_EQ(search_->PhraseSearch("3068 | the morning", saved), kSearchOk);
    EXPECT_EQ(saved[saved[0] + 2], kSavedPhrase | kSavedStrongs);
    // This block holds three descriptors, so descriptor 1 starts 16 words in.
    EXPECT_EQ(saved[saved[0] + 3 + 16 + 4], -2);  // the Greek flag (descriptor 1, at the end)
    ASSERT_EQ(search_->WordSearch("", saved), kSearchOk);
    // An empty query still writes a complete form: no verses, a count word of 1 for no
    // descriptors, and zero flags.
    EXPECT_EQ(saved, (std::vector<int16_t>{0, 1, 0}));
}

TEST_F(SavedSearch, ReloadBringsBackVerificationAndMarks) {
    std::vector<int16_t> first;
    std::vector<int16_t> other;
    ASSERT_EQ(search_->PhraseSearch("the morning", first), kSearchOk);
    ASSERT_EQ(search_->WordSearch("faith", other), kSearchOk);
    // After the other search, the phrase's words are no longer marked in verse 5.
    EXPECT_EQ(Marked(5), S{});
    ASSERT_TRUE(search_->ReloadSearch(first.data(), first.size(), true));
    EXPECT_EQ(Marked(5), (S{"the", "morning"}));
    EXPECT_NE(search_->VerifyVerse(1), 0);
    EXPECT_EQ(search_->state().descriptorCount, 2);
    // Reloaded as a word search, both words anywhere will do.
    ASSERT_TRUE(search_->ReloadSearch(first.data(), first.size(), false));
    EXPECT_EQ(Marked(5), (S{"the", "the", "morning", "the"}));
    // Strong's searches decode with the numbers.
    ASSERT_EQ(search_->WordSearch("03068", first), kSearchOk);
    ASSERT_EQ(search_->WordSearch("faith", other), kSearchOk);
    ASSERT_TRUE(search_->ReloadSearch(first.data(), first.size(), false));
    EXPECT_TRUE(search_->state().strongsSearch);
    // A result of 0 means the verse passes: verse 8 holds the number and verse 4 does not.
    EXPECT_EQ(search_->VerifyVerse(8), 0);
    EXPECT_NE(search_->VerifyVerse(4), 0);
}

TEST_F(SavedSearch, MalformedFormsAreRefused) {
    std::vector<int16_t> saved;
    ASSERT_EQ(search_->WordSearch("faith works", saved), kSearchOk);
    const std::vector<std::vector<int16_t>> bad = {
        {},
        {1, 4},
        {-1, 1, 0},
        {5, 1, 2, 3},
        {1, 4, 10, 0},         // not 8d + 1
        {1, 4, 9, 0, 0, 0},    // a descriptor missing
        {0, 8 * 4000 + 1, 0},  // more than the workspace holds
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(search_->ReloadSearch(b.data(), b.size(), false)) << b.size();
        // A refused form leaves no descriptors loaded and shows no message.
        EXPECT_EQ(search_->state().descriptorCount, 0);
    }
    EXPECT_TRUE(tp_.messages.shown.empty());
}

TEST_F(SavedSearch, AChainLongerThanItsDescriptorsIsFatal) {
    std::vector<int16_t> saved;
    ASSERT_EQ(search_->WordSearch("faith works", saved), kSearchOk);
    // Each descriptor is eight words and descriptor 1 is last, so its link word is the eighth word
    // from the end.
    const size_t top = saved.size() - 8;  // descriptor 1, the head of the chain
    auto reload = [&](int16_t link) {
        std::vector<int16_t> changed = saved;
        changed[top] = link;
        search_->ReloadSearch(changed.data(), changed.size(), false);
    };
    // Each of these links sends the chain somewhere its descriptors do not reach.
    for (int16_t link : {int16_t{31094}, int16_t{31093}, int16_t{100}, int16_t{-8}}) {
        EXPECT_THROW(reload(link), OperationAbort) << link;
        EXPECT_EQ(tp_.messages.LastText(), "SRCHLOAD Relocation error");
        EXPECT_EQ(search_->state().descriptorCount, 0);
    }
    // The chain as it was reloads.
    EXPECT_TRUE(search_->ReloadSearch(saved.data(), saved.size(), false));
    EXPECT_EQ(Marked(4), (S{"Faith", "works", "works"}));
}

}  // namespace
}  // namespace velmora::testing
