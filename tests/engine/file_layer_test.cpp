/*
 * Tests FileLayer, the engine's file wrapper over the test platform: text, binary and append
 * modes, line input with its length limits, files a person chooses with size and type checks,
 * fatal misuse of modes and pointers, directory search, and whole-file copy, rename, delete and
 * folder operations. VBOpen hands out a VBFile pointer that the layer keeps on its open list, and
 * VBClose takes that pointer by reference and sets it to null. OpenCount shows how many records
 * are still open. Faults are injected with tp.fs.FailNth, and fatal errors both show a message
 * through tp.messages and throw OperationAbort.
 */
#include "engine/file_layer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "engine/fatal.h"
#include "platform/temporary_name.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

class FileLayerTest : public ::testing::Test {
  protected:
    TestPlatform tp;
    FileLayer files{tp.platform};
    TempDir tmp;
};

// A null pointer makes reads report nothing (false or 0) and writes report success, and none of
// them shows a message.
TEST_F(FileLayerTest, NullPointerOperationsAreHarmless) {
    VBFile* fp = nullptr;
    std::string line;
    char buf[4];
    int64_t count = 4;
    EXPECT_FALSE(files.VBLineInput(line, 255, fp));
    EXPECT_FALSE(files.VBGet(buf, count, fp));
    EXPECT_EQ(files.VBGetWord(fp), 0);
    EXPECT_TRUE(files.VBPrint("x", fp));
    EXPECT_TRUE(files.VBPut(buf, 4, fp));
    EXPECT_TRUE(files.VBPutWord(7, fp));
    files.VBClose(fp);
    EXPECT_EQ(fp, nullptr);
    EXPECT_TRUE(tp.messages.shown.empty());
}

TEST_F(FileLayerTest, TextWriteThenReadLines) {
    VBFile* fp = nullptr;
    ASSERT_TRUE(files.VBOpen(tmp.File("a.txt"), kTextWrite, fp));
    EXPECT_TRUE(files.VBPrint("first", fp));
    EXPECT_TRUE(files.VBPrint(std::string(300, 'x'), fp));
    EXPECT_TRUE(files.VBPrint("", fp));
    files.VBClose(fp);
    // Each VBPrint ends its line with CR LF, so an empty string writes a bare line break.
    EXPECT_EQ(tmp.Read("a.txt"), "first\r\n" + std::string(300, 'x') + "\r\n\r\n");

    // The upper-case name still finds the file written as "a.txt", and the record's name is
    // ShortLowerPath of the path given.
    ASSERT_TRUE(files.VBOpen(tmp.File("A.TXT"), kTextRead, fp));
    EXPECT_EQ(fp->name, FileLayer::ShortLowerPath(tmp.File("A.TXT")));
    std::string line;
    ASSERT_TRUE(files.VBLineInput(line, 255, fp));
    EXPECT_EQ(line, "first");
    ASSERT_TRUE(files.VBLineInput(line, 255, fp));
    EXPECT_EQ(line, std::string(255, 'x'));  // the rest of the line is skipped
    ASSERT_TRUE(files.VBLineInput(line, 255, fp));
    EXPECT_EQ(line, "");
    // Past the last line VBLineInput returns false.
    EXPECT_FALSE(files.VBLineInput(line, 255, fp));
    files.VBClose(fp);
}

TEST_F(FileLayerTest, LineInputAcceptsLfAndMissingFinalLineBreak) {
    tmp.Write("b.txt", "one\ntwo\r\nthree");
    VBFile* fp = nullptr;
    ASSERT_TRUE(files.VBOpen(tmp.File("b.txt"), kTextRead, fp));
    std::string line;
    std::vector<std::string> lines;
    while (files.VBLineInput(line, 255, fp)) lines.push_back(line);
    // LF and CR LF both end a line, and text after the last break is a line of its own.
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    files.VBClose(fp);
}

// A line is read up to the capacity and its rest skipped, but only so far: a
// file without line ends is not read on to its end for one line.
TEST_F(FileLayerTest, LineInputStopsSkippingAtItsLimit) {
    tmp.Write("long.txt", std::string(1000, 'a') + "\nnext\n");
    tmp.Write("endless.txt", "first\n");
    std::filesystem::resize_file(tmp.File("endless.txt"), 64 << 20);  // zero bytes, no line end
    VBFile* fp = nullptr;
    std::string line;
    ASSERT_TRUE(files.VBOpen(tmp.File("long.txt"), kTextRead, fp));
    ASSERT_TRUE(files.VBLineInput(line, 255, fp));
    // Only 255 of the 1000 characters are kept, and the skip runs on to the LF, so the next read
    // returns "next".
    EXPECT_EQ(line, std::string(255, 'a'));
    ASSERT_TRUE(files.VBLineInput(line, 255, fp));
    EXPECT_EQ(line, "next");
    files.VBClose(fp);

    ASSERT_TRUE(files.VBOpen(tmp.File("endless.txt"), kTextRead, fp));
    ASSERT_TRUE(files.VBLineInput(line, 255, fp));
    EXPECT_EQ(line, "first");
    // The 64 MB of zeros after "first" hold no line end, so the read gives up with kLineTooLong
    // instead of reading the whole file.
    EXPECT_FALSE(files.VBLineInput(line, 255, fp));
    EXPECT_EQ(fp->lastResult, kLineTooLong);
    EXPECT_FALSE(files.VBLineInput(line, 255, fp));  // and no further
    files.VBClose(fp);
    EXPECT_EQ(FileLayer::ReadProblem("F", kLineTooLong),
              "F has a line longer than 1 MB: it is no text file");
}

TEST_F(FileLayerTest, APersonsFileIsARegularFileWithinItsLimit) {
    tmp.Write("note.txt", "one\ntwo\n");
    tmp.Write("big.txt", std::string(100, 'x') + "\n");
    std::filesystem::create_directories(tmp.File("folder"));
    VBFile* fp = nullptr;
    std::string problem;
    // The file holds 8 bytes, within the limit of 100; big.txt holds 101 and is refused.
    ASSERT_TRUE(files.OpenPersonFile(tmp.File("note.txt"), 100, fp, &problem));
    files.VBClose(fp);
    struct Case {
        std::string path;
        int64_t limit;
        std::string problem;
    } cases[] = {
        {tmp.File("big.txt"), 100, tmp.File("big.txt") +
                                       " is larger than 100 bytes, more than a file read here "
                                       "may hold"},
        {tmp.File("folder"), 100, tmp.File("folder") + " is a folder, not a file"},
        {"/dev/zero", 100, "/dev/zero is not a regular file (a device, a pipe or a socket)"},
        {tmp.File("missing"), 100, tmp.File("missing") + " does not exist"},
    };
    // Each refusal leaves fp null and fills problem, and OpenCount afterwards shows that no
    // refused open left a record.
    for (const Case& c : cases) {
        EXPECT_FALSE(files.OpenPersonFile(c.path, c.limit, fp, &problem)) << c.path;
        EXPECT_EQ(fp, nullptr);
        EXPECT_EQ(problem, c.problem);
    }
    EXPECT_EQ(files.OpenCount(), 0u);
    // A read error is an error, with the system's reason.
    tp.fs.FailNth(testing::FsOp::Read, 1, "note.txt", EIO);
    ASSERT_TRUE(files.OpenPersonFile(tmp.File("note.txt"), 100, fp, &problem));
    std::string line;
    EXPECT_FALSE(files.VBLineInput(line, 255, fp));
    EXPECT_EQ(FileLayer::ReadProblem("F", fp->lastResult),
              "F could not be read: an input/output error");
    files.VBClose(fp);
}

TEST_F(FileLayerTest, FormFeedIsWrittenAlone) {
    VBFile* fp = nullptr;
    ASSERT_TRUE(files.VBOpen(tmp.File("p.txt"), kTextWrite, fp));
    files.VBPrint("a", fp);
    files.VBPrint("\f", fp);
    files.VBClose(fp);
    // The line break follows "a" but not the form feed.
    EXPECT_EQ(tmp.Read("p.txt"), "a\r\n\f");
}

TEST_F(FileLayerTest, MixedFileTypeIsFatal) {
    tmp.Write("t.txt", "abc\n");
    VBFile* fp = nullptr;
    ASSERT_TRUE(files.VBOpen(tmp.File("t.txt"), kTextRead, fp));
    char buf[4];
    int64_t count = 4;
    // A binary read on a file opened for text reading is fatal. The message carries the
    // lower-cased short name, and the platform is asked once to close.
    EXPECT_THROW(files.VBGet(buf, count, fp), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(),
              "IoLib-1 Mixed fileType [3] <" + FileLayer::ShortLowerPath(tmp.File("t.txt")) + "> ");
    EXPECT_EQ(tp.close.requests, 1);
    files.VBClose(fp);
}

// Mode 2 is not a valid mode: the open aborts and fp stays null.
TEST_F(FileLayerTest, InvalidModeIsFatal) {
    VBFile* fp = nullptr;
    EXPECT_THROW(files.VBOpen(tmp.File("x"), 2, fp), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(), "Invalid I/O Type " + tmp.File("x"));
    EXPECT_EQ(fp, nullptr);
}

// A VBFile that VBOpen never returned is refused by VBLineInput even though it is a valid object.
TEST_F(FileLayerTest, PointerNotOnTheOpenListIsFatal) {
    VBFile stray;
    stray.name = "stray";
    std::string line;
    EXPECT_THROW(files.VBLineInput(line, 10, &stray), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(), "Invalid FP Pointer at 1 stray");
}

// Outside uninstall mode, closing an unknown pointer only sets it to null.
TEST_F(FileLayerTest, ClosingAStrayPointerIsReportedOnlyInUninstallMode) {
    VBFile stray;
    stray.name = "stray";
    VBFile* fp = &stray;
    files.VBClose(fp);
    EXPECT_EQ(fp, nullptr);
    EXPECT_TRUE(tp.messages.shown.empty());
    files.SetUninstallMode(true);
    fp = &stray;
    files.VBClose(fp);
    EXPECT_EQ(tp.messages.LastText(), "Invalid FP Pointer in VBClose stray");
}

TEST_F(FileLayerTest, BinaryModes) {
    tmp.Write("bin", std::string(100, 'z'));
    VBFile* fp = nullptr;
    // Mode 5 deletes the old file first: no old bytes stay behind.
    ASSERT_TRUE(files.VBOpen(tmp.File("bin"), kBinaryWrite, fp));
    // VBPutWord writes 16 bits low byte first: 0x1234 becomes 0x34 0x12.
    EXPECT_TRUE(files.VBPutWord(0x1234, fp));
    EXPECT_TRUE(files.VBPut("ab", 2, fp));
    files.VBClose(fp);
    EXPECT_EQ(tmp.Read("bin"), std::string("\x34\x12"
                                           "ab",
                                           4));

    ASSERT_TRUE(files.VBOpen(tmp.File("bin"), kBinaryRead, fp));
    EXPECT_EQ(files.VBGetWord(fp), 0x1234);
    char buf[10];
    int64_t count = 10;
    // count is both the size asked for and the size read: 10 are asked, 2 remain after the word.
    EXPECT_TRUE(files.VBGet(buf, count, fp));
    EXPECT_EQ(count, 2);
    count = 10;
    EXPECT_FALSE(files.VBGet(buf, count, fp));  // end of file
    EXPECT_EQ(count, 0);
    EXPECT_EQ(files.VBGetWord(fp), 0);
    files.VBClose(fp);

    // Read-write mode keeps the old bytes and writes from the start, so 0x4142 replaces "\x34\x12"
    // with "BA" and "ab" stays.
    ASSERT_TRUE(files.VBOpen(tmp.File("bin"), kBinaryReadWrite, fp));
    EXPECT_TRUE(files.VBPutWord(0x4142, fp));
    files.VBClose(fp);
    EXPECT_EQ(tmp.Read("bin"), "BAab");
}

TEST_F(FileLayerTest, AppendCreatesAMissingFileAndAppendsToAnExistingOne) {
    VBFile* fp = nullptr;
    ASSERT_TRUE(files.VBOpen(tmp.File("log.txt"), kTextAppend, fp));
    files.VBPrint("one", fp);
    files.VBClose(fp);
    ASSERT_TRUE(files.VBOpen(tmp.File("log.txt"), kTextAppend, fp));
    files.VBPrint("two", fp);
    files.VBClose(fp);
    EXPECT_EQ(tmp.Read("log.txt"), "one\r\ntwo\r\n");
}

TEST_F(FileLayerTest, FailedOpenLeavesNoRecord) {
    // fp starts as a non-null value, so the test shows that a failed open sets it to null.
    VBFile* fp = reinterpret_cast<VBFile*>(1);
    EXPECT_FALSE(files.VBOpen(tmp.File("missing"), kTextRead, fp));
    EXPECT_EQ(fp, nullptr);
    EXPECT_EQ(files.OpenCount(), 0u);
}

TEST_F(FileLayerTest, WriteFailureIsReportedAtClose) {
    VBFile* fp = nullptr;
    ASSERT_TRUE(files.VBOpen(tmp.File("w.txt"), kTextWrite, fp));
    files.VBPrint("data", fp);
    // The injected failure hits a write made after VBPrint returned, and VBClose reports it by
    // returning false.
    tp.fs.FailNth(testing::FsOp::Write, 1);
    EXPECT_FALSE(files.VBClose(fp));
}

TEST_F(FileLayerTest, DirectorySearchIsSortedAndConsumed) {
    // A search that matches nothing returns an empty string.
    EXPECT_EQ(files.VBDir(tmp.File("*.dat"), 0, true), "");
    tmp.Write("b.dat", "");
    tmp.Write("A.DAT", "");
    tmp.Write("c.dat", "");
    tmp.Write(".hidden.dat", "");
    tmp.Write("other.txt", "");
    tmp.Write("sub.dat/x", "");
    // Passing true starts a new search and returns the first match. Names come back lower-cased
    // and sorted, so "A.DAT" is first. The hidden file, the .txt file and the folder sub.dat are
    // not listed.
    EXPECT_EQ(files.VBDir(tmp.File("*.dat"), 0, true), "a.dat");
    // An empty pattern with false continues the last search, and an empty result ends it.
    EXPECT_EQ(files.VBDir("", 0, false), "b.dat");
    EXPECT_EQ(files.VBDir("", 0, false), "c.dat");
    EXPECT_EQ(files.VBDir("", 0, false), "");
    // With the directory attribute, folders are listed too.
    EXPECT_EQ(files.VBDir(tmp.File("sub*"), 0x10, true), "sub.dat");
}

TEST_F(FileLayerTest, FurtherOperations) {
    tmp.Write("src.bin", std::string(70000, 'q'));
    // The size lookup finds the file whatever the case of its name, and a missing file gives -1.
    EXPECT_EQ(files.FileSizeByName(tmp.File("SRC.bin")), 70000);
    EXPECT_EQ(files.FileSizeByName(tmp.File("none")), -1);
    tp.fs.SetModified(tmp.File("src.bin"), 1000000000);
    ASSERT_TRUE(files.CopyFile(tmp.File("src.bin"), tmp.File("dst.bin")));
    EXPECT_EQ(tmp.Read("dst.bin"), tmp.Read("src.bin"));
    int64_t when = 0;
    ASSERT_TRUE(tp.fs.GetModified(tmp.File("dst.bin"), &when));
    // The copy carries over the source's modification time.
    EXPECT_EQ(when, 1000000000);

    // The 70000-byte copy takes more than one write, so failing the second write fails it midway,
    // and the check below shows its temporary file is gone.
    tp.fs.FailNth(testing::FsOp::Write, 2);
    EXPECT_FALSE(files.CopyFile(tmp.File("src.bin"), tmp.File("dst2.bin")));
    EXPECT_FALSE(tp.fs.Exists(OwnTemporaryName(tmp.File("dst2.bin"))));
    // A copy over an existing file that fails leaves that file whole.
    tmp.Write("src2.bin", std::string(70000, 'r'));
    tp.fs.FailNth(testing::FsOp::Write, 2);
    EXPECT_FALSE(files.CopyFile(tmp.File("src2.bin"), tmp.File("dst.bin")));
    EXPECT_EQ(tmp.Read("dst.bin"), tmp.Read("src.bin"));
    // A copy that succeeds replaces the old dst.bin even when named in other case.
    EXPECT_TRUE(files.CopyFile(tmp.File("src2.bin"), tmp.File("DST.bin")));
    EXPECT_EQ(tmp.Read("dst.bin"), tmp.Read("src2.bin"));

    tmp.Write("old", "1");
    tmp.Write("new", "2");
    // Renaming onto an existing name replaces that file.
    EXPECT_TRUE(files.RenameFile(tmp.File("new"), tmp.File("old")));
    EXPECT_EQ(tmp.Read("old"), "2");
    EXPECT_TRUE(files.DeleteFile(tmp.File("old")));
    EXPECT_FALSE(files.DeleteFile(tmp.File("old")));

    EXPECT_TRUE(files.ForceDirectories(tmp.File("x/y/z")));
    tmp.Write("x/y/z/f", "1");
    tmp.Write("x/g", "1");
    // RemoveDir refuses a folder that is not empty, while RemoveTree removes it with everything in
    // it.
    EXPECT_FALSE(files.RemoveDir(tmp.File("x")));
    EXPECT_TRUE(files.RemoveTree(tmp.File("x")));
    EXPECT_FALSE(tp.fs.Exists(tmp.File("x")));
    // ShortLowerPath lower-cases every part of the path, folders included.
    EXPECT_EQ(FileLayer::ShortLowerPath("/A/B.Dat"), "/a/b.dat");
}

}  // namespace
}  // namespace velmora
