// A person's file replaced only by a whole new one: on a full disk, a failed
// close or a failed rename the old file stays, and the message says what
// failed; the new file keeps the old one's permissions and a link its target.

#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "tests/support/test_platform.h"

namespace velmora::testing {
namespace {

TEST(WholeFile, AFailureLeavesTheOldFileAndSaysWhatFailed) {
    TestPlatform tp;
    TempDir tmp;
    const std::string path = tmp.Write("psalm.RTF", "old document");
    struct Case {
        FsOp op;
        int error;
        std::string reason;
    } cases[] = {
        {FsOp::Write, ENOSPC, "the disk is full"},
        {FsOp::Close, ENOSPC, "the disk is full"},
        {FsOp::Open, EACCES, "permission denied"},
        {FsOp::Rename, 0, "it could not be put in place"},
    };
    for (const Case& c : cases) {
        tp.fs.ClearFaults();
        tp.fs.FailNth(c.op, 1, "psalm.RTF", c.error);
        std::string problem;
        EXPECT_FALSE(WriteWholeFile(tp.fs, path, std::string(100000, 'n'), &problem));
        EXPECT_EQ(problem, "The file " + path + " cannot be written: " + c.reason +
                               ". The old file is kept.");
        EXPECT_EQ(tmp.Read("psalm.RTF"), "old document");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
    // Where there was no file, none is left.
    tp.fs.ClearFaults();
    tp.fs.FailNth(FsOp::Write, 1, "", ENOSPC);
    std::string problem;
    EXPECT_FALSE(WriteWholeFile(tp.fs, tmp.File("new.RTF"), "text", &problem));
    EXPECT_EQ(problem, "The file " + tmp.File("new.RTF") +
                           " cannot be written: the disk is full. No file was written.");
    EXPECT_FALSE(std::filesystem::exists(tmp.File("new.RTF")));
}

TEST(WholeFile, TheNewFileKeepsTheOldOnesPermissionsAndALinkItsTarget) {
    TestPlatform tp;
    TempDir tmp;
    const std::string real = tmp.Write("keep/private.RTF", "old");
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    std::filesystem::create_symlink(real, tmp.File("link.RTF"));
    std::string problem;
    ASSERT_TRUE(WriteWholeFile(tp.fs, tmp.File("link.RTF"), "new", &problem)) << problem;
    EXPECT_TRUE(std::filesystem::is_symlink(tmp.File("link.RTF")));
    EXPECT_EQ(tmp.Read("keep/private.RTF"), "new");
    struct stat st;
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace velmora::testing
