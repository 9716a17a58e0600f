#include "engine/plain_verses.h"

#include <gtest/gtest.h>

#include "platform/path_util.h"
#include "search/lazy_elimination.h"
#include "tests/search/search_fixture.h"

namespace velmora::testing {
namespace {

TEST(PlainVerses, MarkersOfEachTextKindMakeAVerseNotPlain) {
    struct Case {
        std::vector<uint16_t> tokens;
        int kind;
        bool plain;
    } cases[] = {
        {{300, 5, 301}, 0, true},
        {{}, 1, true},
        {{300, 0, 301, 0, 302, 0}, 1, false},  // a first-kind variant
        {{300, 3, 301}, 0, false},             // a sub-text separator
        {{300, 4, 301}, 1, true},              // token 4 is a small word here
        {{300, 4, 301}, 2, false},             // and a marker of kind 2
        {{300, 4, 301}, 4, false},             // and of the two-state kinds
        {{300, 0, 301, 0}, 5, false},
        {{300, 1430, 301, 3298}, 0, true},     // Strong's numbers (the first is 1000)
        {{300, 1430, 1000, 301}, 0, false},    // one followed by the number 0
        {{300, 1000, 301}, 0, true},           // the number 0 alone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPlainVerse(c.tokens, c.kind, 1000), c.plain)
            << "kind " << c.kind << ", " << c.tokens.size() << " tokens";
    }
    // Without Strong's numbers those tokens are words.
    EXPECT_TRUE(IsPlainVerse(std::vector<uint16_t>{300, 1430, 1000, 301}, 0, 0));
}

TEST(PlainVerses, UnsureWordsAreThoseAnOptionOrSubTextMayHide) {
    // Tokens: 300.. words, 0 the first-kind marker, 3 the separator, 4 the
    // second-kind marker of the two-state kinds; Strong's numbers from 1000.
    struct Case {
        const char* what;
        std::vector<uint16_t> tokens;
        int kind;
        std::vector<uint16_t> unsure;
    } cases[] = {
        {"a footnote", {300, 301, 0, 302, 300, 0}, 1, {302}},
        {"a variant: either reading", {300, 0, 301, 0, 302, 0, 303}, 1, {301, 302}},
        {"the word also stands outside", {300, 0, 0, 300, 0, 302}, 1, {}},
        {"sub-texts", {300, 3, 301, 3, 302, 300}, 0, {301, 302}},
        {"second kind", {300, 4, 301, 4, 302, 4, 303}, 5, {301, 302}},
        {"first kind, two-state", {300, 0, 301, 0, 302}, 5, {301}},
        {"Strong's numbers are not words", {300, 1430, 0, 1431, 0}, 1, {}},
        {"nothing hidden", {300, 5, 301}, 1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnsureWords(c.tokens, c.kind, 5, 1000), c.unsure) << c.what;
    }
}

TEST(PlainVerses, FileIsTakenOnlyForTheFilesItDescribes) {
    const std::vector<bool> plain = {true, false, true, true, false, false, false, false, true};
    std::vector<std::vector<uint16_t>> unsure(plain.size());
    unsure[1] = {300, 310, 320};  // verse 2
    unsure[4] = {};               // verses 5 and 6: not plain, but every word sure
    unsure[6] = {400};
    unsure[7] = {500};
    unsure.resize(7);  // verse 8 is left without a list
    const std::vector<uint8_t> file = EncodePlainVerses(1234, 99, plain, unsure);
    PlainVerses p;
    ASSERT_TRUE(p.Load(file, 1234, 99, 9));
    for (int v = 1; v <= 9; ++v) EXPECT_EQ(p.Has(v), plain[static_cast<size_t>(v - 1)]) << v;
    EXPECT_FALSE(p.Has(0));
    EXPECT_FALSE(p.Has(10));
    EXPECT_FALSE(p.Has(-1));
    EXPECT_FALSE(p.Has(100000));
    struct Query {
        int verse;
        uint16_t first, last;
        bool unsure;
    } queries[] = {
        {1, 300, 300, false}, {2, 300, 300, true},  {2, 301, 309, false}, {2, 305, 310, true},
        {2, 321, 400, false}, {2, 250, 299, false}, {5, 300, 900, false}, {6, 300, 300, false},
        {7, 400, 400, true},  {7, 401, 401, false}, {8, 500, 500, true},  {8, 300, 300, true},
        {12, 300, 300, true},
    };
    for (const Query& q : queries) {
        EXPECT_EQ(p.Unsure(q.verse, q.first, q.last), q.unsure)
            << "verse " << q.verse << " " << q.first << ".." << q.last;
    }

    struct Bad {
        const char* what;
        std::vector<uint8_t> bytes;
        int64_t text, index;
        int verses;
    } bad[] = {
        {"text.dat of another size", file, 1235, 99, 9},
        {"textndx.dat of another size", file, 1234, 98, 9},
        {"another verse count", file, 1234, 99, 10},
        {"entries cut short", std::vector<uint8_t>(file.begin(), file.begin() + 20), 1234, 99, 9},
        {"header only", std::vector<uint8_t>(file.begin(), file.begin() + 10), 1234, 99, 9},
        {"empty", {}, 1234, 99, 9},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(p.Load(b.bytes, b.text, b.index, b.verses)) << b.what;
        EXPECT_FALSE(p.Has(1)) << b.what;
        EXPECT_TRUE(p.Unsure(2, 301, 301)) << b.what;
    }
    std::vector<uint8_t> wrongMagic = file;
    wrongMagic[0] = 'X';
    EXPECT_FALSE(p.Load(wrongMagic, 1234, 99, 9));
    // Lists cut off, or pointing past the end: their verses are unsure.
    ASSERT_TRUE(p.Load(std::vector<uint8_t>(file.begin(), file.end() - 3), 1234, 99, 9));
    EXPECT_TRUE(p.Unsure(8, 300, 300));
    EXPECT_TRUE(p.Unsure(7, 401, 401));
    EXPECT_FALSE(p.Unsure(2, 301, 301));
}

// The Strong's number 2617 stands in verses 1, 3 and 7 and, followed by
// the number 0 (which takes it back), in verse 5.
std::vector<std::string> FootnotedVerses() {
    return {
        "Gen 1:1 In the beginning was grace <S2617> and peace.",
        "Gen 1:2 Peace be with you.<fn>Or, grace be with you.</fn>",
        "Gen 1:3 Grace <S2617> and peace from the Father.",
        "Gen 1:4 The <var>first<|>former</var> grace of peace.",
        "Gen 1:5 Faith and works and grace <S2617> <S0>.",
        "Exod 1:1 Works without grace<sep>peace without works<sep>faith alone",
        "Matt 1:1 Grace <S2617> to you, and works of peace.",
    };
}

class IndexDecides : public SearchFixture {
  protected:
    // What the count path (lazy elimination, group verification) finds.
    std::vector<int> Count(const std::string& query, bool phrase = false) {
        std::vector<int16_t> saved;
        const int r =
            phrase ? search_->PhraseSearch(query, saved) : search_->WordSearch(query, saved);
        if (r != kSearchOk) return {-r};
        if (search_->state().verifyNow) {
            int upTo = 1;
            EXPECT_EQ(EliminateUpTo(*search_, saved.data(), upTo, saved[0]), kSearchOk);
        }
        return std::vector<int>(saved.begin() + 1, saved.begin() + 1 + saved[0]);
    }
    void Reopen(int subText = 1, bool footnotes = false) {
        engine_ = std::make_unique<Engine>(tp_.platform);
        ASSERT_GE(UseBuiltVersion(*engine_, dir_, subText, footnotes), 0);
        search_ = std::make_unique<SearchEngine>(IndexAccess(*engine_), *workspace_);
    }
};

TEST_F(IndexDecides, CountsAgreeWithVerifyingEveryVerse) {
    Open(FootnotedVerses());
    ASSERT_TRUE(tp_.platform.fs.Exists(JoinPath(dir_, "plainvrs.dat")));
    const std::vector<std::pair<std::string, bool>> queries = {
        {"grace", false},          {"gra*", false},          {"grace peace", false},
        {"grace & works", false},  {"grace | faith", false}, {"grace ~ works", false},
        {"grace @1 peace", false}, {"*race", false},         {"grace be", true},
        {"peace", false},          {"former", false},        {"first", false},
        {"02617", false},          {"02617 & works", false}, {"2617", false},
        {"alone", false},          {"faith", false},         {"without peace", false},
        {"* alone", false},        {"or", false},            {"be", false},
        {"gr* be", false},         {"alone | grace", false},
    };
    struct Options {
        int subText;
        bool footnotes;
    };
    const Options options[] = {{1, false}, {2, false}, {4, false}, {1, true}, {2, true}};
    // What verifying every verse for display finds, under each display's options.
    std::vector<std::vector<std::vector<int>>> shown;
    for (const Options& o : options) {
        Reopen(o.subText, o.footnotes);
        shown.emplace_back();
        for (const auto& [q, phrase] : queries) shown.back().push_back(Find(q, phrase));
    }
    // The footnote and the variant hidden: verse 2 is not a "grace" verse.
    EXPECT_EQ(shown[0][0], (std::vector<int>{1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(shown[3][0], (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(shown[0][10], (std::vector<int>{}));
    EXPECT_EQ(shown[0][11], (std::vector<int>{4}));
    // The Hebrew number in the Old Testament (not where 0 follows it), the
    // Greek one in the New.
    EXPECT_EQ(shown[0][12], (std::vector<int>{1, 3}));
    EXPECT_EQ(shown[0][14], (std::vector<int>{7}));
    // Each sub-text of verse 6 by itself.
    EXPECT_EQ(shown[0][15], (std::vector<int>{}));
    EXPECT_EQ(shown[2][15], (std::vector<int>{6}));
    // "alone" is verified away and its descriptor's place taken by "grace":
    // what was learnt of the first must not stand for the second.
    EXPECT_EQ(shown[0][22], (std::vector<int>{1, 3, 4, 5, 6, 7}));

    // Counting takes plain verses on the index's word and reads the others
    // only up to their first match; without the file it reads every verse.
    for (bool withFile : {true, false}) {
        if (!withFile) {
            ASSERT_TRUE(tp_.platform.fs.Remove(JoinPath(dir_, "plainvrs.dat")));
        }
        for (size_t i = 0; i < std::size(options); ++i) {
            Reopen(options[i].subText, options[i].footnotes);
            for (size_t q = 0; q < queries.size(); ++q) {
                EXPECT_EQ(Count(queries[q].first, queries[q].second), shown[i][q])
                    << queries[q].first << (withFile ? " with" : " without")
                    << " the file, sub-text " << options[i].subText
                    << (options[i].footnotes ? ", footnotes" : "");
            }
        }
    }
}

TEST_F(IndexDecides, TheFileIsBelievedOnlyWhenItMatchesTheText) {
    Open(FootnotedVerses());
    // A file that claims every verse plain: verse 2 is then taken on the
    // index's word alone, which shows the file is read...
    const std::vector<bool> all(7, true);
    const std::vector<std::vector<uint16_t>> none;
    auto write = [&](const std::vector<uint8_t>& bytes) {
        auto f = tp_.platform.fs.Open(JoinPath(dir_, "plainvrs.dat"), OpenMode::Write);
        ASSERT_TRUE(f);
        f->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
        f->Close();
        Reopen();
    };
    write(EncodePlainVerses(
        static_cast<uint32_t>(tp_.platform.fs.FileSize(JoinPath(dir_, "text.dat"))),
        static_cast<uint32_t>(tp_.platform.fs.FileSize(JoinPath(dir_, "textndx.dat"))), all,
        none));
    EXPECT_EQ(Count("grace"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // ...and so are its lists: no verse plain, but no word unsure either...
    write(EncodePlainVerses(
        static_cast<uint32_t>(tp_.platform.fs.FileSize(JoinPath(dir_, "text.dat"))),
        static_cast<uint32_t>(tp_.platform.fs.FileSize(JoinPath(dir_, "textndx.dat"))),
        std::vector<bool>(7, false), std::vector<std::vector<uint16_t>>(7)));
    EXPECT_EQ(Count("grace"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // ...and one written for another text.dat is not.
    write(EncodePlainVerses(1, 1, all, none));
    EXPECT_EQ(Count("grace"), (std::vector<int>{1, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace velmora::testing
