/*
 * Compiles small source texts into version directories, opens them through an Engine and checks
 * the verse text the decoder gives back. The CompilerTest fixture owns a test platform, a
 * temporary directory and an engine built on that platform. Build gives each compile its own
 * directory, so several builds in one test do not overwrite each other. The tests cover plain
 * decoding, the switch to word tokens for a large vocabulary, and a rebuild that fails while a
 * reader holds the old version. A table of source snippets lists the text each one shows under
 * given display options.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/verse_decoder.h"
#include "engine/verse_text.h"
#include "platform/path_util.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"
#include "tools/source_render.h"

namespace velmora {
namespace {

using testing::BuildVersion;
using testing::DecodedLine;
using testing::DecodedWords;
using testing::SourceWithBooks;
using testing::TempDir;
using testing::TestPlatform;
using testing::UseBuiltVersion;

class CompilerTest : public ::testing::Test {
  protected:
    TestPlatform tp;
    TempDir tmp;
    // Constructed from tp.platform. Members initialise in declaration order, so tp has to stay
    // declared above this line.
    Engine engine{tp.platform};

    // Each call compiles into a new directory named bible1, bible2 and so on from the incremented
    // counter, and returns what BuildVersion returns. The tests treat an empty string as a failed
    // build.
    std::string Build(const std::string& source, const CompileOptions& options = {}) {
        return BuildVersion(tp.platform, tmp.File("bible" + std::to_string(++builds_)), source,
                            options);
    }

  private:
    // Counts Build calls within one test. It restarts at zero for every test because gtest makes a
    // new fixture object per test.
    int builds_ = 0;
};

TEST_F(CompilerTest, PlainVersesDecodeAsWritten) {
    std::string dir = Build(SourceWithBooks({
        "Gen 1:1 In the beginning God created the heaven and the earth.",
        "Gen 1:2 And the earth was without form, and void; and darkness [was] upon the face.",
        "Exod 1:1 Now these [are] the names of the children of Israel, which came into Egypt.",
        "Matt 1:1 The book of the generation of Jesus Christ, the son of David.",
    }));
    ASSERT_FALSE(dir.empty());
    // A negative result from UseBuiltVersion counts as failing to open the version.
    ASSERT_GE(UseBuiltVersion(engine, dir), 0);
    // Verses are numbered across the whole text in source order, and every expected line here ends
    // in "||".
    EXPECT_EQ(DecodedLine(engine, 1), "In the beginning God created the heaven and the earth.||");
    EXPECT_EQ(DecodedLine(engine, 2),
              "And the earth was without form, and void; and darkness [was] upon the face.||");
    // Verse 4 is Matt 1:1, because Gen 1:1 and 1:2 are verses 1 and 2 and Exod 1:1 is verse 3.
    EXPECT_EQ(DecodedLine(engine, 4),
              "The book of the generation of Jesus Christ, the son of David.||");
}

TEST_F(CompilerTest, ALargeVocabularyTakesWordTokensWhenAllowed) {
    // 33000 distinct words do not fit the byte tokens (up to 32767).
    std::vector<std::string> lines;
    // A running counter over all words, so each of the 33000 words gets a different spelling.
    int word = 0;
    for (int verse = 1; verse <= 33; ++verse) {
        std::string line = "Gen 1:" + std::to_string(verse);
        for (int k = 0; k < 1000; ++k, ++word) {
            line += ' ';
            // Writes the counter as four base-26 letters, lowest digit first: word 27 gives
            // "bbaa". Four letters allow 456976 spellings, well above 33000.
            for (int n = word, letters = 0; letters < 4; n /= 26, ++letters) line += char('a' + n % 26);
        }
        lines.push_back(line);
    }
    const std::string source = SourceWithBooks(lines);
    std::string error;
    CompileSummary summary;
    // Default options keep byte tokens, so this compile is refused and its message points at the
    // word-token flag.
    EXPECT_FALSE(CompileVersionText(tp.platform, source, {}, tmp.File("bytes"), &summary, error));
    EXPECT_NE(error.find("use --tokens words"), std::string::npos) << error;
    CompileOptions options;
    // Lets the compiler move to word tokens when byte tokens cannot hold the vocabulary.
    options.wordTokensWhenNeeded = true;
    ASSERT_TRUE(CompileVersionText(tp.platform, source, options, tmp.File("words"), &summary, error))
        << error;
    EXPECT_EQ(summary.dictionaryWords, 33000);
    ASSERT_GE(UseBuiltVersion(engine, tmp.File("words")), 0);
    EXPECT_TRUE(engine.header().wordTokens());
    // The last verse must read back as its source line without the "Gen 1:33 " reference prefix.
    EXPECT_EQ(DecodedLine(engine, 33), lines.back().substr(std::string("Gen 1:33 ").size()) + "||");
    // A small vocabulary keeps byte tokens.
    ASSERT_TRUE(CompileVersionText(tp.platform, SourceWithBooks({"Gen 1:1 In the beginning"}),
                                   options, tmp.File("small"), &summary, error));
    // A second engine is used so that the fixture's engine stays on the word-token version.
    Engine small(tp.platform);
    ASSERT_GE(UseBuiltVersion(small, tmp.File("small")), 0);
    EXPECT_FALSE(small.header().wordTokens());
}

TEST_F(CompilerTest, AFailedRebuildLeavesTheVersionItReplacesReadable) {
    const std::string dir = tmp.File("bibleredo");
    ASSERT_FALSE(BuildVersion(tp.platform, dir, SourceWithBooks({"Gen 1:1 The first text."}))
                     .empty());
    // A reader holds the version open while it is compiled again, and
    // writing the new files fails part way (the disk is full, say).
    ASSERT_GE(UseBuiltVersion(engine, dir), 0);
    // Injects a write failure on xref.dat into the test file system, after the reader has opened
    // the version.
    tp.fs.FailNth(testing::FsOp::Write, 1, "xref.dat");
    std::string error;
    EXPECT_FALSE(CompileVersionText(tp.platform,
                                    SourceWithBooks({"Gen 1:1 A second and much longer text."}),
                                    {}, dir, nullptr, error));
    // The compile must report the failed write in its message rather than only returning false.
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // The engine that was already open still decodes the first text after the failed rebuild.
    EXPECT_EQ(DecodedLine(engine, 1), "The first text.||");
    // After the failure, no half-written .new file for version, text or xref data is left in the
    // directory.
    for (const char* name : {"version.dat.new", "text.dat.new", "xref.dat.new"}) {
        EXPECT_FALSE(tp.fs.Exists(JoinPath(dir, name))) << name;
    }
    {
        Engine other(tp.platform);  // the files on disk are still the old version's
        ASSERT_GE(UseBuiltVersion(other, dir), 0);
        EXPECT_EQ(DecodedLine(other, 1), "The first text.||");
    }
    // Compiled again while open, the new files replace the old ones whole.
    tp.fs.ClearFaults();
    ASSERT_TRUE(CompileVersionText(tp.platform,
                                   SourceWithBooks({"Gen 1:1 A second and much longer text."}),
                                   {}, dir, nullptr, error))
        << error;
    EXPECT_EQ(DecodedLine(engine, 1), "The first text.||");  // the open version reads on
    // Only an engine opened after the successful rebuild sees the new text.
    Engine fresh(tp.platform);
    ASSERT_GE(UseBuiltVersion(fresh, dir), 0);
    EXPECT_EQ(DecodedLine(fresh, 1), "A second and much longer text.||");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// One row of the display table: the verse text placed after the Gen 1:1 reference, the two display
// switches given to SetVOpt, and the line DecodedLine must produce.
struct ShownCase {
    const char* name;
    const char* verse;  // the text after "Gen 1:1 "
    // Second argument of SetVOpt. In the rows it turns on footnote text and chooses the second
    // reading of a <var>, as FootnoteShown and VariantSecond show.
    bool variantsA;
    // Fourth argument of SetVOpt. When set, Strong's numbers appear in the decoded text, as in the
    // StrongsShown rows.
    bool strongs;
    const char* line;  // VerseToText with an empty label
};

// What a source text looks like when shown, for the rules of the source format.
const ShownCase kShownCases[] = {
    {"Blanks", "In   the\tbeginning", false, false, "In the beginning||"},
    {"Punctuation", "Now, (these) [are] the \"names\"; yes!", false, false,
     "Now, (these) [are] the \"names\"; yes!||"},
    {"StandalonePunctuation", "a -- b ... c", false, false, "a -- b ... c||"},
    {"Hyphens", "well-pleasing Beth-Lehem", false, false, "well-pleasing Beth-Lehem||"},
    {"Capitals", "the The THE LORD GOD Lord's", false, false, "the The THE LORD GOD Lord's||"},
    {"NoBlankBeforeClosers", "word ) and ]", false, false, "word) and]||"},
    {"Markers", "\\@italic\\@ a\\n b", false, false, "\\@italic\\@ a\\n b||"},
    {"Braces", "{x} <lt>y<gt>", false, false, "{x} <y>||"},
    {"StrongsHidden", "God <S430> created", false, false, "God created||"},
    {"StrongsShown", "God <S430>, created", false, true, "God <0430>, created||"},
    {"StrongsHiddenKeepsPunctuation", "God <S430>, created", false, false, "God, created||"},
    {"StrongsSecondForm", "x <S8674>", false, true, "x (8674)||"},
    // Punctuation after a Strong's number joins the word's own closing marks.
    {"QuoteThenStrongsThenComma", "the light \"day\" <S3117>, and", false, false,
     "the light \"day\", and||"},
    {"QuoteThenStrongsThenCommaShown", "the light \"day\" <S3117>, and", false, true,
     "the light \"day\", <03117> and||"},
    {"ApostropheThenStrongsThenStop", "his sons' <S1121>. And", false, false, "his sons'. And||"},
    {"ParenthesisThenTwoStrongs", "(a paren) <S2> <S3>; end", false, false, "(a paren); end||"},
    {"DashBetweenWordsWithStrongs", "the ground <S127>--man <S120>", false, false,
     "the ground--man||"},
    {"ApostropheBetweenWordsWithStrongs", "sabbath day <S4521>'s <S2192> journey", false, true,
     "sabbath day <04521>'s <02192> journey||"},
    {"FootnoteHidden", "the earth <fn>Or, land</fn>.", false, false, "the earth.||"},
    {"FootnoteShown", "the earth <fn>Or, land</fn>.", true, false, "the earth \\*Or, land\\*.||"},
    {"FootnoteInItsOwnCodes", "the earth <fn>\\@Or, land\\@</fn> and", true, false,
     "the earth \\@Or, land\\@ and||"},
    {"VariantFirst", "the <var>Lord<|>LORD</var> said", false, false, "the Lord said||"},
    {"VariantSecond", "the <var>Lord<|>LORD</var> said", true, false, "the LORD said||"},
    {"PunctuationBeforeTag", "law (<var>of God<|>of the LORD</var>)", true, false,
     "law (of the LORD)||"},
    {"TagsSeparateWords", "a<fn>b</fn>c", true, false, "a \\*b\\* c||"},
    {"FootnoteEndsTheVerse", "a <fn>b, c</fn>", true, false, "a \\*b, c\\*||"},
};

// Inherits CompilerTest, so every row gets its own platform, temporary directory and engine.
class ShownTest : public CompilerTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownTest, SourceTextShowsAsDocumented) {
    const ShownCase& c = GetParam();
    std::string dir = Build(SourceWithBooks({std::string("Gen 1:1 ") + c.verse}));
    ASSERT_FALSE(dir.empty());
    // Registers the version and opens a display slot directly instead of using UseBuiltVersion, so
    // the row's options can be set before decoding.
    const int version = engine.registry().Register(dir);
    const int slot = engine.registry().AddDisplaySlot(version, 1);
    // The third switch is false for every row, and the line is only read once SetVOpt has returned
    // kUseOk.
    ASSERT_EQ(engine.SetVOpt(slot, c.variantsA, false, c.strongs), kUseOk);
    EXPECT_EQ(DecodedLine(engine, 1), c.line);
}

// Names each instance after its row, so a failure shows as, for example,
// Cases/ShownTest.SourceTextShowsAsDocumented/FootnoteShown.
INSTANTIATE_TEST_SUITE_P(Cases, ShownTest, ::testing::ValuesIn(kShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
