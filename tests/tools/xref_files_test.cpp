// The word index files the compiler writes: occurrence lists of every word
// and Strong's number, the dictionary's order, the header's tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/dictionary_reader.h"
#include "engine/engine.h"
#include "engine/verse_decoder.h"
#include "engine/xref_layout.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora {
namespace {

using testing::BuildVersion;
using testing::SourceWithBooks;
using testing::TempDir;
using testing::TestPlatform;

// Decodes a whole byte list with DecodeOccurrenceList, using maxVerse as the highest verse allowed
// and 31102 as the fourth argument. The TooLong check shows that argument caps the number of
// entries. The result code is stored only when result is given.
std::vector<int16_t> Decode(const std::vector<uint8_t>& bytes, int maxVerse = 31102,
                            int* result = nullptr) {
    std::vector<int16_t> v;
    int r = DecodeOccurrenceList(bytes.data(), bytes.size(), maxVerse, 31102, v);
    if (result) *result = r;
    return v;
}

TEST(OccurrenceListTest, CompressedListFromTheWordIndexExample) {
    EXPECT_EQ(Decode({0x85, 0x02, 0x03}), std::vector<int16_t>({261, 264}));
}

TEST(OccurrenceListTest, RawListIsTakenVerbatim) {
    EXPECT_EQ(Decode({0x05, 0x00, 0x10, 0x27, 0x7E, 0x79}),
              std::vector<int16_t>({5, 10000, 31102}));
    EXPECT_EQ(Decode({0x05, 0x00, 0x10}), std::vector<int16_t>({5}));  // an odd byte is left over
}

// One encoder case: verse numbers, ascending in every row, and the exact bytes expected for them.
struct EncodeCase {
    const char* name;
    std::vector<int> verses;
    std::vector<uint8_t> bytes;
};

// Rows cover both the compressed and the raw form. An empty verse list encodes to no bytes at all.
const EncodeCase kEncodeCases[] = {
    {"Empty", {}, {}},
    {"DenseIsCompressed", {1, 2, 3, 4}, {0x81, 0x00, 0x01, 0x01, 0x01}},
    {"SparseIsRaw", {1, 1000}, {0x01, 0x00, 0xE8, 0x03}},
    {"SingleVerseRaw", {100}, {0x64, 0x00}},
    // A raw list would open with a byte that reads as compressed.
    {"SingleVerseWithBitSeven", {200}, {0xC8, 0x01}},
    {"BigGapsGoAbsolute", {5, 6, 300, 301}, {0x85, 0x00, 0x01, 0xAC, 0x02, 0x01}},
};

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

// The encoded bytes must match exactly, and decoding them must give the same verse list back.
TEST_P(EncodeTest, ShorterFormAndDecodesBack) {
    const EncodeCase& c = GetParam();
    std::vector<uint8_t> bytes = EncodeOccurrenceList(c.verses);
    EXPECT_EQ(bytes, c.bytes);
    std::vector<int16_t> back = Decode(bytes);
    EXPECT_EQ(std::vector<int>(back.begin(), back.end()), c.verses);
}

INSTANTIATE_TEST_SUITE_P(Lists, EncodeTest, ::testing::ValuesIn(kEncodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OccurrenceListTest, BadVersesStopTheList) {
    int r = 0;
    // Verse numbers above the limit of 100 end the list. The two verses before the bad one are
    // kept, and the result is kListBadVerse.
    EXPECT_EQ(Decode({0x85, 0x00, 0x01, 0x7F}, 100, &r), std::vector<int16_t>({5, 6}));
    EXPECT_EQ(r, kListBadVerse);
    EXPECT_EQ(Decode({0x80, 0x00}, 100, &r), std::vector<int16_t>({}));  // verse 0
    EXPECT_EQ(r, kListBadVerse);
    EXPECT_EQ(Decode({0x85}, 100, &r), std::vector<int16_t>({5}));  // cut short: high byte 0
    // A list cut short still reports kListOk.
    EXPECT_EQ(r, kListOk);
    std::vector<int16_t> v;
    // With 3 as the fourth argument, the five-byte list holds more entries than allowed. Decoding
    // stops at three and reports kListTooLong.
    EXPECT_EQ(DecodeOccurrenceList(std::vector<uint8_t>{0x81, 0x00, 1, 1, 1}.data(), 5, 100, 3, v),
              kListTooLong);
    EXPECT_EQ(v.size(), 3u);
}

class IndexFilesTest : public ::testing::Test {
  protected:
    TestPlatform tp;
    TempDir tmp;
    Engine engine{tp.platform};
    std::string dir;

    // Builds into a new bibleN directory, registers it, and shows it in a display slot with
    // variants off and Strong's numbers on. This puts Strong's tokens into the decoded verses.
    void Open(const std::string& source, const CompileOptions& options = {}) {
        dir = BuildVersion(tp.platform, tmp.File("bible" + std::to_string(++builds_)), source,
                           options);
        ASSERT_FALSE(dir.empty());
        const int version = engine.registry().Register(dir);
        ASSERT_EQ(engine.SetVOpt(engine.registry().AddDisplaySlot(version, 1), false, false, true),
                  kUseOk);
    }
    // Returns length bytes starting at offset in the version's xref.dat, which is read whole from
    // the temporary directory.
    std::vector<uint8_t> XrefBytes(uint32_t offset, uint32_t length) {
        std::string all = tmp.Read(dir.substr(tmp.path().size() + 1) + "xref.dat");
        EXPECT_LE(static_cast<size_t>(offset) + length, all.size());
        return std::vector<uint8_t>(all.begin() + offset, all.begin() + offset + length);
    }
    // Every token of every verse, in any reading and sub-text.
    std::map<uint16_t, std::set<int>> TokensByVerse() {
        std::map<uint16_t, std::set<int>> seen;
        // Runs all four values of variantOptions, with subText set to 7, so tokens from every
        // reading are collected.
        for (int options = 0; options < 4; ++options) {
            engine.ctx().variantOptions = static_cast<uint8_t>(options);
            engine.ctx().subText = 7;
            for (int v = 1; v <= engine.header().verseCount(); ++v) {
                GETEXT(engine, static_cast<int16_t>(v));
                const VerseBuffer& b = engine.decoder().verse;
                // Records each verse a token appears in, merged across all four passes.
                for (int i = 0; i < b.count; ++i) seen[b.tokens[i]].insert(v);
            }
        }
        return seen;
    }
    // Reads dictionary entries 0 to extraWordTokens - 1 in stored order and collects the text of
    // each word.
    std::vector<std::string> Dictionary() {
        std::vector<std::string> words;
        for (int w = 0; w < engine.ctx().extraWordTokens; ++w) {
            ReadWord(engine, w);
            words.push_back(engine.ctx().currentToken);
        }
        return words;
    }

  private:
    int builds_ = 0;
};

// Verses that mix Strong's numbers, a variant, a footnote, <sep> parts and one word written in
// several cases.
const char* const kVerses[] = {
    "Gen 1:1 In the beginning <S7225> God <S430> created the heaven and the earth.",
    "Gen 1:2 And the LORD God said, <var>Let<|>let</var> there be light. The Lord's day.",
    "Gen 1:3 and the earth <fn>Or, land</fn> brought forth GRASS <sep> second <sep> third",
    "Matt 1:1 The book of Jesus <S2424> Christ <S5547>, the son of God <S2316>.",
};

TEST_F(IndexFilesTest, EveryTokenListsTheVersesItOccursIn) {
    // Each layout rebuilds the same text into a new directory, and the same checks must hold for
    // it.
    for (DictionaryLayout layout :
         {DictionaryLayout::Front, DictionaryLayout::Plain, DictionaryLayout::Flat}) {
        CompileOptions o;
        o.layout = layout;
        Open(SourceWithBooks(std::vector<std::string>(std::begin(kVerses), std::end(kVerses))), o);
        std::map<uint16_t, std::set<int>> expected = TokensByVerse();
        const int words = engine.ctx().extraWordTokens;
        // Keeps an almost empty dictionary from making the loop below prove nothing.
        ASSERT_GT(words, 10);
        for (int w = 0; w < words; ++w) {
            ReadWord(engine, w);
            const WordEntry e = engine.decoder().word;
            int r = -1;
            std::vector<int16_t> list = Decode(XrefBytes(e.occurrenceOffset, e.occurrenceLength),
                                               engine.header().verseCount(), &r);
            EXPECT_EQ(r, kListOk);
            // Dictionary entry w appears in the decoded verses as token 257 + w.
            const std::set<int>& want = expected[static_cast<uint16_t>(257 + w)];
            EXPECT_EQ(std::set<int>(list.begin(), list.end()), want) << engine.ctx().currentToken;
            // Comparing sizes also catches a verse listed twice, which the set comparison would
            // hide.
            EXPECT_EQ(list.size(), want.size());
        }
        const int first = engine.header().firstStrongs();
        // Strong's tokens follow straight after the dictionary: number n is token firstStrongs +
        // n.
        EXPECT_EQ(first, 257 + words);
        // 0 and 8853 do not occur in the verses, so their lists must be empty. 8853 is the highest
        // number with a location, and 8854 has none.
        for (int n : {0, 430, 2316, 2424, 5547, 7225, 8853}) {
            IndexEntry where;
            ASSERT_TRUE(ReadStrongsListLocation(engine, n, where));
            std::vector<int16_t> list = Decode(XrefBytes(where.offset, where.length));
            const std::set<int>& want = expected[static_cast<uint16_t>(first + n)];
            EXPECT_EQ(std::set<int>(list.begin(), list.end()), want) << n;
        }
        IndexEntry none;
        EXPECT_FALSE(ReadStrongsListLocation(engine, 8854, none));
    }
}

TEST_F(IndexFilesTest, DictionaryIsSortedInTheNormalisedForm) {
    Open(SourceWithBooks(std::vector<std::string>(std::begin(kVerses), std::end(kVerses))));
    std::vector<std::string> words = Dictionary();
    // The stored forms are in plain string order.
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    auto has = [&](const char* w) { return std::count(words.begin(), words.end(), w) == 1; };
    // "the", "The" and "and", "And" are one word each; LORD stays apart from Lord's.
    EXPECT_TRUE(has("The"));
    EXPECT_TRUE(has("And"));
    EXPECT_TRUE(has("LORD"));
    EXPECT_TRUE(has("Lord's"));
    EXPECT_TRUE(has("Grass"));
    EXPECT_TRUE(has("Let"));
    // Folded words are stored with a leading capital, as GRASS becomes Grass, so lower-case "the"
    // never appears.
    EXPECT_EQ(std::count(words.begin(), words.end(), "the"), 0);
    // Punctuation that did not fit the header's small tokens sorts first: here none.
    EXPECT_NE(words.front()[0], ' ');
}

TEST_F(IndexFilesTest, FoldedLordSharesTheWordLord) {
    // @lordgod folded puts LORD, Lord and GOD into the ordinary words.
    Open(SourceWithBooks({"Gen 1:1 the LORD and the Lord and GOD"}, {"@lordgod folded"}));
    std::vector<std::string> words = Dictionary();
    // Only four entries remain, yet the decoded line keeps every original spelling.
    EXPECT_EQ(words, std::vector<std::string>({"And", "God", "Lord", "The"}));
    EXPECT_EQ(testing::DecodedLine(engine, 1), "the LORD and the Lord and GOD||");
}

TEST_F(IndexFilesTest, CaseSensitiveLayoutsKeepEveryForm) {
    CompileOptions o;
    o.layout = DictionaryLayout::Plain;
    Open(SourceWithBooks({"Gen 1:1 the The THE"}), o);
    // The Plain layout keeps every case form, and byte order puts capitals first: THE, The, the.
    EXPECT_EQ(Dictionary(), std::vector<std::string>({"THE", "The", "the"}));
    EXPECT_EQ(engine.header().caseRule(), 1);
}

TEST_F(IndexFilesTest, PunctuationBeyondTheHeaderGoesIntoTheDictionary) {
    std::string verse = "Gen 1:1";
    // 130 words, each "w" followed by i % 9 + 1 dots and i / 9 + 1 commas, so word 10 is "w..,,".
    // Each (i % 9, i / 9) pair is unique, so every word ends in a different punctuation run.
    for (int i = 0; i < 130; ++i)
        verse += " w" + std::string(static_cast<size_t>(i % 9 + 1), '.') +
                 std::string(static_cast<size_t>(i / 9 + 1), ',');
    Open(SourceWithBooks({verse}));
    std::vector<std::string> words = Dictionary();
    EXPECT_EQ(words.front().substr(0, 2), "  ");  // joiners sort before every word
    // All 130 words share the word w, stored as W, which sorts after the punctuation entries.
    EXPECT_EQ(words.back(), "W");
}

}  // namespace
}  // namespace velmora
