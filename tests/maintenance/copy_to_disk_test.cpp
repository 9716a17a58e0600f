// Copy to Hard Disk: the collections table, the sizing pass in clusters
// against the free space, the copy pass, the module-line rewrite of
// Davuv.Ira, and the failure, cancel and not-found rules.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/engine_start.h"
#include "maintenance/copy_to_disk.h"
#include "platform/path_util.h"
#include "platform/temporary_name.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::FsOp;

// Records each message's number and detail in order. GetMessageLine returns empty text because
// these tests only look at numbers and details.
class RecordingMessages : public MessageService {
  public:
    void ShowNumberedMessage(int number, const std::string& detail) override {
        shown.push_back({number, detail});
    }
    std::string GetMessageLine(int, int) override { return {}; }
    std::vector<std::pair<int, std::string>> shown;
};

// Records every free-space text and status line. onPending runs at each pending point so that a
// test can cancel.
struct RecordingView : public CopyToDiskView {
    void ShowFreeSpace(const std::string& text) override { freeSpace.push_back(text); }
    void ShowStatus(const std::string& text) override { status.push_back(text); }
    void ProcessPendingMessages() override {
        if (onPending) onPending();
    }
    std::vector<std::string> freeSpace, status;
    std::function<void()> onPending;
};

TEST(CopyCollections, NamesAndLines) {
    // The stem is kept to six characters before the two-digit number: "3topics" with 30 gives
    // "3topic30", while "hebrew" stays whole.
    EXPECT_EQ(NumberedDirectory("image", 2), "image02");
    EXPECT_EQ(NumberedDirectory("3topics", 30), "3topic30");
    EXPECT_EQ(NumberedDirectory("hebrew", 6), "hebrew06");
    // ClusterBytes rounds up to a whole number of 32768-byte clusters, and zero bytes take none.
    EXPECT_EQ(ClusterBytes(0), 0);
    EXPECT_EQ(ClusterBytes(1), 32768);
    EXPECT_EQ(ClusterBytes(32768), 32768);
    EXPECT_EQ(ClusterBytes(32769), 65536);

    // A line is key="directory", optionally indented and with a trailing comment. Text after the
    // final slash, such as "|KJV", goes into rest, and the slash is dropped from the directory.
    auto m = ReadCopyModuleLine(" i=\"/hd/image\" ; Moved to Hard Disk");
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->key, "i");
    EXPECT_EQ(m->directory, "/hd/image");
    auto v = ReadCopyModuleLine("2d=\"/cd/bible/biblekjv/|KJV\"");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->directory, "/cd/bible/biblekjv");
    EXPECT_EQ(v->rest, "|KJV");
    // Comment lines and unquoted values are not module lines.
    EXPECT_FALSE(ReadCopyModuleLine("; CDPATH /cd/").has_value());
    EXPECT_FALSE(ReadCopyModuleLine("i=/cd/image").has_value());

    EXPECT_EQ(MovedModuleLine(*ReadCopyModuleLine("i=\"/cd/bible/image\""),
                              CollectionFor(CopyOption::Images), "/hd/"),
              " i=\"/hd/image\" ; Moved to Hard Disk");
    // A missing slash after the hard-disk path is supplied. Lexicon and topic lines gain "|db" and
    // a short "; Moved" comment, while images get "; Moved to Hard Disk".
    EXPECT_EQ(MovedModuleLine(*ReadCopyModuleLine("2l=\"/cd/bible/hebrew\""),
                              CollectionFor(CopyOption::Lexicon), "/hd"),
              " 2l=\"/hd/hebrew|db\" ; Moved");
    EXPECT_EQ(MovedModuleLine(*v, CollectionFor(CopyOption::Version), "/hd/"),
              " 2d=\"/hd/biblekjv/|KJV\" ; Moved");

    std::vector<std::string> lines = {"; HDPATH /hd/", "n=\"/hd/notes\"", "2n=\"/cd/mine\"",
                                      "2n=\"/hdx/other\""};
    // Lines already under "/hd/" are left alone, so index 1 is skipped. "/hdx/other" does not
    // start with "/hd/", so it is copied.
    auto toCopy = LinesToCopy(lines, {"n", "2n"}, "/hd/");
    ASSERT_EQ(toCopy.size(), 2u);
    EXPECT_EQ(toCopy[0].index, 2);
    EXPECT_EQ(toCopy[1].directory, "/hdx/other");
}

// Davuv.Ira lives in hd and points lexicons, topics, images, KJV and one note set at the CD, while
// WEB and the "n" notes are on the hard disk already. ctl reads it, and the tests index its lines:
// 5 to 9 are l, 2l, t, 2t and i, 10 is KJV and 13 is 2n.
class CopyDisk : public ::testing::Test {
  protected:
    testing::TempDir tmp;
    testing::TestPlatform tp;
    FileLayer files{tp.platform};
    RecordingMessages messages;
    TBibleCtl ctl;
    std::string cd, hd;

    void SetUp() override {
        cd = tmp.File("cd/vlr/bible");
        hd = tmp.File("hd") + "/";
        tmp.Write("hd/keep", "");
        std::vector<std::string> lines = {
            "; VLRVersion=703",
            "; CDPATH " + tmp.File("cd/vlr") + "/",
            "; HDPATH " + hd,
            "; LANGUAGE ENG \"Sans\" \"Mono\" TranslateDosToWindows",
            ";",
            "l=\"" + cd + "/greek\"",
            "2l=\"" + cd + "/hebrew\"",
            "t=\"" + cd + "/topics\"",
            "2t=\"" + cd + "/3topics\"",
            "i=\"" + cd + "/image\"",
            "2d=\"" + cd + "/biblekjv/|KJV\"",
            "2d=\"" + hd + "bibleweb/|WEB\"",
            "n=\"" + hd + "notes\"",
            "2n=\"" + cd + "/mynotes\"",
        };
        WriteConfig(lines);
        ASSERT_TRUE(ctl.Read(files, hd, "Sans", "Mono"));
    }
    void WriteConfig(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        tmp.Write("hd/Davuv.Ira", text);
    }
    std::string Config() { return tmp.Read("hd/Davuv.Ira"); }
    std::string Cd(const std::string& path, const std::string& bytes) {
        return tmp.Write("cd/vlr/bible/" + path, bytes);
    }
    bool InHd(const std::string& path) { return tp.fs.Exists(hd + path); }
    CopyToDisk Make() { return CopyToDisk(files, ctl, messages, "Free:"); }
    // The files are 1, 32769 and 100 bytes, which take 1, 2 and 1 clusters, 131072 bytes in all.
    // image05 holds only a file called stray, and the copy leaves it out.
    void Images() {
        Cd("image00/I00000.VLR", std::string(1, 'a'));
        Cd("image00/I00001.VLR", std::string(32769, 'b'));
        Cd("image02/I00200.VLR", std::string(100, 'c'));
        Cd("image05/stray", "not a numbered directory of the collection");
    }
};

TEST_F(CopyDisk, ImagesAreCopiedAndTheLineMoves) {
    Images();
    tp.fs.freeSpaceOverride = 1000000;
    CopyToDisk copy = Make();
    ASSERT_EQ(
        copy.OfferedOptions(),
        (std::vector<CopyOption>{CopyOption::Version, CopyOption::NoteSet, CopyOption::Lexicon,
                                 CopyOption::Topics, CopyOption::Images}));
    RecordingView view;
    EXPECT_EQ(copy.Copy(CopyOption::Images, view), CopyOutcome::Copied);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(tmp.Read("hd/image00/I00001.VLR"), std::string(32769, 'b'));
    EXPECT_TRUE(InHd("image00/I00000.VLR"));
    EXPECT_TRUE(InHd("image02/I00200.VLR"));
    EXPECT_FALSE(InHd("image05"));
    // Clusters: 1 byte -> 32768, 32769 -> 65536, 100 -> 32768.
    EXPECT_EQ(view.freeSpace,
              (std::vector<std::string>{"Free: 976.6 KB", "Free: 944.6 KB", "Free: 880.6 KB",
                                        "Free: 848.6 KB"}));
    EXPECT_EQ(copy.freeSpace(), 868928);
    // One status for each file copied.
    EXPECT_EQ(view.status.size(), 3u);

    // The line keeps its place; Davuv.Ira on disk holds it.
    std::string moved = " i=\"" + hd + "image\" ; Moved to Hard Disk";
    EXPECT_EQ(ctl.lines()[9], moved);
    EXPECT_NE(Config().find(moved + "\r\n"), std::string::npos);
    TBibleCtl again;
    ASSERT_TRUE(again.Read(files, hd, "Sans", "Mono"));
    EXPECT_EQ(again.lines(), ctl.lines());
    // Nothing left to copy: the option goes.
    auto offered = copy.OfferedOptions();
    EXPECT_EQ(std::count(offered.begin(), offered.end(), CopyOption::Images), 0);
    // Once the line points at the hard disk, Images is no longer offered, and asking for it anyway
    // gives NotFound.
    EXPECT_EQ(copy.Copy(CopyOption::Images, view), CopyOutcome::NotFound);
    EXPECT_EQ(messages.shown.back().first, 984);
}

TEST_F(CopyDisk, SpaceMustStayAboveZero) {
    Images();
    const std::string before = Config();
    // The three files take exactly 131072 bytes.
    tp.fs.freeSpaceOverride = 131072;
    CopyToDisk copy = Make();
    RecordingView view;
    EXPECT_EQ(copy.Copy(CopyOption::Images, view), CopyOutcome::NoSpace);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, kNoDiskSpaceMessage);
    EXPECT_FALSE(InHd("image00"));
    EXPECT_EQ(Config(), before);
    EXPECT_EQ(view.freeSpace.back(), "Free: 0 bytes");

    // One more byte leaves 1, shown as "1 byte".
    tp.fs.freeSpaceOverride = 131073;
    RecordingView view2;
    EXPECT_EQ(copy.Copy(CopyOption::Images, view2), CopyOutcome::Copied);
    EXPECT_EQ(view2.freeSpace.back(), "Free: 1 byte");
}

TEST_F(CopyDisk, AFailedFileCopyStopsAndLeavesTheConfiguration) {
    Images();
    const std::string before = Config();
    tp.fs.freeSpaceOverride = 1 << 30;
    // The write into image02 fails with ENOSPC. The failure message gives the target and the
    // reason, and a second message follows.
    tp.fs.FailNth(FsOp::Write, 1, "image02", ENOSPC);
    CopyToDisk copy = Make();
    RecordingView view;
    EXPECT_EQ(copy.Copy(CopyOption::Images, view), CopyOutcome::CopyFailed);
    std::string target = hd + "image02/I00200.VLR";
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0],
              std::make_pair(kCopyFileFailedMessage, target + ": the disk is full"));
    EXPECT_EQ(messages.shown[1].first, 985);
    EXPECT_EQ(view.status.back(), target);
    EXPECT_TRUE(InHd("image00/I00001.VLR"));  // copied before the failure: stays
    EXPECT_FALSE(InHd("image02/I00200.VLR"));
    EXPECT_EQ(Config(), before);
    EXPECT_NE(ctl.lines()[9].find(cd), std::string::npos);
}

// Copied again over an earlier copy, a file that fails leaves the earlier
// copy as it was: only the copy's own temporary file goes.
TEST_F(CopyDisk, AFailedCopyAgainKeepsTheFileCopiedBefore) {
    Images();
    tp.fs.freeSpaceOverride = 1 << 30;
    tmp.Write("hd/image02/I00200.VLR", "the earlier copy");
    // Four failure points: a write or close of the copy's own file, putting it in place, and
    // reading the source. Each must leave the earlier copy untouched.
    struct Case {
        FsOp op;
        int error;
        std::string reason;
    } cases[] = {
        {FsOp::Write, ENOSPC, "the disk is full"},
        {FsOp::Close, ENOSPC, "the disk is full"},
        {FsOp::Rename, 0, "the copy could not be put in place"},
        {FsOp::Read, EIO, cd + "/image02/I00200.VLR cannot be read: an input/output error"},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        tp.fs.ClearFaults();
        // The copy's own file, or the file copied from.
        tp.fs.FailNth(c.op, 1, c.op == FsOp::Read ? "bible/image02" : "I00200.VLR.", c.error);
        CopyToDisk copy = Make();
        RecordingView view;
        EXPECT_EQ(copy.Copy(CopyOption::Images, view), CopyOutcome::CopyFailed) << c.reason;
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown[0].second, hd + "image02/I00200.VLR: " + c.reason);
        EXPECT_EQ(tmp.Read("hd/image02/I00200.VLR"), "the earlier copy") << c.reason;
        // image02 holds exactly one entry, the earlier copy, so no temporary file is left.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(hd + "image02"),
                                std::filesystem::directory_iterator()),
                  1)
            << c.reason;
    }
}

// Only regular files are copied (a link to one is), and none larger than it
// was when the copy was planned.
TEST_F(CopyDisk, OnlyRegularFilesAreCopiedAndNoneBeyondItsSize) {
    Images();
    tp.fs.freeSpaceOverride = 1 << 30;
    // A link to /dev/zero and a FIFO are skipped, and neither leaves anything in hd. A link to a
    // regular file is copied with that file's content.
    std::filesystem::create_symlink("/dev/zero", cd + "/image00/I00002.VLR");
    ASSERT_EQ(::mkfifo((cd + "/image00/I00003.VLR").c_str(), 0600), 0);
    std::filesystem::create_symlink(cd + "/image02/I00200.VLR", cd + "/image00/I00004.VLR");
    CopyToDisk copy = Make();
    RecordingView view;
    EXPECT_EQ(copy.Copy(CopyOption::Images, view), CopyOutcome::Copied);
    for (const char* left : {"image00/I00002.VLR", "image00/I00003.VLR"}) {
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(hd + left))) << left;
    }
    EXPECT_EQ(tmp.Read("hd/image00/I00004.VLR"), std::string(100, 'c'));

    // A file that grows after the plan stops at its planned size.
    std::filesystem::remove(cd + "/image00/I00004.VLR");
    // SetUp runs again to rewrite Davuv.Ira and reread ctl, because the first copy moved the image
    // line.
    SetUp();
    RecordingView again;
    CopyToDisk grown = Make();
    ASSERT_TRUE(grown.Begin(CopyOption::Images, again));
    // The file grows after Begin has planned it at 100 bytes.
    Cd("image02/I00200.VLR", std::string(200000, 'g'));
    while (grown.Step(again)) {
    }
    EXPECT_EQ(grown.outcome(), CopyOutcome::CopyFailed);
    ASSERT_FALSE(messages.shown.empty());
    // The size message is the second to last one, with one more message after it.
    EXPECT_NE(messages.shown[messages.shown.size() - 2].second.find(
                  "I00200.VLR is larger than the 100 bytes it had when the copy was planned"),
              std::string::npos)
        << messages.shown[messages.shown.size() - 2].second;
}

TEST_F(CopyDisk, CancelStopsAfterTheCurrentFile) {
    Images();
    const std::string before = Config();
    tp.fs.freeSpaceOverride = 1 << 30;
    CopyToDisk copy = Make();
    RecordingView view;
    int copied = 0;
    view.onPending = [&] {
        // sizing() excludes the pending calls of the sizing pass. The first call of the copy pass
        // cancels, so the first file is copied and the second is not.
        if (!copy.sizing() && ++copied == 1) copy.Cancel();
    };
    EXPECT_EQ(copy.Copy(CopyOption::Images, view), CopyOutcome::Cancelled);
    EXPECT_TRUE(InHd("image00/I00000.VLR"));
    EXPECT_FALSE(InHd("image00/I00001.VLR"));
    // A cancelled copy rewrites no configuration and shows no message.
    EXPECT_EQ(Config(), before);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CopyDisk, SlicesCopyABigFileInParts) {
    // One and a half slices in one file, then the line moves.
    const std::string big(3 * kCopySliceBytes / 2 + 7, 'z');
    Cd("image00/I00000.VLR", big);
    Cd("image02/I00200.VLR", "small");
    tp.fs.freeSpaceOverride = 1 << 30;
    {
        CopyToDisk copy = Make();
        RecordingView view;
        ASSERT_TRUE(copy.Begin(CopyOption::Images, view));
        EXPECT_EQ(copy.bytesToCopy(), static_cast<int64_t>(big.size()) + 5);
        std::vector<int64_t> progress;
        while (copy.Step(view)) progress.push_back(copy.bytesCopied());
        EXPECT_EQ(copy.outcome(), CopyOutcome::Copied);
        EXPECT_GE(progress.size(), 2u);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(copy.bytesCopied(), copy.bytesToCopy());
        EXPECT_EQ(tmp.Read("hd/image00/I00000.VLR"), big);
        EXPECT_FALSE(tp.fs.Exists(OwnTemporaryName(hd + "image00/I00000.VLR")));
        // The big file is shown once, however many slices it takes.
        EXPECT_EQ(view.status.size(), 2u);
    }
    EXPECT_NE(Config().find("Moved to Hard Disk"), std::string::npos);
}

TEST_F(CopyDisk, CancelOrAbandonHalfWayLeavesNoPartOfTheFile) {
    // Cancelled half way through the big file, and a copy abandoned half way
    // (the dialog closed): neither leaves a part of the file, and Davuv.Ira
    // stays.
    Cd("image00/I00000.VLR", std::string(3 * kCopySliceBytes / 2 + 7, 'z'));
    Cd("image02/I00200.VLR", "small");
    tp.fs.freeSpaceOverride = 1 << 30;
    const std::string before = Config();
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        {
            CopyToDisk copy = Make();
            RecordingView view;
            ASSERT_TRUE(copy.Begin(CopyOption::Images, view));
            // Steps run until some bytes are written, which leaves the big file's temporary copy
            // partly done.
            while (copy.Step(view) && copy.bytesCopied() == 0) {
            }
            ASSERT_GT(copy.bytesCopied(), 0);
            ASSERT_TRUE(copy.running());
            EXPECT_TRUE(tp.fs.Exists(OwnTemporaryName(hd + "image00/I00000.VLR")));
            // The cancel pass stops through Step. The abandon pass lets the object go out of scope
            // while it is still running.
            if (cancel) {
                copy.Cancel();
                EXPECT_FALSE(copy.Step(view));
                EXPECT_EQ(copy.outcome(), CopyOutcome::Cancelled);
            }
        }
        // In both passes, leaving scope removes the temporary file. No target or image02 directory
        // appears, and Davuv.Ira is unchanged.
        EXPECT_FALSE(tp.fs.Exists(OwnTemporaryName(hd + "image00/I00000.VLR")));
        EXPECT_FALSE(InHd("image00/I00000.VLR"));
        EXPECT_FALSE(InHd("image02"));
        EXPECT_EQ(Config(), before);
    }
}

TEST_F(CopyDisk, NothingWhereTheLinePointsIsNotFound) {
    // The image line is there, but no CD in the drive.
    const std::string before = Config();
    CopyToDisk copy = Make();
    RecordingView view;
    // Nothing is on the CD for the image line, so the result is NotFound without a configuration
    // write.
    EXPECT_EQ(copy.Copy(CopyOption::Images, view), CopyOutcome::NotFound);
    EXPECT_EQ(messages.shown.back().first, 984);
    EXPECT_EQ(Config(), before);
    // A version index with no matching entry also gives NotFound, with a different message number.
    EXPECT_EQ(copy.Copy(CopyOption::Version, view, 7), CopyOutcome::NotFound);
    EXPECT_EQ(messages.shown.back().first, 958);
}

TEST_F(CopyDisk, LexiconWithItsIndexDirectories) {
    Cd("greek00/g00000", "alpha");
    Cd("greek03/g03000", "beta");
    Cd("hebrew06/h06000", "aleph");
    // The index directories "Greek" and "HEBREW" are copied beside the numbered ones, in the case
    // they have on the CD.
    Cd("Greek/index.dat", "gi");
    Cd("HEBREW/index.dat", "hi");
    tp.fs.freeSpaceOverride = 1 << 30;
    CopyToDisk copy = Make();
    RecordingView view;
    EXPECT_EQ(copy.Copy(CopyOption::Lexicon, view), CopyOutcome::Copied);
    for (const char* f : {"greek00/g00000", "greek03/g03000", "hebrew06/h06000", "Greek/index.dat",
                          "HEBREW/index.dat"}) {
        EXPECT_TRUE(InHd(f)) << f;
    }
    EXPECT_EQ(ctl.lines()[5], " l=\"" + hd + "greek|db\" ; Moved");
    EXPECT_EQ(ctl.lines()[6], " 2l=\"" + hd + "hebrew|db\" ; Moved");
}

TEST_F(CopyDisk, TopicsUseSixCharacterStems) {
    Cd("topics00/t00000", "t");
    Cd("topics30/t30000", "t");
    // "3topics" is cut to the stem "3topic" for its numbered directories. Its index directory
    // keeps the full name "3Topics".
    Cd("3topic03/t03000", "t3");
    Cd("3Topics/index.dat", "i3");
    tp.fs.freeSpaceOverride = 1 << 30;
    CopyToDisk copy = Make();
    RecordingView view;
    EXPECT_EQ(copy.Copy(CopyOption::Topics, view), CopyOutcome::Copied);
    EXPECT_TRUE(InHd("topics30/t30000"));
    EXPECT_TRUE(InHd("3topic03/t03000"));
    EXPECT_TRUE(InHd("3Topics/index.dat"));
    EXPECT_EQ(ctl.lines()[7], " t=\"" + hd + "topics|db\" ; Moved");
    EXPECT_EQ(ctl.lines()[8], " 2t=\"" + hd + "3topics|db\" ; Moved");
}

TEST_F(CopyDisk, VersionsAndNoteSetsBySelection) {
    Cd("biblekjv/text.dat", "text");
    Cd("biblekjv/version.dat", "header");
    Cd("mynote00/v00000", "note");
    Cd("mynote03/v03000", "note");
    Cd("mynotes.map", std::string(3890, '\0'));
    tp.fs.freeSpaceOverride = 1 << 30;
    CopyToDisk copy = Make();
    auto versions = copy.Versions();
    // WEB's line already points at hd, so only KJV is offered. The "n" notes are skipped in the
    // same way.
    ASSERT_EQ(versions.size(), 1u);  // WEB is in the data directory already
    EXPECT_EQ(versions[0].name, "KJV");
    auto notes = copy.NoteSets();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].name, "mynotes");

    RecordingView view;
    EXPECT_EQ(copy.Copy(CopyOption::Version, view, 0), CopyOutcome::Copied);
    EXPECT_TRUE(InHd("biblekjv/text.dat"));
    EXPECT_EQ(ctl.lines()[10], " 2d=\"" + hd + "biblekjv/|KJV\" ; Moved");
    EXPECT_TRUE(copy.Versions().empty());

    // A note set takes its numbered "mynote" directories and its map file. Afterwards neither list
    // offers anything.
    EXPECT_EQ(copy.Copy(CopyOption::NoteSet, view, 0), CopyOutcome::Copied);
    EXPECT_TRUE(InHd("mynote00/v00000"));
    EXPECT_TRUE(InHd("mynote03/v03000"));
    EXPECT_TRUE(InHd("mynotes.map"));
    EXPECT_EQ(ctl.lines()[13], " 2n=\"" + hd + "mynotes\" ; Moved");
    EXPECT_TRUE(copy.NoteSets().empty());
}

TEST_F(CopyDisk, EngineStartReadsTheMovedLines) {
    // The moved lines carry a comment and, for lexicons and topics, "|db":
    // the engine's command interpreter takes the directory from them.
    CopyModuleLine image = *ReadCopyModuleLine("i=\"" + cd + "/image\"");
    CopyModuleLine greek = *ReadCopyModuleLine("l=\"" + cd + "/greek\"");
    CopyModuleLine topics = *ReadCopyModuleLine("2t=\"" + cd + "/3topics\"");
    Engine engine(tp.platform);
    EngineInterface ops(engine);
    ModuleCatalog catalog;
    // RunEngineCommand accepts each moved line. The stores end up with the hard-disk directories,
    // without "|db" or the comment.
    RunEngineCommand(ops, MovedModuleLine(image, CollectionFor(CopyOption::Images), hd), catalog);
    RunEngineCommand(ops, MovedModuleLine(greek, CollectionFor(CopyOption::Lexicon), hd), catalog);
    RunEngineCommand(ops, MovedModuleLine(topics, CollectionFor(CopyOption::Topics), hd), catalog);
    ASSERT_EQ(ops.RecordStores().Count(kStoreImages), 1);
    EXPECT_EQ(ops.RecordStores().Get(kStoreImages, 0)->directory, hd + "image");
    ASSERT_EQ(ops.RecordStores().Count(kStoreGreek), 1);
    EXPECT_EQ(ops.RecordStores().Get(kStoreGreek, 0)->directory, hd + "greek");
    ASSERT_EQ(ops.RecordStores().Count(kStoreTopics), 1);
    EXPECT_EQ(ops.RecordStores().Get(kStoreTopics, 0)->directory, hd + "3topics");
}

TEST_F(CopyDisk, ConfigurationThatCannotBeWrittenKeepsTheOldLines) {
    Images();
    const std::string before = Config();
    const std::vector<std::string> lines = ctl.lines();
    tp.fs.freeSpaceOverride = 1 << 30;
    // The configuration is written through a file named bible.$$$, and its open fails here. The
    // files are copied, but the result is ConfigWriteFailed.
    tp.fs.FailNth(FsOp::Open, 1, "bible.$$$");
    CopyToDisk copy = Make();
    RecordingView view;
    EXPECT_EQ(copy.Copy(CopyOption::Images, view), CopyOutcome::ConfigWriteFailed);
    EXPECT_EQ(messages.shown.back().first, 985);
    // ctl keeps its old lines and the file on disk is unchanged, so the two still agree.
    EXPECT_EQ(ctl.lines(), lines);
    EXPECT_EQ(Config(), before);
}

}  // namespace
}  // namespace velmora
