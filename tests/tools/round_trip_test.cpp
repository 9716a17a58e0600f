// Every verse of a compiled version decodes back to its source text, in every
// layout the compiler offers and under every display option.

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "engine/engine.h"
#include "engine/fatal.h"
#include "engine/font_map.h"
#include "engine/verse_decoder.h"
#include "engine/verse_text.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"
#include "tools/source_markup.h"
#include "tools/source_render.h"
#include "tools/source_tokens.h"
#include "tools/version_source.h"

namespace velmora {
namespace {

using testing::BuildVersion;
using testing::DecodedWords;
using testing::TempDir;
using testing::TestPlatform;

// A source that touches every feature of the text: case forms, punctuation
// runs, markers, Strong's numbers, sub-texts and first-kind variants.
std::string RichSource(bool secondKind) {
    // The header declares three books and marks Matthew as the first New Testament book, so Ps
    // verses still count as Old Testament.
    std::string s =
        "@name RICH\n@title Rich test\n@date 1611\n"
        "@book Gen | Genesis | Gen\n@book Ps | Psalms | Psa\n@book Matt | Matthew | Mat\n"
        "@nt Matt\n";
    s += "Gen 1:1 In the beginning <S7225> God <S430> created the heaven and the earth.\n";
    s += "Gen 1:2 And the earth was without form, and void; and darkness [was] upon the face of "
         "the deep. And the Spirit of God moved upon the face of the waters.\n";
    s += "Gen 1:3 THE LORD GOD said, Let there be light: and there was light. The Lord's day; "
         "the lord of LORDS and GODS, lords and Lords.\n";
    s += "Gen 1:4 well-pleasing, Beth-Lehem and Abel-mizraim -- (yea, \"quoted\") ... ! ?\n";
    s += "Gen 1:6 McDonald iPhone MacDONALD x y z\n";  // 1:5 is left out: an empty verse
    // Escapes, braces, the lt and gt markers and bracketed added words are mixed so every markup
    // form reaches the compiler.
    s += "Gen 1:7 \\@italic\\@ \\%under\\% \\-fixed\\+ a\\n b \\m {braces} <lt>angle<gt> "
         "[added words] [x]\n";
    s += "Gen 2:1 Thus the heavens <sep> Second sub-text here <sep> Third, and last.\n";
    s += "Gen 2:2 Word <S8674> and <S0001> (<S1> paren) <S2>, end.\n";
    // A 31-letter word and very long runs of one punctuation mark push token lengths to their
    // extremes.
    s += "Gen 2:3 "
         "supercalifragilisticexpialidoci "  // 31 letters
         "..................................................................... "
         "a!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!b c:::::::::::::::::::::::::::::::::::.\n";
    // The two kinds differ only in the variant tags; TokensOf tells them apart by looking for
    // "<alt>".
    if (secondKind) {
        s += "Ps 1:1 Blessed [is] the man <alt>that walketh<|>who walks</alt> not in the "
             "counsel<fn>Or, advice</fn>, nor standeth.\n";
        s += "Ps 1:2 But his delight <fn>(Heb. pleasure)</fn> [is] in the law <alt>(<|>[</alt>of "
             "the LORD<alt>)<|>]</alt>.\n";
    } else {
        s += "Ps 1:1 Blessed [is] the man <var>that walketh<|>who walks</var> not in the "
             "counsel<fn>Or, advice</fn>, nor standeth.\n";
        s += "Ps 1:2 But his delight <fn>(Heb. pleasure)</fn> [is] in the law <var>(<|>[</var>of "
             "the LORD<var>)<|>]</var>.\n";
    }
    s += "Ps 1:3 <fn>Heading</fn> And he shall be like a tree planted by the rivers of water.\n";
    s += "Matt 1:1 The book of the generation <S1078> of Jesus <S2424> Christ <S5547>, the son "
         "<S5207> of David <S1138>, <S5625> <S8853>.\n";
    s += "Matt 1:2 Abraham begat Isaac; and Isaac begat Jacob; and Jacob begat Judas.\n";
    // Many distinct punctuation runs: more joiners than the header holds.
    std::string many = "Matt 1:3";
    const char* marks = ".,;:!?-'\"()";
    // Each word takes three marks indexed by i % 11, (i / 11) % 11 and (i * 7) % 11; for example i
    // = 12 gives the run ",,'".
    for (int i = 0; i < 160; ++i) {
        many += " w";
        many += marks[i % 11];
        many += marks[(i / 11) % 11];
        many += marks[(i * 7) % 11];
    }
    s += many + "\n";
    // Enough distinct words for a full text option table.
    std::string words = "Matt 1:4";
    // Every third word, starting with w0, carries a trailing comma, giving w0, w1 w2 w3, and so
    // on.
    for (int i = 0; i < 1000; ++i) words += " w" + std::to_string(i) + (i % 3 ? "" : ",");
    s += words + "\n";
    // A verse with a reference but no text checks that empty verses decode to nothing.
    s += "Matt 1:5\n";
    return s;
}

// Holds the expected tokens of each source verse in order, plus the 1-based number of the first
// New Testament verse.
struct SourceVerseTokens {
    std::vector<std::vector<LogicalToken>> verses;
    int ntStart = 0;
};

SourceVerseTokens TokensOf(const std::string& source) {
    SourceVerseTokens out;
    VersionSource src;
    std::string error;
    EXPECT_TRUE(ParseVersionSource(source, src, error)) << error;
    CharTables tables;
    std::string font;
    tables.Reset();
    // Character tables come from the source's declared charset, so word splitting here matches
    // what the compiler uses.
    ApplyCharsetDefaults(static_cast<uint8_t>(src.charset), tables, font);
    WordCharacters wordChars(tables);
    // The tokenizer is told to treat variants as first kind unless the source uses <alt> tags.
    bool secondKind = source.find("<alt>") != std::string::npos;
    // The default is one past the last verse, so a source with no New Testament book counts every
    // verse as Old Testament.
    out.ntStart = static_cast<int>(src.verses.size()) + 1;
    for (size_t i = 0; i < src.verses.size(); ++i) {
        // Only the first verse of the NT book sets ntStart; in the random sources the Gen verses
        // are 1 to 6, so it becomes 7.
        if (src.verses[i].book == src.ntBook && out.ntStart > static_cast<int>(i) + 1) {
            out.ntStart = static_cast<int>(i) + 1;
        }
        std::vector<SourceItem> items;
        EXPECT_TRUE(ParseVerseMarkup(src.verses[i].text, true, items, error)) << error;
        std::vector<LogicalToken> tokens;
        EXPECT_TRUE(TokenizeVerse(items, wordChars, true, !secondKind, tokens, error)) << error;
        out.verses.push_back(tokens);
    }
    return out;
}

// Decodes every verse under every option and compares with the source.
void ExpectRoundTrip(Engine& engine, const std::string& dir, const std::string& source,
                     bool rtl = false) {
    SourceVerseTokens expected = TokensOf(source);
    // Register returns a negative number when the compiled directory cannot be loaded.
    const int version = engine.registry().Register(dir);
    ASSERT_GE(version, 0);
    // Each sub-text selection is checked against all eight option combinations.
    for (int subText : {1, 2, 4}) {
        const int slot = engine.registry().AddDisplaySlot(version, subText);
        for (int options = 0; options < 8; ++options) {
            // The three bits of options map to variant A, variant B and Strong's numbers; options
            // = 5 turns on A and Strong's but not B.
            const bool a = options & 1, b = options & 2, strongs = options & 4;
            ASSERT_EQ(engine.SetVOpt(slot, a, b, strongs), kUseOk);
            // Verse numbering must match the source one to one, or the per-verse comparison below
            // would drift.
            ASSERT_EQ(engine.header().verseCount(), static_cast<int>(expected.verses.size()));
            for (size_t v = 0; v < expected.verses.size(); ++v) {
                RenderOptions r;
                r.variantsA = a;
                r.variantsB = b;
                r.strongs = strongs;
                r.subText = subText;
                r.verse = static_cast<int>(v) + 1;
                r.oldTestament = r.verse < expected.ntStart;
                r.rtl = rtl;
                // The expected words are rendered from source tokens under the same options the
                // engine decodes with.
                std::vector<std::string> want = RenderSourceVerse(expected.verses[v], r);
                std::vector<std::string> got;
                try {
                    got = DecodedWords(engine, r.verse);
                } catch (const OperationAbort& e) {
                    ADD_FAILURE() << "verse " << r.verse << ": " << e.what();
                }
                ASSERT_EQ(got, want)
                    << "verse " << r.verse << " sub-text " << subText << " options " << options;
            }
        }
    }
}

using Layout = std::tuple<DictionaryLayout, int /*revision*/, bool /*words*/, int /*index*/>;

class RoundTripTest : public ::testing::TestWithParam<Layout> {
  protected:
    TestPlatform tp;
    TempDir tmp;
    // Members are built in declaration order, so tp must stay above engine for its platform to
    // exist when the engine takes it.
    Engine engine{tp.platform};

    CompileOptions Options() const {
        CompileOptions o;
        o.layout = std::get<0>(GetParam());
        o.revision = std::get<1>(GetParam());
        o.wordTokens = std::get<2>(GetParam());
        o.indexSize = std::get<3>(GetParam());
        return o;
    }
};

TEST_P(RoundTripTest, FirstKindVariantsAndEverythingElse) {
    const std::string source = RichSource(false);
    std::string dir = BuildVersion(tp.platform, tmp.File("biblerich"), source, Options());
    ASSERT_FALSE(dir.empty());
    ExpectRoundTrip(engine, dir, source);
    // Compiling and decoding the rich source must not show any message through the platform.
    EXPECT_TRUE(tp.messages.shown.empty()) << tp.messages.LastText();
}

TEST_P(RoundTripTest, SecondKindVariants) {
    const std::string source = RichSource(true);
    std::string dir = BuildVersion(tp.platform, tmp.File("biblealt"), source, Options());
    ASSERT_FALSE(dir.empty());
    ExpectRoundTrip(engine, dir, source);
}

TEST_P(RoundTripTest, RightToLeftWordsComeBackReversed) {
    const std::string source =
        "@name RTL\n@rtl yes\n@book Gen | Genesis | Gen\n"
        "Gen 1:1 {first} word, (second) <S430> third.\n"
        "Gen 1:2 One two three\n";
    std::string dir = BuildVersion(tp.platform, tmp.File("biblertl"), source, Options());
    ASSERT_FALSE(dir.empty());
    ExpectRoundTrip(engine, dir, source, true);
}

// Random text: whatever compiles must come back as the source says.
TEST(RandomSourceTest, WhateverCompilesDecodesBackToItsSource) {
    // The space is listed three times so that words are more often separated than glued together.
    const std::string alphabet[] = {"a",
                                    "b",
                                    "e",
                                    "The",
                                    "LORD",
                                    "lord",
                                    "GOD",
                                    "x1",
                                    "7",
                                    "'",
                                    "-",
                                    ",",
                                    ".",
                                    ";",
                                    "(",
                                    ")",
                                    "[",
                                    "]",
                                    "{",
                                    "}",
                                    "#",
                                    "\"",
                                    " ",
                                    " ",
                                    " ",
                                    "\\n",
                                    "\\@",
                                    "<S5>",
                                    "<S8700>",
                                    "<fn>a, b</fn>",
                                    "<var>x<|>Y z</var>",
                                    "<var><|>(q</var>",
                                    "<sep>",
                                    "<lt>",
                                    "<gt>",
                                    "Mc",
                                    "Don",
                                    "aLd",
                                    "ab'c",
                                    "..."};
    // A fixed seed makes every run produce the same sixty sources, so a failure can be repeated.
    std::mt19937 rng(31102);
    // Returns a uniform index from 0 to n-1.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    int compiled = 0;
    for (int round = 0; round < 60; ++round) {
        std::string source =
            "@name RANDOM\n@book Gen | Genesis | Gen\n@book Matt | Matthew | Mat\n@nt Matt\n";
        for (int v = 1; v <= 12; ++v) {
            // Verses 1 to 6 are Gen 1:1 to 1:6 and verses 7 to 12 are Matt 1:1 to 1:6.
            source += (v <= 6 ? "Gen 1:" : "Matt 1:") + std::to_string(v <= 6 ? v : v - 6) + " ";
            // pick(25) gives 0 to 24 pieces, so some verses come out empty.
            for (size_t k = pick(25); k > 0; --k) source += alphabet[pick(std::size(alphabet))];
            source += "\n";
        }
        TestPlatform tp;
        TempDir tmp;
        std::string error;
        CompileOptions o;
        // Rounds cycle through the layout values 0, 1 and 2 and alternate between revisions 6 and
        // 7.
        o.layout = static_cast<DictionaryLayout>(round % 3);
        o.revision = round % 2 ? 7 : 6;
        // Sources the compiler rejects are skipped; only compiled ones must round-trip.
        if (!CompileVersionText(tp.platform, source, o, tmp.File("bible"), nullptr, error))
            continue;
        ++compiled;
        Engine engine(tp.platform);
        ExpectRoundTrip(engine, tmp.File("bible") + "/", source);
        // The first round that fails prints its source and ends the test so later rounds do not
        // bury it.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << source;
            return;
        }
    }
    // More than 20 of the 60 rounds must compile, so skipping cannot quietly hide every check.
    EXPECT_GT(compiled, 20);
}

std::string LayoutName(const ::testing::TestParamInfo<Layout>& info) {
    const char* layouts[] = {"Front", "Plain", "Flat"};
    // The layout value indexes the name array directly, so it must stay within 0 to 2.
    std::string name = layouts[static_cast<int>(std::get<0>(info.param))];
    name += "Rev" + std::to_string(std::get<1>(info.param));
    name += std::get<2>(info.param) ? "Words" : "Bytes";
    // For example, layout value 1, revision 7, word tokens and index size 51 give
    // "PlainRev7WordsIndex51".
    name += "Index" + std::to_string(std::get<3>(info.param));
    return name;
}

// Three layouts, two revisions, both token kinds and three index sizes give 36 runs of each
// parameterised test.
INSTANTIATE_TEST_SUITE_P(AllLayouts, RoundTripTest,
                         ::testing::Combine(::testing::Values(DictionaryLayout::Front,
                                                              DictionaryLayout::Plain,
                                                              DictionaryLayout::Flat),
                                            ::testing::Values(6, 7), ::testing::Bool(),
                                            ::testing::Values(0, 51, 67)),
                         LayoutName);

}  // namespace
}  // namespace velmora
