/*
 * Checks the word-index helpers on small compiled versions: how typed words are normalised, the
 * order of the dictionary, what FindWord returns for present and missing words, and what the
 * WordWheel steps through. The WordIndex fixture adds three helpers. Dictionary lists every word
 * by position through WordAt. Normalised runs a copy of a word through NormaliseWord. Wheel starts
 * a WordWheel on a typed word and collects what it delivers. Each test opens its own version
 * first, since every helper reads IndexAccess of the current engine.
 */
#include "search/word_index.h"

#include <gtest/gtest.h>

#include "tests/search/search_fixture.h"

namespace velmora::testing {
namespace {

class WordIndex : public SearchFixture {
  protected:
    // The parameter is taken by value, so normalising it in place leaves the caller's string
    // alone.
    std::string Normalised(std::string word) {
        NormaliseWord(IndexAccess(*engine_), word);
        return word;
    }
    // Every dictionary word in order.
    std::vector<std::string> Dictionary() {
        // Positions run from 0 up to and including LastWordPosition, so the vector holds the whole
        // dictionary in index order.
        std::vector<std::string> words;
        for (int p = 0; p <= LastWordPosition(IndexAccess(*engine_)); ++p)
            words.push_back(WordAt(IndexAccess(*engine_), p));
        return words;
    }
    // The first Step (true) starts the wheel on the typed word and must deliver. Later Steps
    // overwrite word with each match until a non-delivered code comes back, and that code is
    // returned through last to tell why the wheel stopped.
    std::vector<std::string> Wheel(const std::string& typed, int* last = nullptr) {
        WordWheel wheel;
        std::string word = typed;
        EXPECT_EQ(wheel.Step(IndexAccess(*engine_), word, true), kWheelDelivered);
        std::vector<std::string> out;
        int r;
        while ((r = wheel.Step(IndexAccess(*engine_), word, false)) == kWheelDelivered)
            out.push_back(word);
        if (last) *last = r;
        return out;
    }
};

// Only the all-capital forms LORD and GOD stay as typed. Any other mix of cases ("lORD", "GOd")
// folds to an initial capital, and longer all-capital words such as "LORDS" and "GODLY" stay as
// they are. An empty word stays empty.
TEST_F(WordIndex, NormalisationKeepsLordAndGodApart) {
    Open(SearchBibleVerses());
    struct Case {
        const char* typed;
        const char* normalised;
    } cases[] = {{"lord", "Lord"}, {"LORD", "LORD"},   {"LORDS", "LORDS"}, {"Lord", "Lord"},
                 {"gOD", "God"},   {"GODLY", "GODLY"}, {"GOd", "God"},     {"faITH", "Faith"},
                 {"", ""},         {"lORD", "Lord"}};
    for (const Case& c : cases) EXPECT_EQ(Normalised(c.typed), c.normalised) << c.typed;
}

// The "@lordgod folded" directive removes that exception, so LORD folds to Lord like any other
// word.
TEST_F(WordIndex, FoldedVersionsTreatLordLikeOtherWords) {
    Open(SearchBibleVerses(), {"@lordgod folded"});
    EXPECT_EQ(Normalised("LORD"), "Lord");
    EXPECT_EQ(Normalised("GOD"), "God");
}

// With "@case sensitive", normalisation leaves the word exactly as typed.
TEST_F(WordIndex, CaseSensitiveIndexLeavesWordsAlone) {
    Open(SearchBibleVerses(), {"@case sensitive"});
    EXPECT_EQ(Normalised("lord"), "lord");
    EXPECT_EQ(Normalised("faITH"), "faITH");
}

// std::is_sorted compares strings byte by byte, so "LORD" must stand before "Lord" because 'O'
// sorts below 'o'.
TEST_F(WordIndex, DictionaryIsSortedInNormalisedForm) {
    Open(SearchBibleVerses());
    const std::vector<std::string> words = Dictionary();
    ASSERT_FALSE(words.empty());
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    for (const char* w : {"Love", "Loved", "Lovely", "Loveth", "LORD", "Lord", "Faith"}) {
        EXPECT_NE(std::find(words.begin(), words.end(), w), words.end()) << w;
    }
}

// FindWord returns a token, not a position: dictionary position p comes back as p +
// kFirstWordToken, with found set.
TEST_F(WordIndex, FindWordHitsEveryWordAndStopsBesideMissingOnes) {
    Open(SearchBibleVerses());
    const std::vector<std::string> words = Dictionary();
    for (size_t p = 0; p < words.size(); ++p) {
        bool found = false;
        EXPECT_EQ(FindWord(IndexAccess(*engine_), words[p], found),
                  static_cast<int>(p) + kFirstWordToken);
        EXPECT_TRUE(found) << words[p];
    }
    // A missing word ends next to where it would stand.
    for (const char* missing : {"Lov", "Lovez", "Aaa", "Zzzz", "Fait"}) {
        bool found = true;
        const int p = FindWord(IndexAccess(*engine_), missing, found) - kFirstWordToken;
        EXPECT_FALSE(found) << missing;
        ASSERT_GE(p, 0);
        ASSERT_LT(p, static_cast<int>(words.size()));
        const auto at = std::lower_bound(words.begin(), words.end(), std::string(missing));
        const int insert = static_cast<int>(at - words.begin());
        EXPECT_TRUE(p == insert || p == insert - 1) << missing << " ended at " << words[p];
    }
}

// Dictionaries of one, two and three words cover the smallest sizes of the search; every word must
// be found there, and "Delta" must not be.
TEST_F(WordIndex, FindWordInDictionariesOfOneTwoAndThreeWords) {
    const std::vector<std::vector<std::string>> sources = {
        {"Gen 1:1 alpha"}, {"Gen 1:1 alpha beta"}, {"Gen 1:1 alpha beta gamma"}};
    for (const auto& source : sources) {
        Open(source);
        const std::vector<std::string> words = Dictionary();
        for (size_t p = 0; p < words.size(); ++p) {
            bool found = false;
            EXPECT_EQ(FindWord(IndexAccess(*engine_), words[p], found),
                      static_cast<int>(p) + kFirstWordToken)
                << words[p];
            EXPECT_TRUE(found) << words[p] << " in " << words.size();
        }
        bool found = true;
        FindWord(IndexAccess(*engine_), "Delta", found);
        EXPECT_FALSE(found);
    }
}

// The wheel offers only words that begin with the typed word's letter and share its sound code, so
// Tobert is excluded even though it sounds alike. The words come in dictionary order, and the run
// ends with kWheelLetterDone when the letter's section is finished.
TEST_F(WordIndex, WordWheelOffersSoundAlikesOfTheSameLetterOnly) {
    Open({"Gen 1:1 Robert met Rupert and Ruth; Rabbit ran to Roberts, Rebekah and Tobert.",
          "Gen 1:2 Quiet Sam sat by Robbert and Rupart."});
    int last = -1;
    // Robert, Rupert, Robbert, Rupart and Roberts (three sounds at most)
    // share the sound code; Ruth, Rabbit and Tobert do not.
    EXPECT_EQ(Wheel("robert", &last),
              (std::vector<std::string>{"Robbert", "Robert", "Roberts", "Rupart", "Rupert"}));
    EXPECT_EQ(last, kWheelLetterDone);
    // The section starts at the letter's first word, even a word that is
    // the letter alone.
    Open({"Gen 1:1 a ah aha about bee"});
    // "aah" brings A, Ah and Aha but not About, and "be" ends with kWheelEnd because Bee is the
    // last word of the dictionary.
    EXPECT_EQ(Wheel("aah"), (std::vector<std::string>{"A", "Ah", "Aha"}));
    EXPECT_EQ(Wheel("be", &last), (std::vector<std::string>{"Bee"}));
    EXPECT_EQ(last, kWheelEnd);
}

}  // namespace
}  // namespace velmora::testing
