#include <gtest/gtest.h>

#include "engine/version_header.h"
#include "tests/support/raw_version_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using namespace header_layout;
using testing::RawVersionFiles;
using testing::RunTool;
using testing::TempDir;

TEST(HeaderCommand, PrintsFieldsAndBooks) {
    TempDir tmp;
    auto f = RawVersionFiles::Minimal();
    f.header.SetByte(kFlags, kFlagStrongs | kFlagVariantsA);
    std::string dir = f.WriteTo(tmp.File("bibletest"));
    auto r = RunTool({"--data", tmp.path(), "header", dir});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("revision: 6\n"), std::string::npos);
    EXPECT_NE(r.out.find("flags: 81\n"), std::string::npos);
    EXPECT_NE(r.out.find("first strongs token: 24000\n"), std::string::npos);
    EXPECT_NE(r.out.find("verses: 5\n"), std::string::npos);
    EXPECT_NE(r.out.find("short name: TEST\n"), std::string::npos);
    EXPECT_NE(r.out.find("1\tMatthew\tMat\t4\t2\n"), std::string::npos);
    // The short name found in the data directory works as well as the path.
    auto byName = RunTool({"header", "test", "--data", tmp.path()});
    EXPECT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(byName.out, r.out);
}

TEST(HeaderCommand, OpenFailuresPrintTheirCode) {
    TempDir tmp;
    auto old = RawVersionFiles::Minimal();
    old.header.SetByte(kRevision, 5);
    auto r = RunTool({"--data", tmp.path(), "header", old.WriteTo(tmp.File("old"))});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "303\n");
    r = RunTool({"--data", tmp.path(), "header", tmp.File("nothing")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "301\n");
}

}  // namespace
}  // namespace velmora
