// velmora-tool library on a data directory that a first run has to make.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"

namespace velmora::testing {
namespace {

TEST(LibraryCommand, MakesTheDataDirectoryWithItsParentsOrSaysItCannot) {
    TempDir tmp;
    // ~/.local/share may not be there yet on a new account.
    const std::string data = tmp.File("home/.local/share/velmora");
    CommandResult r = RunTool({"--data", data, "library", "--only", "NONE"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(data));

    tmp.Write("plain-file", "x");
    const std::string blocked = tmp.File("plain-file/velmora");
    r = RunTool({"--data", blocked, "library", "--only", "NONE"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "cannot create the data directory " + blocked + "\n");
}

}  // namespace
}  // namespace velmora::testing
