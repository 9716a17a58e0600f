/*
 * Checks how decoded verse tokens become displayed words and whole verse lines. Each test builds a
 * small version through the WordsTest fixture, whose dictionary and small-token texts are fixed,
 * and decodes one verse with GETEXT into the engine's decoder. It then reads the verse back in one
 * of three ways: word by word through NextWord or DecodedWords, one token at a time through
 * GetTokenText, or as a single line through VerseToText. Header patches passed to Open, or header
 * edits made after it, switch the case rules, character set, direction and Strong's numbering that
 * those readers consult. Where a test edits a small-token text after opening, it sets
 * ctx().lastToken to 0xFFFF so that the one-token text cache cannot answer with the old text.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/fatal.h"
#include "engine/strongs_sets.h"
#include "engine/text_options.h"
#include "engine/token_text.h"
#include "engine/verse_decoder.h"
#include "engine/verse_text.h"
#include "tests/support/test_platform.h"
#include "tests/support/token_stream_version.h"
#include "tests/support/version_fixture.h"

namespace velmora {
namespace {

using namespace header_layout;
using testing::TempDir;
using testing::TestPlatform;
using testing::TokenStreamVersion;

// Dictionary: 257 "alpha", 258 "beta", 259 "gOD", 260 "lORD", 261 "Zeta".
constexpr uint16_t kAlpha = 257, kBeta = 258, kGod = 259, kLord = 260, kZeta = 261;
// Small tokens from 5 on.
constexpr uint16_t kOpen = 5, kJoin = 6, kClose = 7, kScan = 8, kSilent = 9, kHash = 10, kPad = 11,
                   kLower = 12;

// Writes a fresh version on each Open call and leaves it selected in the engine. Words and Line
// decode a verse of whichever version was opened last.
class WordsTest : public ::testing::Test {
  protected:
    TestPlatform tp;
    TempDir tmp;
    // The engine is built from tp.platform, so tp must stay declared above it: members are
    // constructed in declaration order.
    Engine engine{tp.platform};
    // Registry index of the last version Open registered; it stays -1 if Open fails before
    // registering.
    int version = -1;

    // Verses are lists of token numbers, numbered from 1 in the order given. The smallTexts list
    // fills tokens 5 to 12 in order, so kOpen gets " -(" and kLower gets "Small".
    void Open(std::vector<std::vector<uint16_t>> verses,
              std::function<void(VersionHeader&)> patch = nullptr) {
        TokenStreamVersion v;
        v.words = {"alpha", "beta", "gOD", "lORD", "Zeta"};
        v.smallTexts = {
            " -(",  " +-", "  .", " ~;", std::string(" +\x1e"), "#amen", std::string("\xFF\xFFpad"),
            "Small"};
        v.verses = std::move(verses);
        v.patchHeader = [patch](VersionHeader& h) {
            // Clearing the case byte of kLower is what makes "Small" show as "small" in the case
            // tests. The test's patch runs afterwards, so its own header bytes win.
            h.SetByte(kSmallTokenCase + kLower, 0);
            if (patch) patch(h);
        };
        // builds_ grows on each call, so a second Open in one test writes a new directory instead
        // of overwriting the one the first version was registered from.
        std::string dir = v.Write(tp.platform, tmp.File("bible" + std::to_string(++builds_)));
        ASSERT_FALSE(dir.empty());
        version = engine.registry().Register(dir);
        // Selects the new version through a display slot of kind 1. Open fails the test unless
        // SetVOpt returns kUseOk.
        ASSERT_EQ(engine.SetVOpt(engine.registry().AddDisplaySlot(version, 1), false, false, true),
                  kUseOk);
    }
    std::vector<std::string> Words(int verse) { return testing::DecodedWords(engine, verse); }
    // Renders the verse after the label. A non-zero status from VerseToText fails the test, but
    // the text built so far is still returned.
    std::string Line(int verse, const std::string& label = "") {
        GETEXT(engine, static_cast<int16_t>(verse));
        std::string out;
        EXPECT_EQ(VerseToText(engine, out, label), 0);
        return out;
    }

  private:
    int builds_ = 0;
};

using WordList = std::vector<std::string>;

// As the expected words show, kOpen adds "(", kJoin adds "-", kClose adds ".", kScan adds ";", and
// kSilent adds nothing.
TEST_F(WordsTest, JoinersGlueTokensIntoWords) {
    Open({
        {kOpen, kAlpha, kJoin, kBeta, kClose, kZeta},  // "(alpha-beta." "Zeta"
        {kAlpha, kOpen, kBeta},                        // "-" ends a begun word
        {kAlpha, kScan, kScan, kBeta},                 // other joiners append and go on
        {kAlpha, kSilent, kBeta},                      // character 30: nothing appended
        {kClose, kAlpha},                              // a word of punctuation alone
    });
    EXPECT_EQ(Words(1), WordList({"(alpha-beta.", "Zeta"}));
    EXPECT_EQ(Words(2), WordList({"alpha", "(beta"}));
    EXPECT_EQ(Words(3), WordList({"alpha;;", "beta"}));
    EXPECT_EQ(Words(4), WordList({"alphabeta"}));
    EXPECT_EQ(Words(5), WordList({".", "alpha"}));
}

TEST_F(WordsTest, CapitalTokensRaiseTheNextWord) {
    // Control token 1 raises the first letter of the next word, and 2 raises the whole word, even
    // when punctuation comes first; {kOpen, 1, kBeta} gives "(Beta".
    Open({{1, kAlpha, 2, kBeta, kAlpha, kOpen, 1, kBeta}, {kAlpha, 1}});
    EXPECT_EQ(Words(1), WordList({"Alpha", "BETA", "alpha", "(Beta"}));
    EXPECT_EQ(Words(2), WordList({"alpha"}));  // a trailing control token shows nothing
}

TEST_F(WordsTest, FrontCodedWordsFollowTheCaseRules) {
    Open({{kAlpha, kZeta, kLord, kGod, kLower}});
    // Stored "alpha" reads back as "Alpha" and shows lowered; "lORD" and "gOD"
    // keep their capital; a small token with case flag 0 is lowered.
    EXPECT_EQ(Words(1), WordList({"alpha", "Zeta", "LORD", "GOD", "small"}));
}

TEST_F(WordsTest, FoldedLordAndGodAreLoweredLikeOtherWords) {
    // With flag byte 0x04 the two words come back exactly as stored, not raised as in the test
    // above.
    Open({{kLord, kGod}}, [](VersionHeader& h) { h.SetByte(kFlags, 0x04); });
    EXPECT_EQ(Words(1), WordList({"lORD", "gOD"}));
}

TEST_F(WordsTest, CaseSensitiveVersionsShowWordsAsStored) {
    // Case rule 1 also overrides the kLower case flag that Open cleared, so "Small" keeps its
    // capital.
    Open({{kAlpha, kLord, kLower}}, [](VersionHeader& h) { h.SetByte(kCaseRule, 1); });
    EXPECT_EQ(Words(1), WordList({"alpha", "lORD", "Small"}));
}

TEST_F(WordsTest, HashWordsBecomeCapitalsUnlessTheFlagSaysOtherwise) {
    Open({{kHash, kPad}});
    EXPECT_EQ(Words(1), WordList({"AMEN", "  pad"}));
    // This Open registers a second version, and Words then reads from it.
    Open({{kHash}}, [](VersionHeader& h) { h.SetByte(kFlags, 0x10); });
    EXPECT_EQ(Words(1), WordList({"#amen"}));
}

TEST_F(WordsTest, HighlightedPositionsAreMarked) {
    Open({{kAlpha, kJoin, kBeta, kZeta}});
    GETEXT(engine, 1);
    // MarkHighlight takes a token index in the decoded verse, here 2 for kBeta. The marked part is
    // wrapped in "\_" pairs, and NextWord leaves i on the first token not yet consumed: 3, which
    // is kZeta.
    engine.decoder().verse.MarkHighlight(2);
    std::string w;
    int i = 0;
    ASSERT_TRUE(NextWord(engine, i, w));
    EXPECT_EQ(w, "alpha-\\_beta\\_");
    EXPECT_EQ(i, 3);
    ASSERT_TRUE(NextWord(engine, i, w));
    EXPECT_EQ(w, "Zeta");
    // Past the last token NextWord returns false.
    EXPECT_FALSE(NextWord(engine, i, w));
}

TEST_F(WordsTest, RightToLeftWordsAreReversedWithTheirBraces) {
    // Token 2000 lies 1000 past firstStrongs, so it stands for Strong's number 1000. kClose is
    // rewritten to "{" after opening; "alpha{" then reads "}ahpla", so braces are mirrored as well
    // as reversed.
    Open({{kAlpha, kClose, kBeta, 2000}}, [](VersionHeader& h) {
        h.SetByte(kRightToLeft, 1);
        h.SetByte(kFlags, kFlagStrongs);
        h.SetWord(kFirstStrongs, 1000);
    });
    engine.header().SetString(kSmallTokenText + kClose * kSmallTokenStride, 9, "  {");
    // Clears the one-token cache so the rewritten kClose text is read afresh.
    engine.ctx().lastToken = 0xFFFF;
    GETEXT(engine, 1);
    engine.decoder().verse.MarkHighlight(2);
    std::string w;
    int i = 0;
    NextWord(engine, i, w);
    EXPECT_EQ(w, "}ahpla");
    NextWord(engine, i, w);
    EXPECT_EQ(w, "\\_ateb\\_");  // the marker "_\" reads the right way round
    NextWord(engine, i, w);
    EXPECT_EQ(w, "<01000>");  // Strong's numbers keep their order
}

TEST_F(WordsTest, SeparatorStartsALineWithTheVerseNumber) {
    Open({{kAlpha}, {kAlpha, 3, kBeta}});
    engine.ctx().subText = 3;  // both sub-texts shown
    GETEXT(engine, 2);
    std::string w;
    int i = 0;
    NextWord(engine, i, w);
    EXPECT_EQ(w, "alpha");
    NextWord(engine, i, w);
    // Token 3 in verse 2 shows as a line break followed by the verse number.
    EXPECT_EQ(w, "\r\n 2 ");
    NextWord(engine, i, w);
    EXPECT_EQ(w, "beta");
}

// One row of the Strong's table. The verse picks the testament, since kNtStart is 2; number is
// added to firstStrongs to form the token; text is the expected rendering.
struct StrongsCase {
    int verse;  // 1 Old Testament, 2 New Testament
    int number;
    const char* text;
};

TEST_F(WordsTest, StrongsNumbersShowByTestamentAndRange) {
    // Both verses are empty, so GETEXT only sets which testament is current.
    Open({{}, {}}, [](VersionHeader& h) {
        h.SetByte(kFlags, kFlagStrongs);
        h.SetWord(kFirstStrongs, 1000);
        h.SetWord(kNtStart, 2);
    });
    // Old Testament 430 and 8673 show in angle brackets with a leading zero, and 8674 shows in
    // parentheses. New Testament 2316 and 5623 show in brackets, and 5625 in parentheses. Number 0
    // gives "<00>".
    const StrongsCase cases[] = {{1, 430, "<0430>"},  {1, 8673, "<08673>"}, {1, 8674, "(8674)"},
                                 {2, 2316, "<2316>"}, {2, 5623, "<5623>"},  {2, 5625, "(5625)"},
                                 {1, 0, "<00>"}};
    StrongsSets& sets = engine.decoder().strongs;
    // Cleared so that only the numbers rendered in the loop are collected.
    sets.Clear();
    for (const StrongsCase& c : cases) {
        GETEXT(engine, static_cast<int16_t>(c.verse));
        EXPECT_EQ(GetTokenText(engine, static_cast<uint16_t>(1000 + c.number), true), c.text)
            << c.number;
    }
    // The cursors are kept inside StrongsSets and n only receives each number. That is why the
    // Greek loop starts from 2316 although n last held 8674.
    int n = -1;
    std::vector<int> hebrew, greek;
    while (sets.NextHebrew(n)) hebrew.push_back(n);
    while (sets.NextGreek(n)) greek.push_back(n);
    // Every number rendered is recorded, including those shown in parentheses.
    EXPECT_EQ(hebrew, std::vector<int>({0, 430, 8673, 8674}));
    EXPECT_EQ(greek, std::vector<int>({2316, 5623, 5625}));
}

// Hebrew 9000 is kept and 9001 dropped; Greek 5 and 6000 are kept, while 6001 and -1 are dropped.
// NextGreek returns 5 before 6000 although 6000 was marked first. After Clear, a call finds
// nothing.
TEST(StrongsSetsTest, OutOfRangeNumbersAreNotRecordedAndCursorsAdvance) {
    StrongsSets s;
    s.Clear();
    s.MarkHebrew(9000);
    s.MarkHebrew(9001);
    s.MarkGreek(6000);
    s.MarkGreek(6001);
    s.MarkGreek(-1);
    s.MarkGreek(5);
    int n = 0;
    EXPECT_TRUE(s.NextHebrew(n));
    EXPECT_EQ(n, 9000);
    EXPECT_FALSE(s.NextHebrew(n));
    EXPECT_TRUE(s.NextGreek(n));
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(s.NextGreek(n));
    EXPECT_EQ(n, 6000);
    EXPECT_FALSE(s.NextGreek(n));
    s.Clear();
    EXPECT_FALSE(s.NextGreek(n));
}

TEST_F(WordsTest, TextOptionsAnswerBeforeTheDictionary) {
    Open({{kAlpha}});
    TextOptionArea& area = engine.ctx().textOptions;
    // Rows are token, flag, text. Flag 0 lowers "Alfa" to "alfa"; flag 1 keeps "Zz" as given.
    area = BuildTextOptions({{kAlpha, 0, "Alfa"}, {kZeta, 1, "Zz"}});
    EXPECT_EQ(GetTokenText(engine, kAlpha, true), "alfa");
    EXPECT_EQ(GetTokenText(engine, kZeta, true), "Zz");
    // kZeta was the last token asked for, so the cache is reset. With the third argument false,
    // the dictionary's "Zeta" comes back instead of the option text.
    engine.ctx().lastToken = 0xFFFF;
    EXPECT_EQ(GetTokenText(engine, kZeta, false), "Zeta");
}

TEST_F(WordsTest, LastTokenTextIsKeptAndReadWordInvalidatesIt) {
    // GetTokenText remembers the last token number and keeps its text in ctx().currentToken.
    // Asking for kBeta again returns whatever that string holds. Asking for kAlpha replaces both,
    // so kBeta is then read afresh.
    Open({{kAlpha}});
    EXPECT_EQ(GetTokenText(engine, kBeta, true), "beta");
    engine.ctx().currentToken = "changed";
    EXPECT_EQ(GetTokenText(engine, kBeta, true), "changed");  // the cache answers
    EXPECT_EQ(GetTokenText(engine, kAlpha, true), "alpha");
    EXPECT_EQ(GetTokenText(engine, kBeta, true), "beta");
}

// The verse line.

TEST_F(WordsTest, LatinLineJoinsWordsWithBlanks) {
    // The label comes first, then the words joined by single blanks, then "||" closes the line.
    Open({{kOpen, kAlpha, kBeta, kClose, kZeta}});
    EXPECT_EQ(Line(1, "|| 1 "), "|| 1 (alpha beta. Zeta||");
}

TEST_F(WordsTest, NoBlankBeforeClosingCharacters) {
    // kPad + 1 is the same token number as kLower. Its text is replaced with ")x" after opening,
    // and no blank is put before the ")" that begins it.
    Open({{kAlpha, kPad + 1, kBeta}});
    engine.header().SetString(kSmallTokenText + (kPad + 1) * kSmallTokenStride, 9, ")x");
    engine.ctx().lastToken = 0xFFFF;
    EXPECT_EQ(Line(1), "alpha)x beta||");
}

TEST_F(WordsTest, OwnFontVersionsMarkTheLabel) {
    // Character set 2 adds "\=": before the label in left-to-right text, and before the closing
    // "||" in right-to-left text, where the words are also reversed.
    Open({{kAlpha, kBeta}}, [](VersionHeader& h) { h.SetByte(kCharset, 2); });
    EXPECT_EQ(Line(1, "|| 1 "), "\\=|| 1 alpha beta||");
    Open({{kAlpha, kBeta}}, [](VersionHeader& h) {
        h.SetByte(kCharset, 2);
        h.SetByte(kRightToLeft, 1);
    });
    EXPECT_EQ(Line(1, " ||1 "), " ||1 ahpla ateb \\=||");
}

TEST_F(WordsTest, VerseNumberInTheTextStaysAgainstTheLabel) {
    // Token kPad + 2 lies past the eight small texts Open supplies, so the patch writes its "3:16"
    // into the header before the version is built.
    Open({{kPad + 2, kAlpha}, {kPad + 2, kAlpha}}, [](VersionHeader& h) {
        h.SetByte(kCharset, 2);
        h.SetString(kSmallTokenText + (kPad + 2) * kSmallTokenStride, 9, "3:16");
    });
    EXPECT_EQ(Line(1, "L "), "\\=L 3:16 alpha||");
    // Changed on the open header, so the second line is rendered with set 3 without rebuilding.
    engine.header().SetByte(kCharset, 3);
    EXPECT_EQ(Line(2, "L "), "\\=L 3:16alpha||");  // character set 3: no blank up to the start
}

TEST_F(WordsTest, GreekRunsAreEnclosed) {
    // Greek: words beginning with a small letter run in "\~" (after "[", "\"
    // or "_"); capitals and other words do not.
    Open({{kAlpha, kBeta, kZeta, kAlpha, kOpen, kBeta, kZeta, kAlpha}},
         [](VersionHeader& h) { h.SetByte(kCharset, 4); });
    GETEXT(engine, 1);
    engine.decoder().verse.MarkHighlight(7);
    std::string out;
    ASSERT_EQ(VerseToText(engine, out, ""), 0);
    // Trace: "alpha beta" share one run. Capital "Zeta" closes it, and "alpha" opens another.
    // "(beta" is outside, so the marker before it closes the run, and "Zeta" stays out. The
    // highlighted "alpha" begins with "\_", so a run opens before it, and the run still open at
    // the end closes before "||".
    EXPECT_EQ(out, "\\~alpha beta \\~Zeta \\~alpha \\~(beta Zeta \\~\\_alpha\\_\\~||");
}

TEST_F(WordsTest, HebrewRunsTakeEveryWord) {
    Open({{kAlpha, kZeta}}, [](VersionHeader& h) { h.SetByte(kCharset, 5); });
    // Set 5 opens one "\^" run before the first word and closes it before "||", with the capital
    // word inside.
    EXPECT_EQ(Line(1), "\\^alpha Zeta\\^||");
}

TEST_F(WordsTest, LineStopsShortOf32000Characters) {
    // 7000 words need about 42000 characters. The line ends on a whole word below 32000 characters
    // and leaves off the closing "||".
    std::vector<uint16_t> many(7000, kAlpha);  // 6 characters a word with its blank
    Open({many});
    const std::string line = Line(1);
    EXPECT_LT(line.size(), 32000u);
    EXPECT_GT(line.size(), 31990u);
    EXPECT_EQ(line.substr(line.size() - 6), " alpha");  // no closing bars
}

TEST_F(WordsTest, DecodingFailureGives999) {
    Open({{kAlpha}});
    GETEXT(engine, 1);
    // Token 300 lies above the dictionary's last number, 261. VerseToText reports this as 999 and
    // posts the message rather than throwing.
    engine.decoder().verse.tokens[0] = 300;  // past the dictionary
    engine.ctx().lastToken = 0xFFFF;
    std::string out;
    EXPECT_EQ(VerseToText(engine, out, ""), 999);
    EXPECT_EQ(tp.messages.LastText(), "GETEXT-Word Number too large");
}

}  // namespace
}  // namespace velmora
