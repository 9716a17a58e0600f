/*
 * Runs the tool's search subcommand end to end on a small version built in a temporary data
 * directory, and checks stdout, stderr and exit codes. The fixture builds the version for each
 * test and puts the data directory and the subcommand in front of every argument list. Output is a
 * count line, then one reference per verse. With --highlight, each reference is followed by a tab
 * and the verse text, with found words in \_ marks. Finding nothing exits 1 and bad input exits 2.
 */
#include <gtest/gtest.h>

#include "tests/search/search_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora::testing {
namespace {

class SearchCommand : public ::testing::Test {
  protected:
    SearchCommand() {
        // dir keeps the path BuildVersion returns, and the last search case passes it in place of
        // the name TEST.
        dir =
            BuildVersion(tp.platform, tmp.File("bibletest"), SourceWithBooks(SearchBibleVerses()));
    }
    CommandResult Search(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--data", tmp.path(), "search"};
        all.insert(all.end(), args.begin(), args.end());
        return RunTool(all);
    }
    TestPlatform tp;
    TempDir tmp;
    std::string dir;
};

TEST_F(SearchCommand, CountThenOneReferencePerVerse) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"TEST", "faith"}, "4\nGenesis 1:2\nGenesis 1:4\nExodus 1:1\nMatthew 1:1\n"},
        {{"TEST", "faith", "&", "works"}, "1\nGenesis 1:4\n"},
        {{"TEST", "faith & works"}, "1\nGenesis 1:4\n"},
        {{"TEST", "--range", "nt", "faith"}, "1\nMatthew 1:1\n"},
        {{"TEST", "--range", "gen 1:3-5", "faith"}, "1\nGenesis 1:4\n"},
        {{"TEST", "--phrase", "the", "morning"}, "1\nGenesis 1:5\n"},  // verified before printing
        {{"TEST", "the", "morning"}, "1\nGenesis 1:5\n"},
        {{"TEST", "and", "the"},
         "6\nGenesis 1:1\nGenesis 1:2\nGenesis 1:4\nGenesis 1:5\nExodus "
         "1:1\nMatthew 1:3\n"},
        {{"TEST", "--phrase", "and", "the"},
         "4\nGenesis 1:1\nGenesis 1:4\nGenesis 1:5\nMatthew 1:3\n"},
        {{"TEST", "3068"}, "1\nMatthew 1:3\n"},
        {{"TEST", ""}, "0\n"},
        {{dir, "*eth"}, "2\nGenesis 1:3\nExodus 1:2\n"},
    };
    // Every case exits 0, even the empty query, which prints only the count 0. "and the" finds six
    // verses as separate words but only four as a phrase.
    for (const Case& c : cases) {
        auto r = Search(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << c.args.back();
    }
}

TEST_F(SearchCommand, HighlightShowsTheVerseWithItsFoundWords) {
    auto r = Search({"TEST", "--highlight", "--phrase", "the morning"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "1\nGenesis 1:5\tAnd the evening and \\_the\\_ \\_morning\\_ were the first day, "
              "without form, and void.\n");
    // A Strong's number: the word that carries it, and the number itself.
    r = Search({"TEST", "--highlight", "03068"});
    EXPECT_EQ(r.out,
              "2\nGenesis 1:2\tThe \\_LORD\\_ \\_<03068>\\_ saw that faith was good and loved "
              "the light.\nExodus 1:3\tWorks of the hand, the \\_LORD\\_ \\_<03068>\\_ of "
              "hosts.\n");
    r = Search({"TEST", "--highlight", "love*", "|", "#LORD"});
    // Matches from both sides of | come out in book order, and love* marks each ending it finds,
    // including the capitalised Love.
    EXPECT_EQ(r.out,
              "5\nGenesis 1:2\tThe \\_LORD\\_ saw that faith was good and \\_loved\\_ the light.\n"
              "Genesis 1:3\t\\_Love\\_ worketh no ill; he \\_loveth\\_ the Lord.\n"
              "Genesis 1:4\tFaith without works is dead, and the \\_lovely\\_ works abide.\n"
              "Exodus 1:3\tWorks of the hand, the \\_LORD\\_ of hosts.\n"
              "Matthew 1:3\tAnd Judas begat Phares and the \\_LORD\\_.\n");
}

TEST_F(SearchCommand, FailuresAndTheirExitCodes) {
    // A single missing word fails the whole search with exit 1 and an empty stdout, even though
    // faith on its own has matches.
    auto r = Search({"TEST", "faith", "zebra"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "not found: zebra\n");
    r = Search({"TEST", "2717"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "not found: 2717\n");
    // Exit 2 covers an unreadable range, a version path that does not exist, a missing query
    // (which also prints usage) and an unknown option.
    r = Search({"TEST", "--range", "zz 9:9", "faith"});
    EXPECT_EQ(r.exitCode, 2);
    r = Search({tmp.File("nothing"), "faith"});
    EXPECT_EQ(r.exitCode, 2);
    r = Search({"TEST"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("usage"), std::string::npos);
    r = Search({"TEST", "--bogus", "faith"});
    EXPECT_EQ(r.exitCode, 2);
}

TEST_F(SearchCommand, WorkspaceCodesArePrinted) {
    std::vector<std::string> verses;
    // This builds 31,101 verses in Gen 1, one more than the loop's 31,100. Searching that version
    // is expected to exit 2 with only the code 2 on stderr.
    for (int n = 1; n <= 31100; ++n) verses.push_back("Gen 1:" + std::to_string(n) + " a");
    verses.push_back("Gen 1:31101 b");
    ASSERT_FALSE(BuildVersion(tp.platform, tmp.File("biblebig"), SourceWithBooks(verses)).empty());
    auto r = Search({tmp.File("biblebig"), "a"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "2\n");
}

}  // namespace
}  // namespace velmora::testing
