/*
 * Exercises SearchEngine's word and phrase searches against the eleven-verse Bible that
 * SearchFixture compiles, checking the verses found, the result codes and the engine's state after
 * each query. Each query goes through the fixture's Find, which runs WordSearch or PhraseSearch
 * into a saved list (count at index 0, verses from index 1) and drops verses that VerifyVerse
 * rejects while verifyNow is set. Other tests check the words that verification marks, Strong's
 * numbers split by testament, and how SetSearchRange limits later searches. The range and the
 * always-verify setting are kept in the search engine, so they carry over from one query to the
 * next within a test.
 */
#include "search/search_engine.h"

#include <gtest/gtest.h>

#include "tests/search/search_fixture.h"

namespace velmora::testing {
namespace {

using V = std::vector<int>;

// gtest builds a new fixture for each test, so every test starts from a freshly compiled version
// and a new SearchEngine and workspace; a range or setting from one test never reaches another.
class SearchTest : public SearchFixture {
  protected:
    void SetUp() override { Open(SearchBibleVerses()); }
};

// The expected verses show lower-case query words reaching the capitalised dictionary forms
// ("faith" finds "Faith"), a leading or trailing star widening the match, and "LORD" kept apart
// from "lord". "#LORD" expects the same verses as "LORD", while "#lord" in the next test is not
// found.
TEST_F(SearchTest, TermForms) {
    struct Case {
        const char* query;
        V verses;
    } cases[] = {
        {"faith", {2, 4, 6, 9}},
        {"FAITH", {2, 4, 6, 9}},
        {"love", {3}},
        {"love*", {2, 3, 4}},  // Love, loved, lovely, loveth
        {"lov*", {2, 3, 4}},
        {"*eth", {3, 7}},       // worketh, loveth, goeth
        {"*eth*", {3, 7, 10}},  // ... and Bethlehem
        {"*ETH", {3, 7}},
        {"lord", {3}},         // Lord
        {"LORD", {2, 8, 11}},  // the capitalised form is a word of its own
        {"#LORD", {2, 8, 11}},
        {"begat", {10, 11}},
        {"faith works", {4}},  // word search: both words, anywhere
        {"works faith", {4}},
        {"", {}},
        {"   ", {}},
        {"*", {}},  // no list: nothing restricts, nothing is found
    };
    // code starts at -1 so that kSearchOk can only come from the search itself.
    for (const Case& c : cases) {
        int code = -1;
        // Streaming the query names the failing case, since every case in the table shares this
        // one assertion.
        EXPECT_EQ(Find(c.query, false, &code), c.verses) << c.query;
        EXPECT_EQ(code, kSearchOk) << c.query;
    }
}

// A query word missing from the dictionary fails the whole query with kSearchNotFound. The word is
// kept as the current term, and the descriptors and the first two workspace words go back to the
// values that the assertions name, even after a previous failure.
TEST_F(SearchTest, AWordMissingFromTheDictionaryIsLeftAsTheCurrentTerm) {
    struct Case {
        const char* query;
        const char* term;
    } cases[] = {{"faith zebra works", "zebra"},
                 {"fai", "fai"},
                 {"lo*ve", "lo*ve"},
                 {"love**", "love**"},
                 {"#lord", "#lord"},
                 {"*xyz", "*xyz"},
                 {"xyz*", "xyz*"},
                 {"#", "#"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Code(c.query), kSearchNotFound) << c.query;
        // Only the missing word is kept, not the whole query: "faith zebra works" leaves "zebra".
        // A star inside a word or a doubled star is reported with the word as it was typed.
        EXPECT_EQ(search_->currentTerm(), c.term);
        EXPECT_EQ(search_->state().descriptorCount, 0) << "reset after " << c.query;
        EXPECT_EQ(workspace_->words[0], -1);
        EXPECT_EQ(workspace_->words[1], 0x7F7F);
    }
    // A later successful query is unaffected by the failures and empties the current term.
    EXPECT_EQ(Find("faith"), (V{2, 4, 6, 9}));
    EXPECT_EQ(search_->currentTerm(), "");
}

// The four-verse results for "faith @2 works" and "faith @1 works" show the left term's verses
// kept when the right term lies within n verses. Traced with faith in 2, 4, 6, 9 and works in 4,
// 8, 10: at @1, verse 4 holds both and verse 9 has works in verse 10, but verses 2 and 6 are two
// verses from works, so only 4 and 9 stay.
TEST_F(SearchTest, Operators) {
    struct Case {
        const char* query;
        V verses;
    } cases[] = {
        {"faith & works", {4}},
        {"faith | works", {2, 4, 6, 8, 9, 10}},
        {"faith ~ works", {2, 6, 9}},
        {"faith @2 works", {2, 4, 6, 9}},
        {"faith @1 works", {4, 9}},
        {"faith @0 works", {4}},  // below 1: AND
        {"faith @-4 works", {4}},
        {"faith @11 works", {2, 4, 6, 8, 9, 10}},  // the highest verse or more: OR
        {"faith @99999999999 works", {4, 9}},      // unreadable: 1
        {"faith @xyz works", {4, 9}},
        {"faith @ works", {4, 9}},
        {"faith &&x works", {4}},               // the first character decides
        {"faith | works & begat", {10}},        // left to right
        {"begat & faith | works", {4, 8, 10}},  // nothing left after &, then | works
        {"begat & faith & works", {}},
        {"faith works | begat", {4, 10, 11}},
        {"& faith", {2, 4, 6, 9}},  // an operator with nothing before it
        {"faith |", {2, 4, 6, 9}},
        {"~ faith", {}},
        {"& | ~ @3", {}},  // only operators
    };
    // Operators are applied left to right: "begat & faith" is empty, and "| works" then gives 4, 8
    // and 10. An operator with no term on one side is passed over.
    for (const Case& c : cases) {
        int code = -1;
        EXPECT_EQ(Find(c.query, false, &code), c.verses) << c.query;
        EXPECT_EQ(code, kSearchOk) << c.query;
    }
}

// Phrase queries pass phrase=true, so the candidates are verified the way the result display does
// it. The cases show that the words must be adjacent and in order, that "..." allows any gap, that
// "*" stands for exactly one word, and that a Strong's number or punctuation between two words
// does not break a phrase.
TEST_F(SearchTest, PhraseSearchWantsTheWordsTogetherAndInOrder) {
    struct Case {
        const char* query;
        V verses;
    } cases[] = {
        {"the morning", {5}},
        {"morning the", {}},
        {"the earth", {1}},
        {"the ... morning", {5}},  // any number of words between
        {"the evening ... first day", {5}},
        {"the * and", {1, 5, 6}},        // any one word: the heaven and, the children, and
        {"beginning God created", {1}},  // the Strong's number between is skipped
        {"form and void", {5}},          // so is the comma
        {"faith", {2, 4, 6, 9}},         // one word: a word search
        {"works abide", {4}},
        {"lov* works", {4}},  // lovely works
        {"*eth the", {3}},    // loveth the Lord
    };
    for (const Case& c : cases) {
        int code = -1;
        // Without the verification inside Find, "morning the" would also return verse 5, because
        // both words occur there.
        EXPECT_EQ(Find(c.query, true, &code), c.verses) << c.query;
        EXPECT_EQ(code, kSearchOk) << c.query;
    }
    // Case keeps the two forms apart inside a phrase too: "the lord" matches only "the Lord" in
    // verse 3.
    EXPECT_EQ(Find("the lord", true), (V{3}));  // "the LORD" is another word
    EXPECT_EQ(Find("the LORD", true), (V{2, 8, 11}));
}

// When operators join phrases, each phrase group is checked as it is combined, so verifyNow is off
// afterwards. A group that fails verification contributes nothing: "morning the | faith" is left
// with the verses of faith alone.
TEST_F(SearchTest, PhraseOperatorsVerifyEachGroupAtOnce) {
    EXPECT_EQ(Find("the morning | the earth", true), (V{1, 5}));
    EXPECT_FALSE(search_->state().verifyNow);
    EXPECT_EQ(Find("the morning & faith", true), V{});
    EXPECT_EQ(Find("faith & works abide", true), (V{4}));
    EXPECT_EQ(Find("morning the | faith", true), (V{2, 4, 6, 9}));
}

// This calls PhraseSearch directly, without Find's filtering, to see the state before
// verification. "and the" leaves six candidate verses and verifyNow set; verifying them keeps
// four.
TEST_F(SearchTest, DeferredVerificationOnlyWhereTheIndexCannotDecide) {
    std::vector<int16_t> saved;
    ASSERT_EQ(search_->PhraseSearch("and the", saved), kSearchOk);
    EXPECT_TRUE(search_->state().verifyNow);
    EXPECT_EQ(search_->state().verifiedUpTo, 1);
    EXPECT_EQ(saved[0], 6);  // every verse with both words, until verified
    EXPECT_EQ(Find("and the", true), (V{1, 4, 5, 11}));
    // A word search and a one-word phrase are settled by the index alone, so neither asks for
    // verification, and the single word is not treated as a phrase.
    ASSERT_EQ(search_->WordSearch("faith works", saved), kSearchOk);
    EXPECT_FALSE(search_->state().verifyNow);
    ASSERT_EQ(search_->PhraseSearch("faith", saved), kSearchOk);
    EXPECT_FALSE(search_->state().verifyNow);
    EXPECT_FALSE(search_->state().phrase);
    // Needs verification: phrases of two words and more.
    ASSERT_EQ(search_->PhraseSearch("the morning", saved), kSearchOk);
    // For a two-word phrase, only NeedsVerification(2) is true until SetAlwaysVerify(true) makes
    // NeedsVerification(1) true as well.
    EXPECT_FALSE(search_->NeedsVerification(1));
    EXPECT_TRUE(search_->NeedsVerification(2));
    search_->SetAlwaysVerify(true);
    EXPECT_TRUE(search_->NeedsVerification(1));
}

// A leading zero makes a number Hebrew and limits it to verses 1..8; without one it is Greek and
// limited to 9..11. So "3068" finds only verse 11, although the number sits in verses 2 and 8 too.
// A number with no occurrence in its testament is still kSearchOk, while a number the index does
// not hold is kSearchNotFound.
TEST_F(SearchTest, StrongsNumbersKeepToTheirTestament) {
    struct Case {
        const char* query;
        V verses;
        int code;
    } cases[] = {
        {"03068", {2, 8}, kSearchOk},  // Hebrew: the Old Testament only
        {"3068", {11}, kSearchOk},     // Greek: the New Testament only
        {"0430", {1}, kSearchOk},          {"430", {}, kSearchOk},
        {"2316", {9}, kSearchOk},          {"2316*", {9}, kSearchOk},
        {"6000", {}, kSearchOk},        // above 5999: Hebrew
        {"2717", {}, kSearchNotFound},  // not a Greek number
        {"3250", {}, kSearchNotFound},     {"8854", {}, kSearchNotFound},
        {"99999", {}, kSearchNotFound},    {"99999999999999", {}, kSearchNotFound},
        {"03068 & faith", {2}, kSearchOk}, {"2316 | 5547", {9}, kSearchOk},
    };
    for (const Case& c : cases) {
        int code = -1;
        EXPECT_EQ(Find(c.query, false, &code), c.verses) << c.query;
        EXPECT_EQ(code, c.code) << c.query;
    }
    // strongsSearch follows the latest query: it is set by a number and cleared by a plain word.
    Find("03068");
    EXPECT_TRUE(search_->state().strongsSearch);
    Find("faith");
    EXPECT_FALSE(search_->state().strongsSearch);
}

// This version has no <S...> numbers, so digit strings are ordinary dictionary words and the
// zero-prefixed form is not found.
TEST_F(SearchTest, DigitsAreWordsInVersionsWithoutStrongsNumbers) {
    Open({"Gen 1:1 In 1611 the text", "Gen 1:2 and 2717 more"});
    EXPECT_EQ(Find("1611"), (V{1}));
    EXPECT_EQ(Find("2717"), (V{2}));
    EXPECT_EQ(Code("0430"), kSearchNotFound);
}

// Marked verifies one verse and collects the words that the decoded line wraps in "\_" markers. A
// wildcard marks only the words present in that verse, and a verse that fails verification
// (non-zero) marks nothing.
TEST_F(SearchTest, VerificationMarksTheMatchedWords) {
    using S = std::vector<std::string>;
    Find("faith works");
    EXPECT_EQ(Marked(4), (S{"Faith", "works", "works"}));
    Find("love*");
    EXPECT_EQ(Marked(3), (S{"Love", "loveth"}));
    Find("*eth");
    EXPECT_EQ(Marked(3), (S{"worketh", "loveth"}));  // not the words between in the dictionary
    Find("the morning", true);
    EXPECT_EQ(Marked(5), (S{"the", "morning"}));
    EXPECT_NE(search_->VerifyVerse(1), 0);
    EXPECT_EQ(Marked(1), S{});
    Find("the ... morning", true);
    EXPECT_EQ(Marked(5), (S{"the", "the", "morning"}));
    Find("faith | works");
    // With "faith | works", verse 8 holds only "Works", so only that word is marked.
    EXPECT_EQ(Marked(8), (S{"Works"}));
    Find("LORD");
    EXPECT_EQ(Marked(2), (S{"LORD"}));
}

// Strong's matching is checked against the verse text. VerifyVerse returns 0 for verse 8 while
// StrongsOption is 0, and only "LORD" is marked.
TEST_F(SearchTest, StrongsMatchesNeedTheNumbersInTheText) {
    using S = std::vector<std::string>;
    Find("03068");
    // Shown without Strong's numbers the verse still verifies, the word that
    // carries the number marked; shown with them, the word and the number.
    EXPECT_EQ(search_->VerifyVerse(8), 0);
    EXPECT_EQ(Marked(8), S{"LORD"});
    EXPECT_EQ(IndexAccess(*engine_).StrongsOption(), 0);
    Find("2316");
    EXPECT_EQ(Marked(9), S{"God"});
    Find("03068 | faith");
    EXPECT_EQ(Marked(2), (S{"LORD", "faith"}));
    // The version is reopened with the flags shown, and the expectations that follow show the
    // number "<03068>" now marked as well as the word that carries it.
    ASSERT_GE(UseBuiltVersion(*engine_, dir_, 1, false, false, true), 0);
    Find("03068");
    EXPECT_EQ(Marked(8), (S{"LORD", "<03068>"}));
    Find("03068 | faith");
    EXPECT_EQ(Marked(2), (S{"LORD", "<03068>", "faith"}));
}

// SetSearchRange takes a keyword from the given list, or an abbreviation of one ("A", "O"), or a
// reference range. The cases expect "new", "alls" and an unknown book to be rejected. A book name
// alone covers that whole book: "exod" gives verses 6..8.
TEST_F(SearchTest, SearchRangeByKeywordOrRange) {
    struct Case {
        const char* range;
        bool ok;
        int first, last;
    } cases[] = {
        {"all", true, 1, 11},  {"A", true, 1, 11},        {"ot", true, 1, 8},
        {"O", true, 1, 8},     {"nt", true, 9, 11},       {"new", false, 0, 0},
        {"exod", true, 6, 8},  {"gen 1:2-4", true, 2, 4}, {"zz 1:1", false, 0, 0},
        {"alls", false, 0, 0},
    };
    for (const Case& c : cases) {
        SearchRange r = search_->SetSearchRange(c.range, "ALL OT NT");
        EXPECT_EQ(r.ok, c.ok) << c.range;
        if (c.ok) {
            EXPECT_EQ(r.first, c.first) << c.range;
            EXPECT_EQ(r.last, c.last) << c.range;
        }
    }
    // The keywords come from the second argument, so "at" selects the second keyword's range, the
    // Old Testament, here.
    ASSERT_TRUE(search_->SetSearchRange("at", "ALLES AT NT").ok);  // the message's own words
    EXPECT_EQ(search_->state().rangeFirst, 1);
    EXPECT_EQ(search_->state().rangeLast, 8);
    // The range stays in force for every later Find until it is set again: Gen 1:3 to Exod 1:2 is
    // verses 3..7, so faith gives 4 and 6, and "03068" (verses 2 and 8) finds nothing.
    ASSERT_TRUE(search_->SetSearchRange("gen 1:3-exod 1:2", "ALL OT NT").ok);
    EXPECT_EQ(Find("faith"), (V{4, 6}));
    EXPECT_EQ(Find("faith | works"), (V{4, 6}));
    EXPECT_EQ(Find("03068"), V{});
    ASSERT_TRUE(search_->SetSearchRange("NT", "ALL OT NT").ok);
    EXPECT_EQ(Find("faith"), (V{9}));
    ASSERT_TRUE(search_->SetSearchRange("all").ok);  // the default keywords
    EXPECT_EQ(Find("faith"), (V{2, 4, 6, 9}));
}

// The directive "@textkind 4" makes a version whose text has brackets and joiners. The query's
// brackets and joiners turn into blanks before lookup, so "(good) news:" searches for good and
// news.
TEST_F(SearchTest, QueriesOfVersionsWithBracketedText) {
    Open({"Gen 1:1 The (good) news: go-ahead [now]."}, {"@textkind 4"});
    // Brackets and joiners in the query become blanks.
    EXPECT_EQ(Find("(good) news:"), (V{1}));
    EXPECT_EQ(Find("[now]"), (V{1}));
}

}  // namespace
}  // namespace velmora::testing
