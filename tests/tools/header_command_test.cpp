/*
 * Runs velmora-tool's header command on version directories in a temporary data directory and
 * checks its printed lines. A raw minimal version with two flags set prints its header fields and
 * one tab-separated row per book. Naming that version by its short name gives the same output as
 * giving its path. A version built from source prints its accented book names as UTF-8. A changed
 * revision byte, or a path with nothing in it, ends with exit code 2 and a bare number on stderr.
 */
#include <gtest/gtest.h>

#include "engine/version_header.h"
#include "tests/support/raw_version_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora {
namespace {

using namespace header_layout;
using testing::RawVersionFiles;
using testing::RunTool;
using testing::TempDir;
using testing::TestPlatform;

TEST(HeaderCommand, PrintsFieldsAndBooks) {
    TempDir tmp;
    auto f = RawVersionFiles::Minimal();
    // Sets both flags in the raw header, so the printed flags line is the bitwise OR of the two
    // constants, expected below as 81.
    f.header.SetByte(kFlags, kFlagStrongs | kFlagVariantsA);
    std::string dir = f.WriteTo(tmp.File("bibletest"));
    // The data directory comes before the command, and the version is addressed by the directory
    // that WriteTo returned.
    auto r = RunTool({"--data", tmp.path(), "header", dir});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("revision: 6\n"), std::string::npos);
    EXPECT_NE(r.out.find("flags: 81\n"), std::string::npos);
    EXPECT_NE(r.out.find("first strongs token: 24000\n"), std::string::npos);
    EXPECT_NE(r.out.find("verses: 5\n"), std::string::npos);
    EXPECT_NE(r.out.find("short name: TEST\n"), std::string::npos);
    // Book rows are tab-separated and start with the book's index, so the Matthew row here is
    // index 1.
    EXPECT_NE(r.out.find("1\tMatthew\tMat\t4\t2\n"), std::string::npos);
    // The short name found in the data directory works as well as the path.
    auto byName = RunTool({"header", "test", "--data", tmp.path()});
    // Options may follow the command: here --data comes last, and the version is named in lower
    // case while the fixture's short name is TEST.
    EXPECT_EQ(byName.exitCode, 0) << byName.err;
    // The whole output must match byte for byte, so the name lookup has to open the same directory
    // as the path did.
    EXPECT_EQ(byName.out, r.out);
}

// A DOS version's book names come out as UTF-8 ("Génesis", not "G‚nesis").
TEST(HeaderCommand, BookNamesInTheVersionsCharacters) {
    TempDir tmp;
    // TestPlatform supplies the platform that BuildVersion needs to compile the source text into a
    // version directory.
    TestPlatform tp;
    ASSERT_FALSE(
        testing::BuildVersion(tp.platform, tmp.File("biblespan"),
                              "@name SPAN\n@book Gen | Génesis | Gén\n@book Exod | Éxodo | Éxo\n"
                              "Gen 1:1 En el principio.\nExod 1:1 Estos.\n")
            .empty());
    // The version is looked up as "span" in lower case, although the source declares @name SPAN.
    auto r = RunTool({"--data", tmp.path(), "header", "span"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("0\tGénesis\tGén\t1\t1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1\tÉxodo\tÉxo\t2\t2\n"), std::string::npos) << r.out;
}

TEST(HeaderCommand, OpenFailuresPrintTheirCode) {
    TempDir tmp;
    auto old = RawVersionFiles::Minimal();
    // Lowering only the revision byte to 5 makes an otherwise valid minimal version fail to open,
    // and 303 is printed alone on stderr.
    old.header.SetByte(kRevision, 5);
    auto r = RunTool({"--data", tmp.path(), "header", old.WriteTo(tmp.File("old"))});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "303\n");
    // A path with no version files fails with a different code, 301, but with the same exit code
    // 2.
    r = RunTool({"--data", tmp.path(), "header", tmp.File("nothing")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "301\n");
}

}  // namespace
}  // namespace velmora
