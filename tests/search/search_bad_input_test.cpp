/*
 * Feeds the search engine hostile input and checks that it ends with a defined code and, on
 * failure, a workspace reset to its starting fill. The inputs are overlong or oddly formed
 * queries, damaged occurrence lists, dictionary blocks or verse text, randomly built queries, and
 * randomly disturbed saved forms. A second fixture builds a large version once per suite, so that
 * occurrence lists and descriptors can exhaust the workspace; it checks which code each overflow
 * gives and that the workspace is refilled afterwards. It also checks that a workspace constructed
 * unfilled gives the same results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "engine/fatal.h"

#include "search/word_index.h"
#include "tests/search/search_fixture.h"

namespace velmora::testing {
namespace {

using V = std::vector<int>;

class BadInput : public SearchFixture {
  protected:
    void SetUp() override { Open(SearchBibleVerses()); }

    // The workspace as a reset leaves it.
    void ExpectReset() {
        const SearchState& s = search_->state();
        EXPECT_EQ(s.descriptorCount, 0);
        EXPECT_EQ(s.freeCounter, 31102);
        EXPECT_EQ(s.chainHead, 0);
        EXPECT_FALSE(s.verifyNow);
        EXPECT_EQ(workspace_->words[0], -1);
        for (int i : {1, 2, 100, 31094, 31101, 31102}) {
            EXPECT_EQ(workspace_->words[static_cast<size_t>(i)], 0x7F7F) << i;
        }
    }
};

TEST_F(BadInput, LongQueriesAreCutTo255Characters) {
    std::string query;
    while (query.size() + 6 <= 255) query += "faith ";
    // Forty-two copies of "faith " make 252 characters, and three spaces pad the query to 255.
    query.resize(255, ' ');
    EXPECT_EQ(Find(query), (V{2, 4, 6, 9}));
    EXPECT_EQ(search_->state().queryText.size(), 255u);
    // As a phrase, the repeated word never appears in the text, so nothing is found.
    EXPECT_EQ(Find(query, true), V{});  // faith faith ... is not in the text
    // Beyond 255 characters the query is cut, here inside a word.
    query.resize(252);
    while (query.size() < 300) query += "faith ";
    EXPECT_EQ(Code(query), kSearchNotFound);
    EXPECT_EQ(search_->currentTerm(), "fai");

    const std::string word(255, 'q');
    EXPECT_EQ(Code(word), kSearchNotFound);
    EXPECT_EQ(search_->currentTerm().size(), 255u);
    ExpectReset();
    // A 400-character word is cut to 255 before it is looked up.
    EXPECT_EQ(Code(std::string(400, 'q')), kSearchNotFound);
    EXPECT_EQ(search_->currentTerm().size(), 255u);
    EXPECT_EQ(Code(std::string(255, '*')), kSearchOk);
    // The 254 ampersands and the x together are exactly 255 characters, so nothing is cut.
    EXPECT_EQ(Code(std::string(254, '&') + "x"), kSearchOk);
}

TEST_F(BadInput, StarsAndOperatorsInOddPlaces) {
    struct Case {
        const char* query;
        int code;
        V verses;
    } cases[] = {
        {"**", kSearchOk, {}},  // any one word
        {"***", kSearchOk, {}},
        {"**love", kSearchOk, {3}},  // ending in love: Love
        {"*lo*ve", kSearchNotFound, {}},
        {"lo*ve", kSearchNotFound, {}},
        {"love**", kSearchNotFound, {}},
        {"*love**", kSearchOk, {2, 3, 4}},  // containing love
        {"faith * *", kSearchOk, {2, 4, 6, 9}},
        {"faith ...", kSearchOk, {2, 4, 6, 9}},
        {"... ...", kSearchOk, {}},
        {"&", kSearchOk, {}},
        {"@", kSearchOk, {}},
        {"@@@ ~~ ||", kSearchOk, {}},
        {"faith @1x2 works", kSearchOk, {4, 9}},
        {"faith @+2 works", kSearchOk, {2, 4, 6, 9}},
        {"faith @2147483648 works", kSearchOk, {4, 9}},
        {"faith @-2147483648 works", kSearchOk, {4}},
        {"faith 2717", kSearchNotFound, {}},
        {"08854", kSearchNotFound, {}},
        {"0", kSearchOk, {}},  // Hebrew 0: a number without verses
        {"00000000000000000000000000000000430", kSearchOk, {1}},
    };
    for (const Case& c : cases) {
        int code = -1;
        EXPECT_EQ(Find(c.query, false, &code), c.verses) << c.query;
        EXPECT_EQ(code, c.code) << c.query;
        // Whenever a query is not found, the workspace must be back in its reset state.
        if (code != kSearchOk) ExpectReset();
        // The same query is run again as a phrase, and it must give the same code.
        Find(c.query, true, &code);
        EXPECT_EQ(code, c.code) << c.query << " (phrase)";
    }
}

TEST_F(BadInput, ACorruptListEndsTheSearchWithCode2AndAResetWorkspace) {
    const ListLocation faith = ListOf("Faith");
    ASSERT_GE(faith.length, 2u);
    // Only the first entry of the Faith list is overwritten, so other words' lists stay readable.
    Patch("xref.dat", faith.offset, {0xFF, 0xFF});  // verse 32767 of 11
    EXPECT_EQ(Code("faith"), kSearchOverflow);
    ExpectReset();
    // The damaged list still ends the search when it comes after an operator.
    EXPECT_EQ(Code("works | faith"), kSearchOverflow);
    ExpectReset();
    // Wildcards that reach Faith read the same damaged list.
    EXPECT_EQ(Code("fai*"), kSearchOverflow);
    EXPECT_EQ(Code("*ith"), kSearchOverflow);
    // A later search of an undamaged word succeeds, so the failure leaves nothing behind.
    EXPECT_EQ(Find("works"), (V{4, 8, 10}));
    // A verse 0.
    Patch("xref.dat", faith.offset, {0x00, 0x00});
    EXPECT_EQ(Code("faith"), kSearchOverflow);
    ExpectReset();
}

TEST_F(BadInput, ACorruptDictionaryFailsWith999) {
    // Word texts that run past the end of tokens.dat.
    DamageEarlierDictionaryBlocks();
    // The failure is reported with the term being looked up, and a message is shown.
    EXPECT_EQ(Code("faith"), kSearchFailure);
    ExpectReset();
    EXPECT_EQ(search_->currentTerm(), "faith");
    EXPECT_EQ(Code("*ith"), kSearchFailure);
    EXPECT_FALSE(tp_.messages.shown.empty());
}

TEST_F(BadInput, AVerseThatCannotBeDecodedFailsVerificationWith999) {
    // This first phrase search runs before the text is damaged.
    Find("the morning", true);
    // Verse 5 begins with a two-byte token far beyond the dictionary.
    IndexEntry where;
    ASSERT_TRUE(engine_->ReadNdx(kSlotTextIndex, 5, false, where));
    std::vector<int16_t> saved;
    Patch("text.dat", where.offset, {0xFF, 0x7F});
    // A phrase with no operators defers verification, so the search itself still succeeds.
    ASSERT_EQ(search_->PhraseSearch("the morning", saved), kSearchOk);
    // The damage only shows when verse 5 is decoded to verify it.
    EXPECT_EQ(search_->VerifyVerse(5), kSearchFailure);
    // Verified at once (operators), the failure is the search's.
    EXPECT_EQ(Code("the morning | faith", true), kSearchFailure);
    ExpectReset();
}

// A version of 31200 verses: "a" in the first 31090, "b" in the other 110,
// "c" in all of them.
class FullWorkspace : public ::testing::Test {
  protected:
    // The 31200-verse version is built once for the whole suite and shared by its tests through
    // the static pointers, which TearDownTestSuite frees.
    static void SetUpTestSuite() {
        tmp_ = new TempDir;
        TestPlatform tp;
        std::vector<std::string> verses;
        for (int n = 1; n <= 31200; ++n) {
            verses.push_back("Gen 1:" + std::to_string(n) + (n <= 31090 ? " a c" : " b c"));
        }
        dir_ =
            new std::string(BuildVersion(tp.platform, tmp_->File("big"), SourceWithBooks(verses)));
    }
    static void TearDownTestSuite() {
        delete dir_;
        delete tmp_;
    }
    void SetUp() override {
        ASSERT_FALSE(dir_->empty());
        // Each test loads the shared built version into its own engine.
        ASSERT_GE(UseBuiltVersion(engine_, *dir_), 0);
    }
    int Search(const std::string& query, std::vector<int16_t>& saved) {
        return search_.WordSearch(query, saved);
    }
    // Words from..to of the workspace all hold the fill a reset leaves.
    bool Filled(int from, int to) const {
        return std::all_of(workspace_->words.begin() + from, workspace_->words.begin() + to + 1,
                           [](int16_t w) { return w == 0x7F7F; });
    }

    static TempDir* tmp_;
    static std::string* dir_;
    TestPlatform tp_;
    Engine engine_{tp_.platform};
    std::unique_ptr<SearchWorkspace> workspace_ = std::make_unique<SearchWorkspace>();
    // The engine reads the index through engine_ and works in *workspace_, so both must be
    // declared before it.
    SearchEngine search_{IndexAccess(engine_), *workspace_};
};

TempDir* FullWorkspace::tmp_ = nullptr;
std::string* FullWorkspace::dir_ = nullptr;

TEST_F(FullWorkspace, ListsUpToWhatTheWorkspaceHolds) {
    std::vector<int16_t> saved;
    ASSERT_EQ(Search("a", saved), kSearchOk);
    EXPECT_EQ(saved[0], 31090);
    // The last of the 31090 verses sits at index 31090.
    EXPECT_EQ(saved[31090], 31090);
    // The word after the verses holds 8 * 1 + 1 for a single descriptor.
    EXPECT_EQ(saved[31091], 9);  // one descriptor
    // More than 31102 entries in one occurrence list.
    EXPECT_EQ(Search("c", saved), kSearchOverflow);
    EXPECT_EQ(search_.state().descriptorCount, 0);
    EXPECT_TRUE(Filled(1, 31102));
    // The second word finds no room for its descriptor.
    EXPECT_EQ(Search("a b", saved), kSearchNoRoom);
    EXPECT_EQ(workspace_->words[0], -1);
    EXPECT_TRUE(Filled(1, 31102));
    // Nor does the group after an operator.
    EXPECT_EQ(Search("a | b", saved), kSearchNoRoom);
    EXPECT_TRUE(Filled(1, 31102));
    // A list that does not fit in the space left.
    EXPECT_EQ(Search("b | a", saved), kSearchOverflow);
    EXPECT_TRUE(Filled(1, 31102));
    EXPECT_EQ(Search("b ~ a", saved), kSearchOverflow);
    EXPECT_TRUE(Filled(1, 31102));
    // After all these failures, a search whose list fits still succeeds.
    ASSERT_EQ(Search("b", saved), kSearchOk);
    EXPECT_EQ(saved[0], 110);
}

TEST_F(FullWorkspace, AWorkspaceThatStartsUnfilledFindsTheSame) {
    // This workspace is constructed with false; the test shows it gives the same codes and saved
    // forms as the filled one.
    auto fresh = std::make_unique<SearchWorkspace>(false);
    SearchEngine other(IndexAccess(engine_), *fresh);
    for (const char* query : {"a", "c", "b", "a b", "b | a", "b ~ a", "a | b", "b & c"}) {
        std::vector<int16_t> expected;
        std::vector<int16_t> got;
        const int code = Search(query, expected);
        EXPECT_EQ(other.WordSearch(query, got), code) << query;
        if (code == kSearchOk) {
            EXPECT_EQ(got, expected) << query;
        }
    }
    // What a search wrote is filled again by the next one's reset.
    std::vector<int16_t> saved;
    ASSERT_EQ(other.WordSearch("b", saved), kSearchOk);
    // The overflow's reset must refill the words the previous "b" search wrote.
    EXPECT_EQ(other.WordSearch("c", saved), kSearchOverflow);
    EXPECT_TRUE(std::all_of(fresh->words.begin() + 1, fresh->words.begin() + 112,
                            [](int16_t w) { return w == 0x7F7F; }));
    EXPECT_EQ(fresh->words[31102], 0x7F7F);
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// Runs 3000 random word and phrase queries built from known pieces and occasional random bytes.
// The fixed seed makes every run the same.
TEST_F(BadInput, RandomQueriesAndSavedFormsStayInBounds) {
    const std::vector<std::string> pieces = {
        "faith", "works", "the",   "morning", "*",    "**",    "*eth",     "*eth*", "lo*", "#LORD",
        "03068", "3068",  "2717",  "99999",   "&",    "|",     "~",        "@",     "@2",  "@x",
        "@-1",   "...",   "a...b", "#",       "lord", "Zebra", "\xff\xfe", "[",     "'",   "0"};
    std::mt19937 random(2024);
    std::vector<int16_t> saved;
    int found = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string query;
        const int words = static_cast<int>(random() % 8);
        for (int w = 0; w < words; ++w) {
            // About one word in ten is one to six random bytes instead of a known piece.
            if (random() % 10 == 0) {
                for (int k = static_cast<int>(random() % 6); k >= 0; --k) {
                    query.push_back(static_cast<char>(random() % 256));
                }
            } else {
                query += pieces[random() % pieces.size()];
            }
            query.push_back(' ');
        }
        const bool phrase = random() % 2;
        const int r =
            phrase ? search_->PhraseSearch(query, saved) : search_->WordSearch(query, saved);
        // No assembled query may fail with any code other than found or not found.
        ASSERT_TRUE(r == kSearchOk || r == kSearchNotFound) << query << " gave " << r;
        if (r != kSearchOk) continue;
        found += saved[0] > 0;
        ASSERT_GE(saved.size(), 3u);
        const int n = saved[0];
        // The total length must be the count word, the verses, the descriptor-count word, and the
        // 8d + 1 words it counts.
        ASSERT_EQ(saved.size(), static_cast<size_t>(n) + 2 + saved[static_cast<size_t>(n) + 1]);
        for (int i = 1; i <= n; ++i) {
            ASSERT_GE(saved[static_cast<size_t>(i)], 1);
            // The fixture text has eleven verses, and the list must be strictly ascending within
            // them.
            ASSERT_LE(saved[static_cast<size_t>(i)], 11);
            if (i > 1) {
                ASSERT_GT(saved[static_cast<size_t>(i)], saved[static_cast<size_t>(i) - 1]);
            }
        }
        for (int v = 1; v <= 11; ++v) ASSERT_NE(search_->VerifyVerse(v), kSearchFailure);
        // The same form with its words disturbed reloads or is refused.
        std::vector<int16_t> changed = saved;
        // One random word of the form is overwritten with a random value.
        changed[random() % changed.size()] = static_cast<int16_t>(random());
        // A disturbed form may be refused, reloaded, or aborted by a chain check, and any of these
        // outcomes is accepted.
        try {
            if (search_->ReloadSearch(changed.data(), changed.size(), phrase)) {
                for (int v = 1; v <= 11; ++v) search_->VerifyVerse(v);
            }
        } catch (const OperationAbort&) {
        }
    }
    // This ensures that enough queries actually found verses for the checks above to mean
    // something.
    EXPECT_GT(found, 300);
}

}  // namespace
}  // namespace velmora::testing
