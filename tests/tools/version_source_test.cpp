// The source format's rules and the header the compiler writes from it.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"
#include "tools/version_source.h"

namespace velmora {
namespace {

using namespace header_layout;
using testing::TempDir;
using testing::TestPlatform;

// One refused source: a test name, the complete source text and the start of the error the
// compiler must give.
struct BadSource {
    const char* name;
    const char* source;
    const char* error;  // the start of the compiler's message
};

const BadSource kBadSources[] = {
    {"NoName", "@book Gen | Genesis | Gen\nGen 1:1 a\n", "line 3: no @name"},
    {"UnknownDirective", "@name T\n@colour red\n", "line 2: unknown directive @colour"},
    {"DirectiveAfterVerses", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 a\n@date x\n",
     "line 4: directive after the first verse line"},
    {"LongName", "@name ABCDEFGHIJK\n", "line 1: @name needs 1 to 10 characters"},
    {"BookWithoutAbbrev", "@name T\n@book Gen | Genesis\n",
     "line 2: @book needs CODE | Full Name | Abbr"},
    {"LongBookName", "@name T\n@book Gen | Genesis and more of it | Gen\n",
     "line 2: book name longer than 15 characters"},
    {"UnknownBook", "@name T\n@book Gen | Genesis | Gen\nExod 1:1 a\n",
     "line 3: unknown book code 'Exod'"},
    {"BadReference", "@name T\n@book Gen | Genesis | Gen\nGen 1-1 a\n",
     "line 3: bad chapter:verse '1-1'"},
    {"VersesOutOfOrder", "@name T\n@book Gen | Genesis | Gen\nGen 1:2 a\nGen 1:1 b\n",
     "line 4: verses out of order"},
    {"ChapterGap", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 a\nGen 3:1 b\n",
     "line 4: chapters must follow each other"},
    {"EmptyBook", "@name T\n@book Gen | Genesis | Gen\n@book Exod | Exodus | Exo\nGen 1:1 a\n",
     "line 5: book 'Exod' has no verses"},
    {"UnknownMarkup", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 a <b>bold</b>\n",
     "line 3: unknown markup <b>"},
    {"LooseAngle", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 a < b\n",
     "line 3: '<' without '>'"},
    {"StrongsTooHigh", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 a <S8854>\n",
     "line 3: Strong's number above 8853"},
    {"NestedVariants", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 <var>a <fn>b</fn><|>c</var>\n",
     "line 3: variants do not nest"},
    {"VariantWithoutBar", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 <var>a</var>\n",
     "line 3: <var> and <alt> need <|>"},
    {"SeparatorInVariant", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 <fn>a <sep> b</fn>\n",
     "line 3: <sep> inside a variant"},
    {"Unclosed", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 <fn>a\n",
     "line 3: variant not closed"},
    {"BothVariantKinds",
     "@name T\n@book Gen | Genesis | Gen\nGen 1:1 <var>a<|>b</var>\nGen 1:2 <alt>a<|>b</alt>\n",
     "line 3: <var> needs a text kind below 4"},
    {"StrayBackslash", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 a\\b\n",
     "line 3: a backslash must begin"},
    {"LongWord", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 abcdefghijklmnopqrstuvwxyzabcdef\n",
     "line 3: word longer than 31 characters"},
    {"UnreachableCase", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 lORD\n",
     "line 3: the word 'lORD' cannot be kept with its case"},
    {"NotInCodePage", "@name T\n@book Gen | Genesis | Gen\nGen 1:1 \xE2\x82\xAC\xE4\xB8\xAD\n",
     "line 3: verse text with a character the encoding lacks"},
    {"KindTwoWithSeparator", "@name T\n@textkind 2\n@book Gen | Genesis | Gen\nGen 1:1 a <sep> b\n",
     "text kind 2 treats tokens 3 and 4 as variant markers"},
};

// Each run makes its own platform and temporary directory, so this suite needs no fixture state.
class BadSourceTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSourceTest, IsRefusedWithItsReason) {
    TestPlatform tp;
    TempDir tmp;
    std::string error;
    // No summary is requested; only the result and the message are checked.
    EXPECT_FALSE(
        CompileVersionText(tp.platform, GetParam().source, {}, tmp.File("out"), nullptr, error));
    // Compares a prefix of the error as long as the expected text. If the error is shorter, substr
    // returns all of it and the comparison fails instead of throwing.
    EXPECT_EQ(error.substr(0, std::string(GetParam().error).size()), GetParam().error) << error;
}

// Each instance is named after its row.
INSTANTIATE_TEST_SUITE_P(Sources, BadSourceTest, ::testing::ValuesIn(kBadSources),
                         [](const auto& info) { return std::string(info.param.name); });

class HeaderTest : public ::testing::Test {
  protected:
    TestPlatform tp;
    TempDir tmp;
    Engine engine{tp.platform};

    // Compiles into a fresh bibleN directory and keeps its path in dir for Exists and file reads.
    // It then opens the directory in the fixture's engine and returns that engine's header. Tests
    // read what they need from one returned header before calling Build again, because the same
    // engine moves on to the next version.
    const VersionHeader& Build(const std::string& source, const CompileOptions& o = {}) {
        dir = testing::BuildVersion(tp.platform, tmp.File("bible" + std::to_string(++builds_)),
                                    source, o);
        // EXPECT rather than ASSERT is used here: gtest's fatal ASSERT macros return from the
        // function, so they only compile in functions returning void.
        EXPECT_FALSE(dir.empty());
        EXPECT_GE(testing::UseBuiltVersion(engine, dir), 0);
        return engine.header();
    }
    // Joins dir and name with nothing between them, so it relies on the directory string ending in
    // a path separator.
    bool Exists(const char* name) { return tp.fs.Exists(dir + name); }

    std::string dir;

  private:
    int builds_ = 0;
};

TEST_F(HeaderTest, BooksChaptersAndVerses) {
    // Gen has chapters 1 and 2, while Exod and Matt have one chapter each. The extra directive
    // sets the date.
    const VersionHeader& h =
        Build(testing::SourceWithBooks({"Gen 1:1 a", "Gen 1:2 b", "Gen 2:1 c", "Gen 2:4 d",
                                        "Exod 1:1 e", "Matt 1:1 f", "Matt 1:2 g"},
                                       {"@date 4/29/98"}));
    // Revision 6 is what a compile gets when no revision is requested.
    EXPECT_EQ(h.revision(), 6);
    EXPECT_EQ(h.verseCount(), 9);  // Gen 2:2 and 2:3 filled in empty
    EXPECT_EQ(h.BookCount(), 3);
    // The four chapters are Gen 1, Gen 2, Exod 1 and Matt 1.
    EXPECT_EQ(h.chapterCount(), 4);
    // Gen takes verses 1 to 6 and Exod takes verse 7, so Matthew opens at verse 8.
    EXPECT_EQ(h.ntStart(), 8);
    // Book indices start at zero in source order: 0 is Genesis, 1 is Exodus and 2 is Matthew.
    EXPECT_EQ(h.BookName(1), "Exodus");
    EXPECT_EQ(h.BookAbbrev(2), "Mat");
    EXPECT_EQ(h.BookFirstVerse(0), 1);
    // Exodus starts right after the six Genesis verses. Index 3, one past the last book, gives 10,
    // one past the last verse.
    EXPECT_EQ(h.BookFirstVerse(1), 7);
    EXPECT_EQ(h.BookFirstVerse(3), 10);
    // Matthew's chapter is the fourth, and index 3 again gives one past the end.
    EXPECT_EQ(h.BookFirstChapter(2), 4);
    EXPECT_EQ(h.BookFirstChapter(3), 5);
    EXPECT_TRUE(h.ChapterWordMode());
    // Gen 2 runs from verse 1 to 4, with verses 2 and 3 filled in.
    EXPECT_EQ(h.ChapterVerses(2), 4);
    EXPECT_EQ(h.ShortName(), "TEST");
    EXPECT_EQ(h.Date(), "4/29/98");
    EXPECT_EQ(h.controlTokens(), 5);
    EXPECT_EQ(h.firstStrongs(), 65535);  // no Strong's numbers
    // Verse 4 is Gen 2:2, one of the filled-in verses, so it decodes with no words.
    EXPECT_EQ(testing::DecodedLine(engine, 4), "||");
    // id.dat holds the short name on two CRLF-ended lines. The path given to tmp.Read is made
    // relative to the temporary directory.
    EXPECT_EQ(tmp.Read(dir.substr(tmp.path().size() + 1) + "id.dat"), "TEST\r\nTEST\r\n");
    // Each of these files appears only when its feature is used: Strong's numbers, revision 7 and
    // @fontsmap respectively, as the later tests show.
    EXPECT_FALSE(Exists("xrefndxs.dat"));
    EXPECT_FALSE(Exists("textopt.dat"));
    EXPECT_FALSE(Exists("Fonts.Map"));
}

TEST_F(HeaderTest, ManyChaptersUseTheByteTable) {
    std::string s = "@name BIG\n@book Ps | Psalms | Psa\n";
    // 700 chapters in one book. Chapter c has c % 5 + 1 verses, except chapter 119, which has 176.
    for (int c = 1; c <= 700; ++c) {
        for (int v = 1; v <= (c == 119 ? 176 : c % 5 + 1); ++v) {
            s += "Ps " + std::to_string(c) + ":" + std::to_string(v) + " w\n";
        }
    }
    const VersionHeader& h = Build(s);
    // Unlike the small text in the previous test, this header does not use chapter word mode.
    EXPECT_FALSE(h.ChapterWordMode());
    EXPECT_EQ(h.chapterCount(), 700);
    EXPECT_EQ(h.ChapterVerses(119), 176);
    // 700 % 5 is 0, so the last chapter has one verse.
    EXPECT_EQ(h.ChapterVerses(700), 1);
    EXPECT_EQ(h.ntStart(), h.verseCount() + 1);  // one book: all Old Testament
}

TEST_F(HeaderTest, FlagsFollowTheMarkup) {
    // A single Strong's number sets only the Strong's flag and brings xrefndxs.dat into the build.
    EXPECT_EQ(Build(testing::SourceWithBooks({"Gen 1:1 a <S1>"})).flags(), kFlagStrongs);
    EXPECT_TRUE(Exists("xrefndxs.dat"));
    const VersionHeader& h1 = Build(testing::SourceWithBooks({"Gen 1:1 a <fn>b</fn>"}));
    // A footnote alone sets the first variant flag and text kind 1.
    EXPECT_EQ(h1.flags(), kFlagVariantsA);
    EXPECT_EQ(h1.textKind(), 1);
    const VersionHeader& h2 =
        Build(testing::SourceWithBooks({"Gen 1:1 a <alt>b<|>c</alt> <fn>d</fn>"}));
    // An <alt> pair together with a footnote sets both variant flags and text kind 4.
    EXPECT_EQ(h2.flags(), kFlagVariantsA | kFlagVariantsB);
    EXPECT_EQ(h2.textKind(), 4);
    // Directives set the text kind, right-to-left and the charset directly.
    EXPECT_EQ(
        Build(testing::SourceWithBooks({"Gen 1:1 a"}, {"@textkind 6", "@rtl yes", "@charset 2"}))
            .textKind(),
        6);
    EXPECT_TRUE(engine.header().rightToLeft());
    EXPECT_EQ(engine.header().charset(), 2);
}

TEST_F(HeaderTest, RevisionSevenIsScrambledWithItsTextOptions) {
    CompileOptions o;
    // Requests the scrambled revision.
    o.revision = 7;
    const VersionHeader& h =
        Build(testing::SourceWithBooks({"Gen 1:1 the the the and The end"}), o);
    EXPECT_EQ(h.revision(), 7);
    EXPECT_EQ(h.ShortName(), "TEST");  // read back through the descrambler
    EXPECT_TRUE(Exists("textopt.dat"));
    const std::string raw = tmp.Read(dir.substr(tmp.path().size() + 1) + "version.dat");
    // The scrambled version.dat must not store any book name in readable form.
    EXPECT_EQ(raw.find("Genesis"), std::string::npos);
    // Checks the first two bytes of the text options, read low byte first as a signed 16-bit
    // value. That value must be above 127.
    EXPECT_GT(static_cast<int16_t>(engine.ctx().textOptions[0] | engine.ctx().textOptions[1] << 8),
              127);
    EXPECT_EQ(testing::DecodedLine(engine, 1), "the the the and The end||");
    // Building the same place as revision 6 takes textopt.dat away again.
    std::string error;
    // Default options recompile the same directory at revision 6, which must remove the old
    // textopt.dat.
    ASSERT_TRUE(CompileVersionText(tp.platform, testing::SourceWithBooks({"Gen 1:1 the"}), {}, dir,
                                   nullptr, error))
        << error;
    EXPECT_FALSE(Exists("textopt.dat"));
}

TEST_F(HeaderTest, FontsMapIsWrittenWhenAsked) {
    // The DefaultFont entry names the font, and the numeric entry changes the case tables.
    Build(testing::SourceWithBooks({"Gen 1:1 a"},
                                   {"@fontsmap DefaultFont Test Sans", "@fontsmap 65 97 97 65"}));
    EXPECT_TRUE(Exists("Fonts.Map"));
    EXPECT_EQ(engine.ctx().fontName, "Test Sans");
    // After the numeric entry, the upper-case table maps 97 to 65.
    EXPECT_EQ(engine.ctx().tables.upper[97], 65);
}

TEST(BuildVersionCommandTest, CompilesAndReports) {
    TempDir tmp;
    const std::string src =
        tmp.Write("kjv.txt", testing::SourceWithBooks({"Gen 1:1 In the beginning."}));
    // Runs the command-line tool with revision, token kind, index size and cross-reference
    // options.
    testing::CommandResult r =
        testing::RunTool({"build-version", src, tmp.File("bibletest"), "--revision", "7",
                          "--tokens", "words", "--index", "67", "--xref", "plain"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The report line must give the counts for this one-verse text.
    EXPECT_NE(r.out.find("1 verses, 1 books, 1 chapters; 3 dictionary words"), std::string::npos)
        << r.out;
    // The header command reads back what the build wrote.
    r = testing::RunTool({"header", tmp.File("bibletest")});
    EXPECT_NE(r.out.find("revision: 7"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("word tokens: yes"), std::string::npos);

    // Exit codes differ: 2 for the --index value 40 here, and 1 for a missing input file or a
    // source the compiler refuses.
    r = testing::RunTool({"build-version", src, tmp.File("other"), "--index", "40"});
    EXPECT_EQ(r.exitCode, 2);
    r = testing::RunTool({"build-version", tmp.File("missing.txt"), tmp.File("other")});
    EXPECT_EQ(r.exitCode, 1);
    tmp.Write("bad.txt", "@name X\n");
    r = testing::RunTool({"build-version", tmp.File("bad.txt"), tmp.File("other")});
    EXPECT_EQ(r.exitCode, 1);
    // A source holding only @name is refused for having no @book lines.
    EXPECT_NE(r.err.find("no @book lines"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(IndexSizeTest, SmallestRecordThatHoldsTheLongestVerse) {
    testing::TestPlatform tp;
    testing::TempDir tmp;
    std::string longVerse = "Gen 1:2";
    // Verse 2 gets the 200 words w0 to w199, far longer than verse 1.
    for (int i = 0; i < 200; ++i) longVerse += " w" + std::to_string(i);
    const std::string source = testing::SourceWithBooks({"Gen 1:1 short", longVerse});
    CompileSummary summary;
    std::string error;
    ASSERT_TRUE(CompileVersionText(tp.platform, source, {}, tmp.File("a"), &summary, error))
        << error;
    // With no index size given, the compiler picks 51 for this text.
    EXPECT_EQ(summary.indexSize, 51);
    CompileOptions o;
    o.indexSize = 35;
    EXPECT_FALSE(CompileVersionText(tp.platform, source, o, tmp.File("b"), nullptr, error));
    // A forced size too small for the longest verse fails with exactly this message.
    EXPECT_EQ(error, "a verse is too long for index records of size 35");
    o.wordTokens = true;  // counted in 16-bit units: 8-bit lengths hold 255 tokens
    EXPECT_TRUE(CompileVersionText(tp.platform, source, o, tmp.File("c"), &summary, error))
        << error;
    // An explicit size larger than needed is kept as given.
    o.indexSize = 67;
    EXPECT_TRUE(CompileVersionText(tp.platform, source, o, tmp.File("d"), &summary, error))
        << error;
    EXPECT_EQ(summary.indexSize, 67);
}

}  // namespace
}  // namespace velmora
