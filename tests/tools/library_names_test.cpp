// References and searches as a person types them, on the real library: the
// RV1909 reads English names, ranges run into another book, a bad reference
// says what is wrong, Spanish words are found without their accents and a
// Strong's search marks its words. Skipped when the library is not built.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"

namespace velmora::testing {
namespace {

// Fixture for tests that run the tool against the built library at VELMORA_LIBRARY_DIR. Every test
// is skipped unless both the KJV and the RV1909 version files are present.
class LibraryNames : public ::testing::Test {
  protected:
    void SetUp() override {
        // Opening an ifstream only probes for the file. If either version is missing, the test is
        // skipped rather than failed.
        if (!std::ifstream(library + "/bibleKJV/version.dat") ||
            !std::ifstream(library + "/bibleRV1909/version.dat")) {
            GTEST_SKIP() << "the default library is not built in " << library;
        }
    }
    CommandResult Tool(std::vector<std::string> args) {
        // Prepends --data and the library path, so each call reads the real library instead of a
        // temporary one.
        args.insert(args.begin(), {"--data", library});
        return RunTool(args);
    }
    // The number of verses a search finds (its first line).
    int Found(const std::string& version, const std::string& query) {
        CommandResult r = Tool({"search", version, query});
        EXPECT_EQ(r.exitCode, 0) << query << ": " << r.err;
        // std::stoi reads the leading count and stops at the first newline. -1 marks a failed
        // search, which the EXPECT above has already reported.
        return r.exitCode == 0 ? std::stoi(r.out) : -1;
    }

    // Set from a compile-time macro, so the library location is fixed when the tests are built.
    const std::string library = VELMORA_LIBRARY_DIR;
    // Scratch directory for files a test writes, such as the exported verse list.
    TempDir tmp;
};

TEST_F(LibraryNames, TheSpanishVersionReadsEnglishNames) {
    struct Case {
        const char* text;
        const char* out;
    } cases[] = {
        {"John 3:16", "26137\t26137\tJuan 3:16\tJuan 3:16\n"},  // the entry dialog's example
        {"Gen 1:1", "1\t1\tG\xC3\xA9nesis 1:1\tG\xC3\xA9nesis 1:1\n"},
        {"Revelation 22:21", "31102\t31102\tApocalipsis 22:21\tApocalipsis 22:21\n"},
        {"Jn3:16", "26137\t26137\tJuan 3:16\tJuan 3:16\n"},
        {"Juan 3:16", "26137\t26137\tJuan 3:16\tJuan 3:16\n"},
        {"Re 22:21", "31102\t31102\tApocalipsis 22:21\tApocalipsis 22:21\n"},
    };
    for (const Case& c : cases) {
        // Each case checks the ref output: the start and end verse numbers, then both references
        // in the Spanish version's book names, whatever language the input used.
        CommandResult r = Tool({"ref", "RV1909", c.text});
        EXPECT_EQ(r.exitCode, 0) << c.text << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.text;
    }
}

TEST_F(LibraryNames, AVerseListRunsIntoAnotherBook) {
    const std::string file = tmp.File("verse.lst");
    // The range runs from Genesis 1:1 to Revelation 22:21 across every book boundary, and it is
    // exported to a file and then imported back.
    CommandResult r = Tool({"verselist", "export", "KJV", file, "gen 1:1-rev 22:21"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = Tool({"verselist", "import", "KJV", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Only the first line of the import output is compared; 31102 is the verse number that ref
    // gives Revelation 22:21, so the whole Bible came back.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "31102");
}

TEST_F(LibraryNames, ABadReferenceSaysWhatIsWrong) {
    struct Case {
        const char* version;
        const char* text;
        const char* err;
    } cases[] = {
        {"KJV", "Genesis 50:27", "step 1: Genesis 50 has 26 verses\n"},
        {"KJV", "Malachi 5:1", "step 1: Malachi has 4 chapters\n"},
        {"KJV", "Xyzzy 1:1", "step 1: no book is called Xyzzy\n"},
        {"RV1909", "Malachi 5:1",
         "step 1: Malaqu\xC3\xAD"
         "as has 4 chapters\n"},
    };
    for (const Case& c : cases) {
        CommandResult r = Tool({"ref", c.version, c.text});
        // A bad reference exits with 2 and prints the failing step and the reason on stderr. The
        // RV1909 case names the book as that version spells it.
        EXPECT_EQ(r.exitCode, 2) << c.text;
        EXPECT_EQ(r.err, c.err) << c.text;
    }
}

TEST_F(LibraryNames, SpanishWordsAreFoundWithoutTheirAccents) {
    EXPECT_EQ(Found("RV1909", "coraz\xC3\xB3n"), 804);
    EXPECT_EQ(Found("RV1909", "corazon"), 804);
    // A trailing asterisk widens the match, so it must find more verses than the exact word does.
    EXPECT_GT(Found("RV1909", "corazon*"), 804);
    // The unaccented spelling and the accented one must find the same number of verses.
    EXPECT_EQ(Found("RV1909", "senor"), Found("RV1909", "se\xC3\xB1or"));
    CommandResult r = Tool({"search", "RV1909", "--highlight", "corazon"});
    // --highlight wraps each found word in backslash-underscore markers, and the marked word keeps
    // its accents in the output.
    EXPECT_NE(r.out.find("\\_coraz\xC3\xB3n\\_"), std::string::npos);
}

TEST_F(LibraryNames, StrongsSearchesMarkTheirWords) {
    for (const char* number : {"2316", "03068"}) {
        // Both an unpadded and a zero-padded Strong's number are searched with highlighting.
        CommandResult r = Tool({"search", "KJV", "--highlight", number});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Every verse found shows a word marked, not only the number.
        size_t lines = 0, marked = 0;
        // Starts after the first newline, which skips the count line. Each pass takes the text
        // between one newline and the next, and the loop stops once a newline ends the output.
        for (size_t at = r.out.find('\n'); at != std::string::npos && at + 1 < r.out.size();
             at = r.out.find('\n', at + 1)) {
            const std::string line = r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1);
            ++lines;
            // Scans the markers in the line. The first marker followed by a letter counts the line
            // once; a marker followed by a digit or by nothing does not count.
            for (size_t m = line.find("\\_"); m != std::string::npos; m = line.find("\\_", m + 2)) {
                const char next = m + 2 < line.size() ? line[m + 2] : '\0';
                if (std::isalpha(static_cast<unsigned char>(next))) {
                    ++marked;
                    break;
                }
            }
        }
        // Requiring over a thousand verses keeps an empty or tiny result from passing the equality
        // check below.
        EXPECT_GT(lines, 1000u) << number;
        EXPECT_EQ(marked, lines) << number;
    }
}

}  // namespace
}  // namespace velmora::testing
