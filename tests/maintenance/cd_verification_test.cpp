// CD verification: the check value, our producer of the check files, and the
// run with its error lines, verdicts, limits and cancel.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "maintenance/cd_check_value.h"
#include "maintenance/cd_summary.h"
#include "maintenance/cd_verification.h"
#include "platform/path_util.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::FsOp;

// CrcOf runs CRC-16/ARC over the string's bytes from a given start. By default it starts at
// kCheckValueStart, which is 0xFFFF according to the first expectation below. Passing one CrcOf
// result as the start of another continues the CRC over both strings, and ValueOf relies on this.
uint16_t CrcOf(const std::string& s, uint16_t start = kCheckValueStart) {
    return Crc16Arc(start, reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// The view keeps statuses and error lines in the order the run sends them. pending counts
// ProcessPendingMessages calls, and onPending lets a test act, for instance cancel, at exactly
// those points.
struct RecordingView : public CdVerificationView {
    void ShowStatus(const std::string& text) override { statuses.push_back(text); }
    void AddErrorLine(const std::string& line) override { errors.push_back(line); }
    void ProcessPendingMessages() override {
        ++pending;
        if (onPending) onPending();
    }
    std::vector<std::string> statuses, errors;
    int pending = 0;
    std::function<void()> onPending;
};

// The root is the "cd" folder in a temporary directory. FileLayer sits on the test platform, so
// tests can inject read, write and open faults and count files left open.
class CdCheck : public ::testing::Test {
  protected:
    testing::TempDir tmp;
    testing::TestPlatform tp;
    FileLayer files{tp.platform};
    const CdVerificationTexts texts = DefaultCdVerificationTexts();
    std::string root() const { return tmp.File("cd"); }
    std::string Put(const std::string& relative, const std::string& bytes) {
        return tmp.Write("cd/" + relative, bytes);
    }
    // Writes the check files by hand: lines as given, values as given.
    void WriteLists(const std::vector<std::string>& lines, const std::vector<uint16_t>& values) {
        std::string lst, crc;
        // Each list line ends in CRLF, the form the summary writes.
        for (const auto& l : lines) lst += l + "\r\n";
        // Each value is stored as two bytes, low byte first: 0x4B37 is written as 0x37 then 0x4B.
        // Every test's values file is therefore twice as long as its value count.
        for (uint16_t v : values) {
            crc.push_back(static_cast<char>(v & 0xFF));
            crc.push_back(static_cast<char>(v >> 8));
        }
        // Both files go under their fixed names at the root, overwriting any earlier pair.
        Put(kCheckListName, lst);
        Put(kCheckValuesName, crc);
    }
    // The expected value is the CRC of the name part continued over the content, then folded.
    // Tests pass the name part itself, for example "x.dat" for "my-dir/x.dat", because that is
    // what the run hashes.
    uint16_t ValueOf(const std::string& name, const std::string& content) {
        return FoldToDosTime(CrcOf(content, CrcOf(name)));
    }
    // CountEntries is called before Run, as in every test here that runs a check.
    CdVerificationResult Verify(RecordingView& view) {
        CdVerification check(files, root(), texts);
        check.CountEntries();
        return check.Run(view);
    }
};

TEST(CdCheckValue, Crc16AndTheTimeFold) {
    // The same nine bytes give 0x4B37 from the default start and 0xBB3D from zero, so the start
    // value matters.
    EXPECT_EQ(CrcOf("123456789"), 0x4B37);     // started at 0xFFFF
    EXPECT_EQ(CrcOf("123456789", 0), 0xBB3D);  // the plain CRC-16/ARC check value
    struct Case {
        uint16_t in, out;
    };
    // Read as a DOS time (5 bits hours, 6 bits minutes, 5 bits two-second units), 0xBF7D is
    // 23:59:58 and stays unchanged. 0xFFFF has 31, 63 and 31 and becomes 15, 31 and 15, which is
    // 0x7BEF. In each case shown, an out-of-range field loses its top bit.
    for (Case c : {Case{0x0000, 0x0000}, Case{0xBF7D, 0xBF7D}, Case{0xFFFF, 0x7BEF},
                   Case{0xC000, 0x4000}, Case{0x0780, 0x0380}, Case{0x001E, 0x000E}}) {
        EXPECT_EQ(FoldToDosTime(c.in), c.out) << std::hex << c.in;
    }
    // Only the last component is kept, after "/" or "\", and it is cut to 12 characters:
    // "abcdefghijklmnop" gives "abcdefghijkl".
    EXPECT_EQ(CheckNamePart("bible/kjv/text.dat"), "text.dat");
    EXPECT_EQ(CheckNamePart("readme.txt"), "readme.txt");
    EXPECT_EQ(CheckNamePart("\\vlr\\abcdefghijklmnop"), "abcdefghijkl");
}

TEST_F(CdCheck, SummaryThenVerificationFindsNothing) {
    Put("bible/kjv/text.dat", std::string(20000, 'x') + "tail");
    Put("bible/kjv/version.dat", "header");
    Put("Setup.exe", "");
    Put("image/image00/I00000.VLR", std::string(9000, '\x90'));
    // A filechk.lst below the root is an ordinary file and gets listed. Only the check files at
    // the root are left out.
    Put("notes/filechk.lst", "not the root's");
    CdSummaryResult summary = WriteCdSummary(files, root());
    ASSERT_TRUE(summary.ok);
    EXPECT_EQ(summary.files, 5);
    // The list is sorted without regard to case, which is why "Setup.exe" comes after "notes/...".
    // The empty Setup.exe is still listed.
    EXPECT_EQ(tmp.Read("cd/Filechk.Lst"),
              "bible/kjv/text.dat\r\nbible/kjv/version.dat\r\nimage/image00/I00000.VLR\r\n"
              "notes/filechk.lst\r\nSetup.exe\r\n");
    // Ten bytes means five two-byte values, one for each listed file.
    EXPECT_EQ(tmp.Read("cd/Filechk.CRC").size(), 10u);

    RecordingView view;
    CdVerificationResult r = Verify(view);
    EXPECT_TRUE(r.ran);
    EXPECT_EQ(r.entriesChecked, 5);
    EXPECT_EQ(r.errors, 0);
    EXPECT_TRUE(view.errors.empty());
    // Each entry gets one status of the form "n/total path", and one more status at the end
    // carries the verdict.
    ASSERT_EQ(view.statuses.size(), 6u);
    EXPECT_EQ(view.statuses[0], "1/5 " + root() + "/bible/kjv/text.dat");
    // The path in the status is lower-cased even though the file on disk is I00000.VLR.
    EXPECT_EQ(view.statuses[2], "3/5 " + root() + "/image/image00/i00000.vlr");
    EXPECT_EQ(view.statuses.back(), texts.noErrors);
    // Every file the run opened has been closed again.
    EXPECT_EQ(files.OpenCount(), 0u);
}

TEST_F(CdCheck, ErrorLinesForEachFault) {
    Put("good.dat", "content");
    Put("changed.dat", "content");
    // "bad-na#e.dat" has two refused characters and gives two error lines. "my-dir/x.dat" has its
    // refused character in the directory part and gets badDirChar.
    Put("bad-na#e.dat", "x");
    Put("my-dir/x.dat", "y");
    // missing.dat has value 0, but it is never compared because the file cannot be opened.
    WriteLists({"good.dat", "changed.dat", "missing.dat", "bad-na#e.dat", "my-dir/x.dat"},
               {ValueOf("good.dat", "content"), ValueOf("changed.dat", "CONTENT"), 0,
                ValueOf("bad-na#e.dat", "x"), ValueOf("x.dat", "y")});
    RecordingView view;
    CdVerificationResult r = Verify(view);
    std::string base = root() + "/";
    std::vector<std::string> expected = {
        texts.checkMismatch + " " + base + "changed.dat",
        texts.cannotOpen + " " + base + "missing.dat",
        texts.badNameChar + " " + base + "bad-na#e.dat",  // one line per character
        texts.badNameChar + " " + base + "bad-na#e.dat",
        texts.badDirChar + " " + base + "my-dir/x.dat",
    };
    EXPECT_EQ(view.errors, expected);
    EXPECT_EQ(r.errors, 5);
    EXPECT_EQ(view.statuses.back(), texts.errorsFound);
    // A chance for pending messages after every error line.
    EXPECT_EQ(view.pending, 5);
}

TEST_F(CdCheck, LinesAreTrimmedAndComparedInLowerCase) {
    Put("bible/kjv/text.dat", "verse");
    Put("readme.txt", "");
    Put("abcdefghijklmnop", "long name");
    // Leading and trailing spaces are trimmed, backslashes count as separators, and case is
    // ignored. Both spellings of the first file therefore hash as "text.dat".
    WriteLists(
        {"  BIBLE/KJV/TEXT.DAT ", "\\bible\\kjv\\text.dat", "README.TXT", "abcdefghijklmnop"},
        {ValueOf("text.dat", "verse"), ValueOf("text.dat", "verse"),
         FoldToDosTime(CrcOf("readme.txt")), ValueOf("abcdefghijkl", "long name")});
    RecordingView view;
    CdVerificationResult r = Verify(view);
    EXPECT_EQ(r.errors, 0) << (view.errors.empty() ? "" : view.errors[0]);
    EXPECT_EQ(view.statuses[0], "1/4 " + root() + "/bible/kjv/text.dat");
}

// The values file is empty or holds one byte, which is zero whole values against one line. The run
// reports the disagreement, checks no entry and gives only the errorsFound verdict.
TEST_F(CdCheck, EmptyOrOddCheckValueFiles) {
    // A list whose check values are missing does not pass (a listed file may
    // have changed): it is an error of its own.
    for (const std::string& crc : {std::string(), std::string("\x01")}) {
        Put(kCheckListName, "a.dat\r\n");
        Put(kCheckValuesName, crc);
        RecordingView view;
        CdVerificationResult r = Verify(view);
        EXPECT_TRUE(r.ran);
        EXPECT_EQ(r.entriesChecked, 0);
        EXPECT_EQ(view.errors, std::vector<std::string>{texts.listMismatch +
                                                        " 1 Filechk.Lst lines, 0 Filechk.CRC values"});
        EXPECT_EQ(view.statuses, std::vector<std::string>{texts.errorsFound});
    }
    // Both empty: nothing to check, nothing wrong.
    Put(kCheckListName, "");
    Put(kCheckValuesName, "");
    RecordingView empty;
    Verify(empty);
    EXPECT_TRUE(empty.errors.empty());
    // An odd byte at the end is ignored.
    Put(kCheckListName, "a.dat\r\n");
    Put("a.dat", "a");
    std::string crc;
    uint16_t v = ValueOf("a.dat", "a");
    crc += static_cast<char>(v & 0xFF);
    crc += static_cast<char>(v >> 8);
    crc += '\x07';
    Put(kCheckValuesName, crc);
    RecordingView view;
    EXPECT_EQ(Verify(view).entriesChecked, 1);
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(CdCheck, MissingCheckFiles) {
    RecordingView view;
    CdVerificationResult r = Verify(view);
    // Without the list the run does not start. The error line names the list under the root.
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(view.errors,
              std::vector<std::string>{texts.cannotOpen + " " + root() + "/Filechk.Lst"});
    // With the list present but no values file, the error names the values file, spelled
    // "FileChk.CRC" in the message.
    Put(kCheckListName, "x\r\n");
    RecordingView view2;
    Verify(view2);
    EXPECT_EQ(view2.errors,
              std::vector<std::string>{texts.cannotOpen + " " + root() + "/FileChk.CRC"});
    // Neither failed start leaves a file open.
    EXPECT_EQ(files.OpenCount(), 0u);
}

// Each of the 120 entries gives two errors, one for the "-" in its name and one for the missing
// file. After entry 50 there are 100 errors; entry 51 brings 102 and ends the run. The limit is
// tested after each whole entry, so both of entry 51's errors are reported.
TEST_F(CdCheck, TheHundredAndFirstErrorEndsTheRun) {
    std::vector<std::string> lines;
    for (int i = 0; i < 120; ++i) lines.push_back("x-" + std::to_string(i) + ".dat");
    WriteLists(lines, std::vector<uint16_t>(120, 0));
    RecordingView view;
    CdVerificationResult r = Verify(view);
    // Two errors per entry (the "-" and the missing file): 100 after entry 50.
    EXPECT_EQ(r.entriesChecked, 51);
    EXPECT_EQ(r.errors, 102);
    EXPECT_TRUE(r.stoppedAtLimit);
    EXPECT_EQ(view.errors.size(), 102u);
    EXPECT_EQ(view.statuses.back(), texts.errorsFound);
}

// Thirty small, correct files give no error lines, so pending calls come only at the points the
// run reaches between entries.
TEST_F(CdCheck, CancelStopsBeforeTheNextFile) {
    std::vector<std::string> lines;
    std::vector<uint16_t> values;
    for (int i = 0; i < 30; ++i) {
        std::string name = "f" + std::to_string(i) + ".dat";
        Put(name, name);
        lines.push_back(name);
        values.push_back(ValueOf(name, name));
    }
    WriteLists(lines, values);
    CdVerification check(files, root(), texts);
    EXPECT_EQ(check.CountEntries(), 30);
    RecordingView view;
    // The first pending call comes after the tenth entry. Cancelling there leaves ten entries
    // checked and still gives the noErrors verdict.
    view.onPending = [&] { check.Cancel(); };  // the chance after the tenth entry
    CdVerificationResult r = check.Run(view);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.entriesChecked, 10);
    EXPECT_EQ(view.statuses.back(), texts.noErrors);
    // A new run clears the flag.
    RecordingView again;
    // Run clears the cancel flag, so the same object checks all 30 entries on its next run.
    EXPECT_EQ(check.Run(again).entriesChecked, 30);
}

TEST_F(CdCheck, CancelDuringABigFileStopsItsReading) {
    // Five times the chunks between two chances to cancel.
    const std::string big(5 * kCheckChunksBetweenPending * kCheckChunkSize, 'b');
    Put("big.dat", big);
    Put("next.dat", "n");
    WriteLists({"big.dat", "next.dat"}, {ValueOf("big.dat", big), ValueOf("next.dat", "n")});
    CdVerification check(files, root(), texts);
    check.CountEntries();
    RecordingView view;
    int pending = 0;
    view.onPending = [&] {
        if (++pending == 1) check.Cancel();
    };
    tp.fs.ClearFaults();
    CdVerificationResult r = check.Run(view);
    EXPECT_EQ(pending, 1);
    EXPECT_TRUE(r.cancelled);
    // The half-read file is not counted and gets no mismatch line. A cancel mid-file gives no
    // verdict on that file.
    EXPECT_EQ(r.entriesChecked, 0);
    EXPECT_EQ(r.errors, 0);  // no verdict on a file half read
    EXPECT_TRUE(view.errors.empty());
    // It stopped after the first stretch of chunks, not at the end of the file.
    EXPECT_LT(tp.fs.Count(FsOp::Read), 2 * kCheckChunksBetweenPending);
    // Uncancelled, the big file checks out.
    RecordingView again;
    EXPECT_EQ(check.Run(again).errors, 0);
}

TEST_F(CdCheck, UnreadableChunkEndsTheContent) {
    Put("big.dat", std::string(30000, 'q'));
    WriteLists({"big.dat"}, {ValueOf("big.dat", std::string(30000, 'q'))});
    // The second read of big.dat fails. The run takes that as the end of the content rather than
    // as an error of its own.
    tp.fs.FailNth(FsOp::Read, 2, "big.dat");
    RecordingView view;
    EXPECT_EQ(Verify(view).errors, 1);
    EXPECT_EQ(view.errors[0], texts.checkMismatch + " " + root() + "/big.dat");
    // The value of the first 8193 bytes alone is what was computed.
    WriteLists({"big.dat"}, {ValueOf("big.dat", std::string(8193, 'q'))});
    tp.fs.FailNth(FsOp::Read, 2, "big.dat");
    RecordingView view2;
    EXPECT_EQ(Verify(view2).errors, 0);
}

TEST_F(CdCheck, StatusIsCutTo80) {
    std::string longName = std::string(40, 'd') + "/" + std::string(8, 'n') + ".dat";
    Put(longName, "z");
    WriteLists({longName}, {ValueOf("nnnnnnnn.dat", "z")});
    RecordingView view;
    Verify(view);
    // The path has 40 + 1 + 12 = 53 characters. The status "1/1 " + root + "/" + path is cut to 80
    // when longer.
    EXPECT_EQ(view.statuses[0].size(), std::min<size_t>(80, 4 + root().size() + 1 + 53));
}

TEST_F(CdCheck, MoreValuesThanLinesIsAnError) {
    Put("a.dat", "a");
    WriteLists({"a.dat"}, {ValueOf("a.dat", "a"), 0});
    RecordingView view;
    CdVerificationResult r = Verify(view);
    // Surplus values do not stop the run. The second value pairs with an empty line, which gives
    // the second error.
    EXPECT_EQ(r.errors, 2);  // the disagreement, and the second entry's empty line
    EXPECT_EQ(view.errors[0], texts.listMismatch + " 1 Filechk.Lst lines, 2 Filechk.CRC values");
}

TEST_F(CdCheck, PathsLeavingTheRootAreRefused) {
    tmp.Write("outside.dat", "secret");
    Put("in/a.dat", "a");
    // Only a whole ".." component can leave the root. "in/..a.dat" is an ordinary name, so it is
    // looked up and reported as not found.
    WriteLists({"../outside.dat", "in/../../outside.dat", "in/a.dat", "in/..a.dat"},
               {ValueOf("outside.dat", "secret"), ValueOf("outside.dat", "secret"),
                ValueOf("a.dat", "a"), 0});
    RecordingView view;
    CdVerificationResult r = Verify(view);
    const std::string base = root() + "/";
    EXPECT_EQ(view.errors, (std::vector<std::string>{
                               texts.outsideRoot + " " + base + "../outside.dat",
                               texts.outsideRoot + " " + base + "in/../../outside.dat",
                               texts.cannotOpen + " " + base + "in/..a.dat",
                           }));
    EXPECT_EQ(r.errors, 3);
    EXPECT_TRUE(PathLeavesRoot(".."));
    EXPECT_FALSE(PathLeavesRoot("/bible/..x/a.dat"));
}

TEST_F(CdCheck, SummarySkipsLinksAndSpecialFilesAndAgreesWithTheCheckOnNames) {
    Put("bible/a.dat", "a");
    // Two links to an ancestor and one to a file, and a FIFO that would block a reader.
    ASSERT_EQ(symlink(root().c_str(), tmp.File("cd/bible/up").c_str()), 0);
    ASSERT_EQ(symlink(tmp.File("cd").c_str(), tmp.File("cd/loop").c_str()), 0);
    ASSERT_EQ(symlink(tmp.File("cd/bible/a.dat").c_str(), tmp.File("cd/alias.dat").c_str()), 0);
    ASSERT_EQ(mkfifo(tmp.File("cd/bible/pipe").c_str(), 0600), 0);
    CdSummaryResult summary = WriteCdSummary(files, root());
    ASSERT_TRUE(summary.ok);
    EXPECT_EQ(summary.files, 1);
    // Skipped entries are reported sorted, and none of them appears in the list. The single
    // regular file then checks out.
    EXPECT_EQ(summary.skipped,
              (std::vector<std::string>{"alias.dat", "bible/pipe", "bible/up", "loop"}));
    RecordingView view;
    EXPECT_EQ(Verify(view).errors, 0);

    // Names the check refuses are not written: the two agree.
    for (const char* name : {"read me.txt", "a-b.dat", "caf\xC3\xA9.dat"}) {
        testing::TempDir other;
        other.Write(std::string("cd/") + name, "x");
        CdSummaryResult r = WriteCdSummary(files, other.File("cd"));
        EXPECT_FALSE(r.ok) << name;
        EXPECT_EQ(r.badNames, std::vector<std::string>{name});
        EXPECT_FALSE(tp.fs.Exists(other.File("cd/Filechk.Lst")));
    }
}

TEST_F(CdCheck, SummaryRefusesPathsTheListCannotHold) {
    // The 66-character path is too long for the list, so the summary fails and writes nothing. The
    // 53-character path in StatusIsCutTo80 was accepted.
    Put(std::string(60, 'a') + "/b.dat", "x");
    CdSummaryResult summary = WriteCdSummary(files, root());
    EXPECT_FALSE(summary.ok);
    ASSERT_EQ(summary.tooLong.size(), 1u);
    EXPECT_FALSE(tp.fs.Exists(JoinPath(root(), kCheckListName)));
}

TEST_F(CdCheck, SummaryWriteFailureLeavesNoCheckFiles) {
    Put("a.dat", "a");
    // The values file fails on its first write. Neither check file may stay behind, so a list is
    // never left without its values.
    tp.fs.FailNth(FsOp::Write, 1, "Filechk.CRC");
    EXPECT_FALSE(WriteCdSummary(files, root()).ok);
    EXPECT_FALSE(tp.fs.Exists(JoinPath(root(), kCheckListName)));
    EXPECT_FALSE(tp.fs.Exists(JoinPath(root(), kCheckValuesName)));
}

TEST(CdCheckTexts, LinesOfMessage581InOrder) {
    struct Messages : MessageService {
        void ShowNumberedMessage(int, const std::string&) override {}
        // The fake returns "line" followed by the index + 1 for the verification message, so each
        // text shows which line it came from. Indexes 1 to 4 are not checked here.
        std::string GetMessageLine(int number, int line) override {
            return number == kVerifyCdMessage ? "line" + std::to_string(line + 1) : "";
        }
    } messages;
    CdVerificationTexts t = LoadCdVerificationTexts(messages);
    EXPECT_EQ(t.caption, "line1");
    EXPECT_EQ(t.noErrors, "line6");
    EXPECT_EQ(t.errorsFound, "line7");
    EXPECT_EQ(t.badNameChar, "line8");
    EXPECT_EQ(t.badDirChar, "line9");
    EXPECT_EQ(t.checkMismatch, "line10");
    EXPECT_EQ(t.cannotOpen, "line11");
}

}  // namespace
}  // namespace velmora
