/*
 * Runs velmora-tool's passage and ref commands against a small token version and versions built
 * from source, checking their exact stdout, stderr and exit codes. The fixture writes the standard
 * small version with one verse replaced, and each test passes --data with the temporary directory,
 * so short names such as TEST resolve there. Cases cover output forms and reference styles, ranges
 * split over arguments, the pilcrow from saved verse marks, the failing step of a bad range, usage
 * errors, the verse numbers that ref prints, and the Strong's, footnote and variant options. The
 * last test calls PrintableVerseLine directly with a pass-through code translation.
 */
#include <gtest/gtest.h>

#include "engine/engine_interface.h"
#include "tests/support/run_command.h"
#include "tests/support/small_token_version.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"
#include "tools/tool_version.h"

namespace velmora {
namespace {

using testing::RunTool;
using testing::SmallTokenVersion;
using testing::TempDir;

class PassageCommand : public ::testing::Test {
  protected:
    PassageCommand() {
        SmallTokenVersion v = SmallTokenVersion::Standard();
        // Replaces the fixture's verse at index 2 with two token bytes; the cases below expect
        // Genesis 1:2 to read "the beginning".
        v.verses[2] = "\x0b\x0c";
        dir = v.WriteTo(tmp.File("bibletest"));
    }
    TempDir tmp;
    std::string dir;
};

TEST_F(PassageCommand, OneLinePerVerseInEachForm) {
    struct Case {
        std::vector<std::string> options;
        std::string out;
    } cases[] = {
        {{}, " Genesis 1:1 In the beginning\n Genesis 1:2 the beginning\n"},
        {{"--form", "plain", "--style", "0"}, " 1 In the beginning\n 2 the beginning\n"},
        {{"--form", "rtf", "--style", "1"}, " Gen 1:1 In the beginning\n Gen 1:2 the beginning\n"},
        {{"--form", "window", "--style", "4"},
         "\\li360\\fi-360  In the beginning\\par \n\\li360\\fi-360  the beginning\\par \n"},
    };
    // Each case adds its options after the version and ends with the same range, so only the form
    // and style change the output. With no options, each line shows the full book name with
    // chapter and verse.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--data", tmp.path(), "passage", dir};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back("gen 1:1-2");
        auto r = RunTool(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

TEST_F(PassageCommand, RangeMayBeSeveralArgumentsAndVersionAShortName) {
    // The range arrives as two arguments, "john" and "3:16". Style 2 prints the abbreviated book
    // with chapter and verse.
    auto r = RunTool({"--data", tmp.path(), "passage", "TEST", "--style", "2", "john", "3:16"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, " Joh 3:16 For God so\n");
}

TEST_F(PassageCommand, MarkedVersesShowThePilcrow) {
    VerseMarks marks;
    // Marks verse number 1 and saves the marks as versemrk.dat in the data directory used by the
    // command.
    marks.Set(1, true);
    testing::TestPlatform tp;
    ASSERT_TRUE(marks.Save(tp.fs, tmp.File("versemrk.dat")));
    auto r = RunTool({"--data", tmp.path(), "passage", dir, "gen 1:1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The pilcrow follows the reference and comes before the verse text.
    EXPECT_EQ(r.out, " Genesis 1:1\xc2\xb6 In the beginning\n");
}

TEST_F(PassageCommand, BadRangePrintsTheFailingStep) {
    struct Case {
        const char* range;
        const char* err;
    } cases[] = {
        {"nowhere 1:1", "step 1: no book is called nowhere\n"},
        {"gen 1:1-nowhere", "step 2: no book is called nowhere\n"},
        {"gen 2:1-1:5", "step 4: the end Genesis 1:5 comes before the start Genesis 2:1\n"},
        {"gen 51:1", "step 1: Genesis has 50 chapters\n"},
        {"Gen 50:27", "step 1: Genesis 50 has 26 verses\n"}};
    // The step number tells which part failed: 1 for the start reference, including chapter and
    // verse counts; 2 for the end's book; 4 for an end before the start. Stdout stays empty.
    for (const Case& c : cases) {
        auto r = RunTool({"--data", tmp.path(), "passage", dir, c.range});
        EXPECT_EQ(r.exitCode, 2) << c.range;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err) << c.range;
    }
}

TEST_F(PassageCommand, BadOptionsAndVersions) {
    // Each argument list has one fault: an unknown form, a style out of range or not a number, an
    // unknown option, or no range. All of them exit with 2 and print the passage usage.
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"passage", dir, "--form", "html", "gen 1:1"},
                                               {"passage", dir, "--style", "5", "gen 1:1"},
                                               {"passage", dir, "--style", "x", "gen 1:1"},
                                               {"passage", dir, "--bold", "gen 1:1"},
                                               {"passage", dir}}) {
        args.insert(args.begin(), {"--data", tmp.path()});
        auto r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("usage: velmora-tool passage"), std::string::npos) << r.err;
    }
    // A version path that does not exist fails with the open code 301 instead of the usage text.
    auto r = RunTool({"--data", tmp.path(), "passage", tmp.File("none"), "gen 1:1"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "301\n");
}

TEST_F(PassageCommand, RefPrintsBothEndsOfTheRange) {
    struct Case {
        const char* text;
        const char* out;
    } cases[] = {
        {"gen 1:1", "1\t1\tGenesis 1:1\tGenesis 1:1\n"},
        {"gen", "1\t1533\tGenesis 1:1\tGenesis 50:26\n"},
        {"gen 3", "57\t80\tGenesis 3:1\tGenesis 3:24\n"},
        {"jn 3:16-18", "26137\t26139\tJohn 3:16\tJohn 3:18\n"},
        {"1sa 1:1", "7214\t7214\t1 Samuel 1:1\t1 Samuel 1:1\n"},
    };
    // ref prints the first and last verse numbers, then both references in full. A whole book or
    // chapter expands to its first and last verse, for example "gen 3" to 57 through 80.
    for (const Case& c : cases) {
        auto r = RunTool({"--data", tmp.path(), "ref", dir, c.text});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << c.text;
    }
    // A backwards range fails at step 4 here too. The range is split over two arguments, and the
    // version is named by its short name in lower case.
    auto r = RunTool({"--data", tmp.path(), "ref", "test", "gen", "3:5-3:1"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "step 4: the end Genesis 3:1 comes before the start Genesis 3:5\n");
    // With no reference the command prints its usage.
    r = RunTool({"--data", tmp.path(), "ref", dir});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("usage: velmora-tool ref"), std::string::npos);
}

TEST(PassageCommandOptions, StrongsFootnotesAndVariants) {
    TempDir tmp;
    testing::TestPlatform tp;
    // The first version has Strong's tags, a var reading and a footnote; the second has an alt
    // reading. Each build must return a non-empty path.
    const std::string first = testing::BuildVersion(
        tp.platform, tmp.File("biblea"),
        testing::SourceWithBooks(
            {"Gen 1:1 In the beginning <S7225> God <S430> created.",
             "Gen 1:2 Let there be light: <var>and<|>but</var> there was light.",
             "Matt 1:1 Jesus <S2424> Christ, <fn>Or, the genealogy</fn> the son of David."}));
    const std::string second = testing::BuildVersion(
        tp.platform, tmp.File("bibleb"),
        testing::SourceWithBooks({"Gen 1:1 He said <alt>yes<|>no</alt> today."}));
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    struct Case {
        std::string dir;
        std::vector<std::string> options;
        std::string out;
    } cases[] = {
        {first,
         {},
         " Genesis 1:1 In the beginning God created.\n"
         " Genesis 1:2 Let there be light: and there was light.\n"
         " Matthew 1:1 Jesus Christ, the son of David.\n"},
        {first,
         {"--strongs"},
         " Genesis 1:1 In the beginning <07225> God <0430> created.\n"
         " Genesis 1:2 Let there be light: and there was light.\n"
         " Matthew 1:1 Jesus <2424> Christ, the son of David.\n"},
        {first,
         {"--footnotes"},
         " Genesis 1:1 In the beginning God created.\n"
         " Genesis 1:2 Let there be light: but there was light.\n"
         " Matthew 1:1 Jesus Christ, [Or, the genealogy] the son of David.\n"},
        {second, {}, " Genesis 1:1 He said yes today.\n"},
        {second, {"--variants"}, " Genesis 1:1 He said no today.\n"},
        {second, {"--footnotes"}, " Genesis 1:1 He said yes today.\n"},
    };
    // --strongs prints the numbers in angle brackets, and the Genesis numbers gain a leading zero.
    // --footnotes shows footnote text in square brackets and the second var reading. --variants
    // picks the second alt reading, which --footnotes leaves alone.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--data", tmp.path(), "passage", c.dir};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // The first version spans two books, so its range runs from Genesis into Matthew; the
        // second has only Genesis 1:1.
        args.push_back(c.dir == first ? "gen 1:1-mat 1:1" : "gen 1:1");
        auto r = RunTool(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(PrintableVerseLine, LineBreaksBecomeBlanksAndCharactersAreShown) {
    testing::TestPlatform tp;
    Engine engine(tp.platform);
    // A code translation that returns lines unchanged, so the result shows only what
    // PrintableVerseLine itself does.
    struct Identity : CodeTranslation {
        int OutputMode() const override { return kOutputPlain; }
        int TranslateCodes(std::string& line, int) override { return int(line.size()); }
    } codes;
    EngineInterface ops(engine, codes);
    // Sets charset 0 and applies its default tables, so the last two bytes of the input are
    // converted.
    engine.header().SetByte(header_layout::kCharset, 0);
    ApplyCharsetDefaults(0, engine.ctx().tables, engine.ctx().fontName);
    // CR LF, a lone LF and a lone CR each become one blank. " 5" keeps its own blank, which gives
    // two blanks after "a".
    EXPECT_EQ(PrintableVerseLine(ops, "a\r\n 5 b\nc\rd\x14\x82", kOutputPlain),
              "a  5 b c d\xb6\xe9");
    // Greek text keeps its codes.
    engine.header().SetByte(header_layout::kCharset, 4);
    // Changing only the charset byte to 4 is enough for the same two bytes to come back unchanged.
    EXPECT_EQ(PrintableVerseLine(ops, "a\x14\x82", kOutputPlain), "a\x14\x82");
}

}  // namespace
}  // namespace velmora
