// The library's three Bibles number every reference alike, so a note written
// through one is found on the same verse through another. Runs when the
// default library has been built beside the tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "notes/presence_map.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::RunTool;
using testing::TempDir;
using testing::TestPlatform;

class LibraryNumbering : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::ifstream(library + "/bibleWEB/version.dat")) GTEST_SKIP() << "no library";
    }
    const std::string library = VELMORA_LIBRARY_DIR;
};

TEST_F(LibraryNumbering, EveryVersionHasTheSameVerses) {
    for (const char* version : {"KJV", "WEB", "RV1909"}) {
        SCOPED_TRACE(version);
        auto out = RunTool({"--data", library, "header", version});
        ASSERT_EQ(out.exitCode, 0) << out.err;
        EXPECT_NE(out.out.find("verses: 31102\n"), std::string::npos) << out.out;
        // The same references at the same numbers, the end of the New Testament too.
        auto ref = RunTool({"--data", library, "ref", version, "3Jo 1:14-Re 22:21"});
        ASSERT_EQ(ref.exitCode, 0) << ref.err;
        EXPECT_EQ(ref.out.substr(0, ref.out.find('\t')), "30673") << ref.out;
    }
}

TEST_F(LibraryNumbering, ANoteWrittenThroughTheWebIsOnTheSameVerseInTheKjv) {
    TestPlatform tp;
    TempDir data;
    for (const char* v : {"bibleKJV", "bibleWEB"}) {
        std::filesystem::create_directory_symlink(library + "/" + v, data.File(v));
    }
    PresenceMap map;
    map.path = data.File("notes.map");
    ASSERT_TRUE(WritePresenceMap(tp.fs, map));
    const std::string text = data.Write("note.txt", "On the revelation\n");
    auto wrote = RunTool({"--data", data.path(), "note-write", "notes", "Rev 1:1", text, "--version",
                          "WEB"});
    ASSERT_EQ(wrote.exitCode, 0) << wrote.err;
    auto kjv = RunTool({"--data", data.path(), "note", "notes", "Rev 1:1", "--plain"});
    EXPECT_EQ(kjv.exitCode, 0) << kjv.err;
    EXPECT_EQ(kjv.out, "On the revelation\n");
    auto next = RunTool({"--data", data.path(), "note", "notes", "Rev 1:2"});
    EXPECT_EQ(next.exitCode, 1) << next.out;
}

}  // namespace
}  // namespace velmora
