/*
 * Drives the verse decoder (GETEXT) over small versions written by TokenStreamVersion and checks
 * either the tokens it leaves in the engine's VerseBuffer or the fatal message it ends in. The
 * GetextTest fixture writes each version to its own temp directory, registers it and sets display
 * options through a display slot. Open leaves sub-text 1 with both variant switches and Strong's
 * numbers off, and tests that want another view call Options afterwards. Decode reads back the
 * kept tokens, while Failure catches the OperationAbort that a fatal error throws. A last test
 * builds two compiled topic modules and compares what their late verses decode to.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/fatal.h"
#include "engine/verse_decoder.h"
#include "tests/support/test_platform.h"
#include "tests/support/token_stream_version.h"
#include "tests/support/version_fixture.h"

namespace velmora {
namespace {

using namespace header_layout;
using testing::TempDir;
using testing::TestPlatform;
using testing::TokenStreamVersion;

// Dictionary words a..h are tokens 257..264.
constexpr uint16_t A = 257, B = 258, C = 259, D = 260, E = 261, F = 262;
// Eight words, so valid dictionary tokens run from 257 to 264; Open supplies them when a test
// gives none.
const std::vector<std::string> kWords = {"a", "b", "c", "d", "e", "f", "g", "h"};

class GetextTest : public ::testing::Test {
  protected:
    // Platform double whose shown messages and close requests the tests inspect after a failure.
    TestPlatform tp;
    TempDir tmp;
    // Declared after tp so that the platform already exists when the engine is built from it.
    Engine engine{tp.platform};
    // Registry index of the opened version, and -1 until Open runs.
    int version = -1;

    void Open(TokenStreamVersion v) {
        if (v.words.empty()) v.words = kWords;
        // The build counter gives each version its own directory (bible1, bible2, ...), so a
        // second Open never writes over the first.
        std::string dir = v.Write(tp.platform, tmp.File("bible" + std::to_string(++builds_)));
        ASSERT_FALSE(dir.empty());
        version = engine.registry().Register(dir);
        // Since ASSERT only returns from Open, a rejected default view also stops the calling test
        // through gtest's fatal-failure flag.
        ASSERT_EQ(Options(1, false, false, false), kUseOk);
    }
    // Each call adds a new display slot for subText and hands its two variant switches and the
    // Strong's switch to SetVOpt. The returned status is compared with kUseOk by the callers.
    int Options(int subText, bool a, bool b, bool strongs) {
        return engine.SetVOpt(engine.registry().AddDisplaySlot(version, subText), a, b, strongs);
    }
    std::vector<uint16_t> Decode(int verse) {
        // Verse numbers are narrowed to int16_t because that is the type GETEXT is called with
        // here.
        GETEXT(engine, static_cast<int16_t>(verse));
        const VerseBuffer& v = engine.decoder().verse;
        // Only the first count entries belong to the verse just decoded.
        return std::vector<uint16_t>(v.tokens.begin(), v.tokens.begin() + v.count);
    }
    // The fatal message a verse's decoding ends in ("" when it decodes).
    std::string Failure(int verse) {
        // An empty result means GETEXT returned normally; any fatal error surfaces as
        // OperationAbort carrying its text.
        try {
            GETEXT(engine, static_cast<int16_t>(verse));
        } catch (const OperationAbort& e) {
            return e.text();
        }
        return {};
    }

  private:
    int builds_ = 0;
};

using Tokens = std::vector<uint16_t>;

// A byte with its top bit set starts a two-byte token worth (low seven bits) + 128 × next byte.
// For example, 0x85 0x02 gives 5 + 256 = 261 and 0x81 0x02 gives 1 + 256 = 257, while bytes below
// 0x80 such as 0x05 and 0x7F stand alone.
TEST_F(GetextTest, TwoByteTokenAndRecordsTheVerse) {
    TokenStreamVersion v;
    v.rawVerses = {{0x85, 0x02}, {0x05, 0x81, 0x02, 0x7F}};
    Open(v);
    EXPECT_EQ(Decode(1), Tokens({261}));
    EXPECT_EQ(engine.decoder().verse.currentVerse, 1);
    EXPECT_EQ(Decode(2), Tokens({5, 257, 127}));
    EXPECT_EQ(engine.decoder().verse.currentVerse, 2);
}

// The missing second byte counts as 0, so 0x85 decodes to 5 + 0 × 128 = 5.
TEST_F(GetextTest, TokenCutShortByTheVerseEndTakesZero) {
    TokenStreamVersion v;
    v.rawVerses = {{0x05, 0x85}};  // the second byte of the last token is missing
    Open(v);
    EXPECT_EQ(Decode(1), Tokens({5, 5}));
}

// With wordTokens each token is stored as a whole word, and the decoded tokens match the stored
// ones one to one.
TEST_F(GetextTest, WordTokensAndTextCountedInWords) {
    TokenStreamVersion v;
    v.wordTokens = true;
    v.verses = {{A, 5, B}, {C}};
    Open(v);
    EXPECT_EQ(Decode(1), Tokens({A, 5, B}));
    EXPECT_EQ(Decode(2), Tokens({C}));
}

// Token 3 separates sub-texts. The sub-text values 1, 2 and 4 keep the first, second and third
// segment of a verse and drop the separators.
TEST_F(GetextTest, SubTextSelectionKeepsOneSegment) {
    TokenStreamVersion v;
    v.verses = {{A, 3, B, 3, C}, {A, B}, {A, 3, B, 3}};
    Open(v);
    EXPECT_EQ(Decode(1), Tokens({A}));
    EXPECT_EQ(Decode(2), Tokens({A, B}));
    EXPECT_EQ(Decode(3), Tokens({A}));  // the trailing separator goes
    ASSERT_EQ(Options(2, false, false, false), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({B}));
    EXPECT_EQ(Decode(2), Tokens({}));  // a verse without sub-texts is all the first
    EXPECT_EQ(Decode(3), Tokens({B}));
    ASSERT_EQ(Options(4, false, false, false), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({C}));
}

// With text kind 1, three 0 markers cycle the filter through states 1, 2 and back to 0. The
// default view keeps the first reading (B), the first switch keeps the second (C), and the text
// outside the markers (A, D) always stays.
TEST_F(GetextTest, ThreeStateVariantsOfTextKindOne) {
    TokenStreamVersion v;
    v.patchHeader = [](VersionHeader& h) { h.SetByte(kTextKind, 1); };
    // x 0 y 0 z 0 w
    v.verses = {{A, 0, B, 0, C, 0, D}};
    Open(v);
    EXPECT_EQ(Decode(1), Tokens({A, B, D}));
    ASSERT_EQ(Options(1, true, false, false), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({A, C, D}));
}

// Here only two markers are needed. B sits in state 2, so it shows only with the first switch, and
// the next 0 returns to state 0 before D.
TEST_F(GetextTest, ThreeControlTokensSkipTheFirstReading) {
    TokenStreamVersion v;
    v.patchHeader = [](VersionHeader& h) {
        h.SetByte(kTextKind, 1);
        h.SetWord(kControlTokens, 3);
    };
    // A marker met in state 0 goes straight to state 2: "x 0 y 0 w".
    v.verses = {{A, 0, B, 0, D}};
    Open(v);
    EXPECT_EQ(Decode(1), Tokens({A, D}));
    ASSERT_EQ(Options(1, true, false, false), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({A, B, D}));
}

// Under text kind 2, tokens 3 and 4 act as variant markers like 0. Sub-text 1 therefore still
// keeps B: token 3 no longer ends the first sub-text here.
TEST_F(GetextTest, TextKindTwoMarksWithThreeAndFourToo) {
    TokenStreamVersion v;
    v.patchHeader = [](VersionHeader& h) { h.SetByte(kTextKind, 2); };
    v.verses = {{A, 3, B, 4, C, 0, D}};
    Open(v);
    EXPECT_EQ(Decode(1), Tokens({A, B, D}));
    ASSERT_EQ(Options(1, true, false, false), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({A, C, D}));
}

// Under text kind 4, token 4 brackets a two-way choice that the second switch decides (B by
// default, C when set). A pair of 0 markers encloses an addition (E) that shows only with the
// first switch, and the four switch combinations cover each outcome.
TEST_F(GetextTest, TextKindFourHasTwoKindsOfVariants) {
    TokenStreamVersion v;
    v.patchHeader = [](VersionHeader& h) { h.SetByte(kTextKind, 4); };
    // a 4 b 4 c 4 d 0 e 0 f: b/c second kind, e a first-kind addition.
    v.verses = {{A, 4, B, 4, C, 4, D, 0, E, 0, F}};
    Open(v);
    EXPECT_EQ(Decode(1), Tokens({A, B, D, F}));
    ASSERT_EQ(Options(1, true, false, false), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({A, B, D, E, F}));
    ASSERT_EQ(Options(1, false, true, false), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({A, C, D, F}));
    ASSERT_EQ(Options(1, true, true, false), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({A, C, D, E, F}));
}

// With the second switch set, B and the 0 markers beside it are dropped together. The markers
// therefore never change the first-kind state, and D is kept.
TEST_F(GetextTest, FirstKindMarkersInsideAHiddenSecondKindReadingAreDropped) {
    TokenStreamVersion v;
    v.patchHeader = [](VersionHeader& h) { h.SetByte(kTextKind, 4); };
    // a 4 0 b 0 4 c 4 d: the first-kind markers sit in the hidden branch.
    v.verses = {{A, 4, 0, B, 0, 4, C, 4, D}};
    Open(v);
    ASSERT_EQ(Options(1, false, true, false), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({A, C, D}));
}

// The kStrongs flag with first Strong's token 1000 makes tokens from 1000 up into Strong's numbers
// (1430 stands for 430). They are dropped unless the Strong's switch is on. When kept, 1007 still
// falls with B once the first switch hides that reading.
TEST_F(GetextTest, StrongsNumbersStayOnlyWhenAskedFor) {
    TokenStreamVersion v;
    v.patchHeader = [](VersionHeader& h) {
        h.SetByte(kFlags, kFlagStrongs);
        h.SetWord(kFirstStrongs, 1000);
        h.SetByte(kTextKind, 1);
    };
    // a <430> 0 b <7> 0 c 0 d: Strong's tokens go through the variant filter too.
    v.verses = {{A, 1430, 0, B, 1007, 0, C, 0, D}};
    Open(v);
    EXPECT_EQ(Decode(1), Tokens({A, B, D}));
    ASSERT_EQ(Options(1, false, false, true), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({A, 1430, B, 1007, D}));
    ASSERT_EQ(Options(1, true, false, true), kUseOk);
    EXPECT_EQ(Decode(1), Tokens({A, 1430, C, D}));
}

// The verse buffer takes 8000 kept tokens. The 8001st ends decoding with code 1002, and the same
// text is also shown through the platform's messages.
TEST_F(GetextTest, EightThousandTokensFitOneMoreOverflows) {
    TokenStreamVersion v;
    v.verses = {Tokens(8000, 5), Tokens(8001, 5)};
    Open(v);
    EXPECT_EQ(Failure(1), "");
    EXPECT_EQ(engine.decoder().verse.count, 8000);
    EXPECT_EQ(Failure(2), "Getext Verse Overflow 1002");
    EXPECT_EQ(tp.messages.LastText(), "Getext Verse Overflow 1002");
}

// The limit counts only tokens actually appended, so the 100 tokens of the hidden second sub-text
// never reach the check.
TEST_F(GetextTest, DroppedTokensDoNotCountTowardsTheLimit) {
    TokenStreamVersion v;
    Tokens t(8000, 5);
    t.push_back(3);
    t.insert(t.end(), 100, 6);  // a second sub-text, not shown
    v.verses = {t};
    Open(v);
    EXPECT_EQ(Failure(1), "Getext Verse Overflow 1002");  // the separator itself is appended first
}

// Raw verse length is checked apart from the token count: 16002 bytes pass and 16003 fail with
// code 1001.
TEST_F(GetextTest, MoreThan16002BytesOverflow) {
    TokenStreamVersion v;
    v.rawVerses = {std::vector<uint8_t>(16002, 0), std::vector<uint8_t>(16003, 0)};
    Open(v);
    EXPECT_EQ(Failure(1), "");
    EXPECT_EQ(Failure(2), "Getext Verse Overflow 1001");
}

// One bad-token case: name becomes the test-name suffix, token is placed after A in verse 1, and
// message is the expected fatal text.
struct BadToken {
    const char* name;
    uint16_t token;
    const char* message;
};

// With eight words, 257 + 8 = 265 is one past the last word. Tokens 128 through 255 are never
// valid. Strong's tokens start at 1000, so 1000 + 8854 passes the largest accepted number, 8853.
const BadToken kBadTokens[] = {
    {"PastTheDictionary", 257 + 8, "GETEXT-Word Number too large"},
    {"BetweenSmallAndWords", 200, "GETEXT-Word Number > 127 & < 256"},
    {"FirstInvalid", 128, "GETEXT-Word Number > 127 & < 256"},
    {"LastInvalid", 255, "GETEXT-Word Number > 127 & < 256"},
    {"StrongsPastItsRange", 1000 + 8854, "GETEXT-Strongs number > 8853"},
};

class BadTokenTest : public GetextTest, public ::testing::WithParamInterface<BadToken> {};

TEST_P(BadTokenTest, EndsInItsFatalMessage) {
    TokenStreamVersion v;
    v.wordTokens = true;
    v.patchHeader = [](VersionHeader& h) {
        h.SetByte(kFlags, kFlagStrongs);
        h.SetWord(kFirstStrongs, 1000);
    };
    // Verse 2 holds the accepted edges: 256, the last word 264 and the last Strong's token 1000 +
    // 8853.
    v.verses = {{A, GetParam().token}, {256, 264, 1000 + 8853}};
    Open(v);
    EXPECT_EQ(Failure(1), GetParam().message);
    // A fatal decode also asks the platform to close exactly once.
    EXPECT_EQ(tp.close.requests, 1);
    EXPECT_EQ(Failure(2), "");  // the edges of each range are accepted
}

INSTANTIATE_TEST_SUITE_P(Tokens, BadTokenTest, ::testing::ValuesIn(kBadTokens),
                         [](const auto& info) { return std::string(info.param.name); });

// Verse 0, negative verses and verses past the one-verse index decode to nothing and show no
// message.
TEST_F(GetextTest, VerseOutsideTheIndexDecodesEmpty) {
    TokenStreamVersion v;
    v.verses = {{A}};
    Open(v);
    EXPECT_EQ(Decode(0), Tokens({}));
    EXPECT_EQ(Decode(-5), Tokens({}));
    EXPECT_EQ(Decode(40), Tokens({}));
    EXPECT_TRUE(tp.messages.shown.empty());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// One module keeps the text of its later verses 8 MB further on in text.dat.
TEST(GetextTopicsTest, LaterVersesOfTheTopicsModuleLieEightMegabytesOn) {
    testing::TestPlatform tp;
    testing::TempDir tmp;
    // Both modules get identical text and differ only in name; the name decides whether later
    // verses are read from further on in text.dat.
    for (const char* name : {"4Topics", "5Topics"}) {
        std::vector<std::string> lines;
        for (int v = 1; v <= 1857; ++v) lines.push_back("Gen 1:" + std::to_string(v) + " word");
        std::string source = testing::SourceWithBooks(lines, {"@date 4/29/98"});
        // The 10 characters replaced are exactly "@name TEST".
        source.replace(source.find("@name TEST"), 10, std::string("@name ") + name);
        CompileOptions o;
        o.revision = 7;
        const std::string dir = testing::BuildVersion(tp.platform, tmp.File(name), source, o);
        ASSERT_FALSE(dir.empty());
        Engine engine(tp.platform);
        ASSERT_GE(testing::UseBuiltVersion(engine, dir), 0);
        // Verse 1856 decodes normally in both modules, which shows the difference starts only at
        // verse 1857.
        EXPECT_EQ(testing::DecodedLine(engine, 1856), "word||");
        // Past the end of this small text.dat the bytes read as zeros: nothing to show.
        EXPECT_EQ(testing::DecodedLine(engine, 1857), name[0] == '4' ? "||" : "word||");
    }
}

}  // namespace
}  // namespace velmora
