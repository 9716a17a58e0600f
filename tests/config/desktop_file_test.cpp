/*
 * Exercises the desktop file layer through the shared fixture: the startup scan that picks a
 * desktop by run number or by name, saving and loading desktops, and the list and new-desktop
 * dialogs. Each test writes files into the fixture's directory and calls the code under test with
 * the fixture's context. It then checks the fixture's settings, window registry, message log and
 * fake file system. FailNth and ClearFaults on that file system drive the failure paths, and
 * OpenCount checks that no opened file is left open. DeskTopText builds a file whose first three
 * lines are the head the scan reads.
 */
#include <gtest/gtest.h>

#include "config/desktop_file.h"
#include "config/desktop_list.h"
#include "config/desktop_new.h"
#include "tests/config/desktop_test_fixture.h"

namespace velmora {
namespace {

using testing::DeskTopFixture;
using testing::FsOp;
using testing::Lines;

// Builds desktop text with the three head lines in the order the reader expects (run number, name,
// release), then any extra lines. Release defaults to 703, the value a saved head carries, so
// passing another number makes a file from an older release.
std::string DeskTopText(int run, const std::string& name, int release = 703,
                        const std::vector<std::string>& more = {}) {
    std::vector<std::string> lines = {"RunNumber=" + std::to_string(run), "DeskTop=" + name,
                                      "VLRVersion=" + std::to_string(release)};
    lines.insert(lines.end(), more.begin(), more.end());
    return Lines(lines);
}

// TEST_F builds a fresh fixture for every test, so settings, directory and fakes never carry over
// between tests.
class DeskTopFileTest : public ::testing::Test, public DeskTopFixture {};

TEST_F(DeskTopFileTest, Naming) {
    // The number is zero-padded to three digits, and a trailing slash on the directory is not
    // doubled.
    EXPECT_EQ(NumberedDeskTopPath("/d", 7), "/d/Desktop.007");
    EXPECT_EQ(NumberedDeskTopPath("/d/", 100), "/d/Desktop.100");
    // The match ignores case and wants exactly three digits after the dot, with nothing after
    // them.
    EXPECT_TRUE(IsDeskTopFileName("DeskTop.000"));
    EXPECT_TRUE(IsDeskTopFileName("desktop.042"));
    EXPECT_FALSE(IsDeskTopFileName("DeskTop.bak"));
    EXPECT_FALSE(IsDeskTopFileName("DeskTop.00a"));
    EXPECT_FALSE(IsDeskTopFileName("DeskTop.000.$$$"));
    EXPECT_FALSE(IsDeskTopFileName("Other.000"));
}

// Both heads pass, so the file with run 9 is taken and its body is read. The expected path is in
// lower case although the file was written as Desktop.002.
TEST_F(DeskTopFileTest, StartPicksTheHighestRunNumber) {
    dir.Write("DeskTop.000", DeskTopText(5, "Default", 703, {"TextColour=5"}));
    dir.Write("Desktop.002", DeskTopText(9, "Second", 703, {"TextColour=9"}));
    auto r = SelectStartupDeskTop(ctx, {});
    EXPECT_EQ(r.status, ReadStatus::Complete);
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("desktop.002"));
    EXPECT_EQ(settings.window.DeskTopName, "Second");
    EXPECT_EQ(settings.window.RunNumber, 9);
    EXPECT_EQ(settings.options.TextColour, 9);
}

TEST_F(DeskTopFileTest, StartPicksTheNamedDesktopUnlessALaterFileIsNewer) {
    dir.Write("DeskTop.000", DeskTopText(5, "Default", 703, {"TextColour=5"}));
    dir.Write("Desktop.002", DeskTopText(9, "Second", 703, {"TextColour=9"}));
    // The named file is scanned first; the later file's higher run number wins.
    SelectStartupDeskTop(ctx, {"/setup", "DEFAULT"});
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("desktop.002"));
    // Named file scanned after the newer one: it wins.
    dir.Write("Desktop.003", DeskTopText(2, "Third", 703, {"TextColour=3"}));
    // Run 2 is lower than run 9, yet naming the desktop selects it. The name match ignores case
    // ("third" against "Third").
    SelectStartupDeskTop(ctx, {"/setup", "third"});
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("desktop.003"));
    EXPECT_EQ(settings.options.TextColour, 3);
    // With "$" first the name is the third parameter.
    SelectStartupDeskTop(ctx, {"$", "/x", "Third"});
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("desktop.003"));
    // With "$" first and only two parameters there is no third one, so no name applies and the
    // highest run number wins again.
    SelectStartupDeskTop(ctx, {"$", "Third"});
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("desktop.002"));
}

// Only names that pass IsDeskTopFileName take part in the scan, so backups, the .$$$ temporary and
// Other.001 must stay untouched. Desktop.004 has release 702, so its run 70 does not make it the
// choice. It is renamed with .bad appended, and exactly one message names the new file.
TEST_F(DeskTopFileTest, StartLeavesOtherFilesAloneAndSetsAsideUnusableDesktops) {
    dir.Write("DeskTop.bak", DeskTopText(50, "Backup"));
    dir.Write("DeskTop.000.bak", DeskTopText(55, "Backup copy"));
    dir.Write("DeskTop.000.$$$", DeskTopText(60, "Interrupted"));
    dir.Write("Desktop.004", DeskTopText(70, "Old", 702));
    dir.Write("Desktop.005", DeskTopText(3, "Good"));
    dir.Write("Other.001", DeskTopText(80, "Other"));
    SelectStartupDeskTop(ctx, {});
    for (const char* kept : {"DeskTop.bak", "DeskTop.000.bak", "DeskTop.000.$$$", "Desktop.005",
                             "Other.001"}) {
        EXPECT_TRUE(tp.fs.Exists(dir.File(kept))) << kept;
    }
    // The old release is kept under a name that is no desktop name, and said so.
    EXPECT_FALSE(tp.fs.Exists(dir.File("Desktop.004")));
    EXPECT_EQ(dir.Read("Desktop.004.bad"), DeskTopText(70, "Old", 702));
    EXPECT_FALSE(IsDeskTopFileName("Desktop.004.bad"));
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_NE(tp.messages.LastText().find("Desktop.004.bad"), std::string::npos);
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("desktop.005"));
}

// No broken head stops the scan. A Desktop.001.bad already exists, so the new copy becomes
// Desktop.001.2.bad and the earlier one keeps its text. The empty file is set aside too.
// Desktop.004's second line has no "=" and its last line no line end, yet it is still chosen, with
// an empty name.
TEST_F(DeskTopFileTest, StartScanToleratesBrokenHeads) {
    dir.Write("Desktop.001", "RunNumber=abc\r\n");  // no release line: set aside
    dir.Write("Desktop.002", "");
    dir.Write("Desktop.003", std::string(600, 'x'));
    dir.Write("Desktop.004", "RunNumber=7\r\nDeskTop\r\nVLRVersion=703");
    dir.Write("Desktop.001.bad", "an earlier one");
    SelectStartupDeskTop(ctx, {});
    EXPECT_FALSE(tp.fs.Exists(dir.File("Desktop.001")));
    EXPECT_EQ(dir.Read("Desktop.001.bad"), "an earlier one");
    EXPECT_EQ(dir.Read("Desktop.001.2.bad"), "RunNumber=abc\r\n");
    EXPECT_FALSE(tp.fs.Exists(dir.File("Desktop.002")));
    EXPECT_TRUE(tp.fs.Exists(dir.File("Desktop.002.bad")));
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("desktop.004"));
    EXPECT_EQ(settings.window.DeskTopName, "");
}

// With no desktop on disk the result is NotOpened. The default path and name are set and the run
// number drops from 40 to 0, but no file is created.
TEST_F(DeskTopFileTest, StartWithoutDesktopsUsesTheDefault) {
    settings.window.RunNumber = 40;
    auto r = SelectStartupDeskTop(ctx, {});
    EXPECT_EQ(r.status, ReadStatus::NotOpened);
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("DeskTop.000"));
    EXPECT_EQ(settings.window.DeskTopName, "Velmora Text DeskTop");
    EXPECT_EQ(settings.window.RunNumber, 0);
    EXPECT_FALSE(tp.fs.Exists(dir.File("DeskTop.000")));
}

// With Initialised false the read stops after the early pass (EarlyPassEnd) before the window
// section creates a window. A second call with Initialised true reads to the end and creates the
// one window.
TEST_F(DeskTopFileTest, EarlyAndFullPass) {
    dir.Write("DeskTop.000", DeskTopText(5, "Default", 703,
                                         {"TextColour=5", "HighlightColour=3", "[MdiChild Form]",
                                          "FormId=5", "[MdiChild End]"}));
    settings.window.Initialised = false;
    auto r = SelectStartupDeskTop(ctx, {});
    EXPECT_EQ(r.status, ReadStatus::EarlyPassEnd);
    EXPECT_TRUE(windows.windows.empty());
    settings.window.Initialised = true;
    r = SelectStartupDeskTop(ctx, {});
    EXPECT_EQ(r.status, ReadStatus::Complete);
    EXPECT_EQ(windows.windows.size(), 1u);
}

// Each save raises the run number by one before writing, and the head carries the new number: 10,
// then 11, then 12.
TEST_F(DeskTopFileTest, SavingTwiceRaisesTheRunNumberByTwo) {
    settings.window.RunNumber = 10;
    ASSERT_TRUE(WriteDeskTopFile(ctx, dir.File("DeskTop.000")));
    ASSERT_TRUE(WriteDeskTopFile(ctx, dir.File("DeskTop.000")));
    EXPECT_EQ(settings.window.RunNumber, 12);
    EXPECT_EQ(dir.Read("DeskTop.000").substr(0, 14), "RunNumber=12\r\n");
}

// The default run number is saved as 1, and after a successful save no .$$$ file remains beside
// the target.
TEST_F(DeskTopFileTest, WrittenFileStartsWithTheThreeHeadLines) {
    settings.window.DeskTopName = "Evening";
    ASSERT_TRUE(WriteDeskTopFile(ctx, dir.File("Desktop.003")));
    DeskTopHead head;
    ASSERT_TRUE(ReadDeskTopHead(files, dir.File("Desktop.003"), head));
    EXPECT_EQ(head.line1, "RunNumber=1");
    EXPECT_EQ(head.line2, "DeskTop=Evening");
    EXPECT_EQ(head.line3, "VLRVersion=703");
    EXPECT_FALSE(tp.fs.Exists(dir.File("Desktop.003.$$$")));
}

// A failed save leaves the previous desktop whole (and no temporary file),
// and the person is told.
TEST_F(DeskTopFileTest, FailedSaveKeepsThePreviousFile) {
    const std::string before = DeskTopText(3, "Before", 703, {"TextColour=4"});
    dir.Write("DeskTop.000", before);
    // Enough windows that the file layer's buffer reaches the disk more than once.
    for (int i = 0; i < 40; ++i) {
        WindowDescription w;
        w.formId = kPassageWindow;
        windows.open.push_back({w, false});
    }
    // Each step of the save is made to fail in turn: open, the first and the second buffered
    // write, close, and rename. Every failure must return false, keep the old text, remove the
    // temporary file and show a message naming the file.
    for (FsOp op : {FsOp::Open, FsOp::Write, FsOp::Close, FsOp::Rename}) {
        for (int nth : {1, 2}) {
            // Only writes happen more than once in a save, so the second occurrence is tried only
            // for them.
            if (op != FsOp::Write && nth == 2) continue;
            tp.fs.ClearFaults();
            tp.fs.FailNth(op, nth);
            EXPECT_FALSE(WriteDeskTopFile(ctx, dir.File("DeskTop.000")))
                << static_cast<int>(op) << " " << nth;
            EXPECT_EQ(dir.Read("DeskTop.000"), before) << static_cast<int>(op);
            EXPECT_FALSE(tp.fs.Exists(dir.File("DeskTop.000.$$$"))) << static_cast<int>(op);
            // ... and says so, naming the file.
            ASSERT_FALSE(tp.messages.shown.empty());
            EXPECT_NE(tp.messages.LastText().find("could not be saved in " + dir.File("DeskTop.000")),
                      std::string::npos);
            tp.messages.shown.clear();
        }
    }
    // Once faults are cleared the same save succeeds and replaces the text, and OpenCount shows
    // that the failed attempts left no handle open.
    tp.fs.ClearFaults();
    EXPECT_TRUE(WriteDeskTopFile(ctx, dir.File("DeskTop.000")));
    EXPECT_NE(dir.Read("DeskTop.000"), before);
    EXPECT_EQ(files.OpenCount(), 0u);
}

// A path in a missing directory and an empty path both fail, and the run number stays at 4, so a
// failed save does not use up a number.
TEST_F(DeskTopFileTest, WriteToAnUnwritablePlaceDoesNothing) {
    settings.window.RunNumber = 4;
    EXPECT_FALSE(WriteDeskTopFile(ctx, dir.File("missing/DeskTop.000")));
    EXPECT_FALSE(WriteDeskTopFile(ctx, ""));
    EXPECT_EQ(settings.window.RunNumber, 4);
}

// A plain load closes all open windows once and makes the file current. It leaves the busy depth
// balanced at 0, refreshes captions, and ends with the named-ranges default step.
TEST_F(DeskTopFileTest, LoadReplacesWindowsAndMakesTheFileCurrent) {
    dir.Write("Desktop.001",
              DeskTopText(1, "One", 703, {"[MdiChild Form]", "FormId=5", "[MdiChild End]"}));
    windows.open.push_back({WindowDescription{}, false});
    auto r = LoadDeskTopFile(ctx, dir.File("Desktop.001"), false);
    EXPECT_EQ(r.status, ReadStatus::Complete);
    EXPECT_EQ(windows.closeAllCalls, 1);
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("Desktop.001"));
    EXPECT_EQ(settings.window.DeskTopName, "One");
    EXPECT_EQ(controls.busyDepth, 0);
    EXPECT_NE(std::find(controls.calls.begin(), controls.calls.end(), "refresh captions"),
              controls.calls.end());
    EXPECT_EQ(defaults.calls.back(), "named ranges");
}

// With merge set, the open window stays beside the one read, so two are open. The current file
// name, desktop name and SourcePath are kept even though the file has its own SourcePath.
TEST_F(DeskTopFileTest, MergeKeepsWindowsNameAndPaths) {
    dir.Write("Desktop.001",
              DeskTopText(1, "One", 703,
                          {"SourcePath=/other", "[MdiChild Form]", "FormId=5", "[MdiChild End]"}));
    settings.window.DeskTopFileName = dir.File("DeskTop.000");
    settings.window.DeskTopName = "Mine";
    settings.window.SourcePath = "/mine";
    windows.open.push_back({WindowDescription{}, false});
    auto r = LoadDeskTopFile(ctx, dir.File("Desktop.001"), true);
    EXPECT_EQ(r.status, ReadStatus::Complete);
    EXPECT_EQ(windows.closeAllCalls, 0);
    EXPECT_EQ(windows.open.size(), 2u);
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("DeskTop.000"));
    EXPECT_EQ(settings.window.DeskTopName, "Mine");
    EXPECT_EQ(settings.window.SourcePath, "/mine");
}

TEST_F(DeskTopFileTest, LoadSetsABadFileAsideAndKeepsAnUnreadableOne) {
    // MdiHeight=0 is a value the reader rejects. The load is Abandoned, the file is renamed to
    // .bad, and the message quotes both the line and the new name.
    const std::string bad = DeskTopText(1, "One", 703, {"MdiHeight=0"});
    dir.Write("Desktop.001", bad);
    auto r = LoadDeskTopFile(ctx, dir.File("Desktop.001"), false);
    EXPECT_EQ(r.status, ReadStatus::Abandoned);
    EXPECT_FALSE(tp.fs.Exists(dir.File("Desktop.001")));
    EXPECT_EQ(dir.Read("Desktop.001.bad"), bad);
    EXPECT_NE(tp.messages.LastText().find("MdiHeight=0"), std::string::npos);
    EXPECT_NE(tp.messages.LastText().find("Desktop.001.bad"), std::string::npos);

    // One unknown line: the file is kept aside, not rewritten as a default.
    const std::string unknown = DeskTopText(1, "Two", 703, {"Nonsense"});
    dir.Write("Desktop.002", unknown);
    r = LoadDeskTopFile(ctx, dir.File("Desktop.002"), false);
    EXPECT_EQ(r.status, ReadStatus::InvalidKeyword);
    EXPECT_FALSE(tp.fs.Exists(dir.File("Desktop.002")));
    EXPECT_EQ(dir.Read("Desktop.002.bad"), unknown);
    // An unknown keyword also raises exactly one close request through the fixture's close hook.
    EXPECT_EQ(tp.close.requests, 1);

    dir.Write("Desktop.003", DeskTopText(1, "Three"));
    // A failed read of Desktop.003 gives ReadError. The file stays where it is and no file is left
    // open.
    tp.fs.FailNth(FsOp::Read, 1, "Desktop.003");
    r = LoadDeskTopFile(ctx, dir.File("Desktop.003"), false);
    EXPECT_EQ(r.status, ReadStatus::ReadError);
    EXPECT_TRUE(tp.fs.Exists(dir.File("Desktop.003")));
    EXPECT_EQ(files.OpenCount(), 0u);
}

// A missing file returns NotOpened with no message, and changes neither the current name nor the
// windows.
TEST_F(DeskTopFileTest, LoadOfAMissingFileIsSilent) {
    settings.window.DeskTopFileName = "keep";
    auto r = LoadDeskTopFile(ctx, dir.File("Desktop.009"), false);
    EXPECT_EQ(r.status, ReadStatus::NotOpened);
    EXPECT_EQ(settings.window.DeskTopFileName, "keep");
    EXPECT_TRUE(tp.messages.shown.empty());
    EXPECT_EQ(windows.closeAllCalls, 0);
}

// The first start picks run 9, whose ScreenWidth=0 abandons the read and sets that file aside. The
// second start no longer sees it and takes DeskTop.000.
TEST_F(DeskTopFileTest, AfterAFailedStartTheNextBestDesktopIsUsed) {
    dir.Write("DeskTop.000", DeskTopText(5, "Default", 703, {"TextColour=5"}));
    dir.Write("Desktop.002", DeskTopText(9, "Broken", 703, {"ScreenWidth=0"}));
    auto r = SelectStartupDeskTop(ctx, {});
    EXPECT_EQ(r.status, ReadStatus::Abandoned);
    r = SelectStartupDeskTop(ctx, {});
    EXPECT_EQ(r.status, ReadStatus::Complete);
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("desktop.000"));
}

// Each desktop file gives one entry: the name from its head, or the file path when the second line
// has no name or an empty one. The .$$$ leftover is not listed. The entry equal to the current
// DeskTopName is selected, and each mode has its own caption message number.
TEST_F(DeskTopFileTest, ListShowsNamesAndSelectsTheCurrentOne) {
    dir.Write("DeskTop.000", DeskTopText(5, "Default"));
    dir.Write("Desktop.001", "RunNumber=1\r\nNo name here\r\nVLRVersion=703\r\n");
    dir.Write("Desktop.002", "RunNumber=1\r\nDeskTop=\r\nVLRVersion=703\r\n");
    dir.Write("Desktop.003", DeskTopText(5, "Morning"));
    dir.Write("Desktop.003.$$$", DeskTopText(5, "Leftover"));
    settings.window.DeskTopName = "Morning";
    TDeskTops dialog(ctx, DeskTopsMode::Load);
    EXPECT_EQ(dialog.CaptionMessage(), 572);
    dialog.Fill();
    ASSERT_EQ(dialog.entries().size(), 4u);
    EXPECT_EQ(dialog.entries()[0], "Default");
    EXPECT_EQ(dialog.entries()[1], dir.File("desktop.001"));
    EXPECT_EQ(dialog.entries()[2], dir.File("desktop.002"));
    EXPECT_EQ(dialog.entries()[3], "Morning");
    EXPECT_EQ(dialog.selected(), 3);
    EXPECT_EQ(TDeskTops(ctx, DeskTopsMode::Merge).CaptionMessage(), 579);
    EXPECT_EQ(TDeskTops(ctx, DeskTopsMode::Delete).CaptionMessage(), 577);
    EXPECT_EQ(TDeskTops(ctx, DeskTopsMode::Save).CaptionMessage(), 586);
}

// Ok first saves the current desktop to its own file, raising the run number from 20 to 21. It
// then loads the chosen desktop and takes its TextColour.
TEST_F(DeskTopFileTest, DialogLoadSavesTheCurrentStateFirst) {
    dir.Write("Desktop.001", DeskTopText(1, "One", 703, {"TextColour=7"}));
    settings.window.DeskTopFileName = dir.File("DeskTop.000");
    settings.window.DeskTopName = "Current";
    settings.window.RunNumber = 20;
    TDeskTops dialog(ctx, DeskTopsMode::Load);
    dialog.Fill();
    ASSERT_EQ(dialog.entries().size(), 1u);
    dialog.Select(0);
    dialog.Ok();
    DeskTopHead head;
    ASSERT_TRUE(ReadDeskTopHead(files, dir.File("DeskTop.000"), head));
    EXPECT_EQ(head.line1, "RunNumber=21");
    EXPECT_EQ(head.line2, "DeskTop=Current");
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("desktop.001"));
    EXPECT_EQ(settings.window.DeskTopName, "One");
    EXPECT_EQ(settings.options.TextColour, 7);
}

// Ok with nothing selected (-1), or with index 5 past the single entry, deletes nothing.
TEST_F(DeskTopFileTest, DialogWithoutSelectionDoesNothing) {
    dir.Write("Desktop.001", DeskTopText(1, "One"));
    TDeskTops dialog(ctx, DeskTopsMode::Delete);
    dialog.Fill();
    EXPECT_EQ(dialog.selected(), -1);
    dialog.Ok();
    dialog.Select(5);
    dialog.Ok();
    EXPECT_TRUE(tp.fs.Exists(dir.File("Desktop.001")));
}

// Saving over a listed desktop takes that desktop's name and path from the list and writes run 1
// under it.
TEST_F(DeskTopFileTest, DialogSaveWritesUnderTheSelectedName) {
    dir.Write("Desktop.004", DeskTopText(1, "Evening"));
    TDeskTops dialog(ctx, DeskTopsMode::Save);
    dialog.Fill();
    dialog.Select(0);
    dialog.Ok();
    EXPECT_EQ(settings.window.DeskTopName, "Evening");
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("desktop.004"));
    DeskTopHead head;
    ASSERT_TRUE(ReadDeskTopHead(files, dir.File("Desktop.004"), head));
    EXPECT_EQ(head.line1, "RunNumber=1");
    EXPECT_EQ(head.line2, "DeskTop=Evening");
}

// Desktop.002 is current, so the list selects it at index 1. Deleting it removes the file and its
// entry and switches to the default path and name, without writing DeskTop.000.
TEST_F(DeskTopFileTest, DeletingTheCurrentDesktopMakesTheDefaultCurrentWithoutWriting) {
    dir.Write("Desktop.001", DeskTopText(1, "One"));
    dir.Write("Desktop.002", DeskTopText(2, "Two"));
    settings.window.DeskTopFileName = dir.File("Desktop.002");
    settings.window.DeskTopName = "Two";
    TDeskTops dialog(ctx, DeskTopsMode::Delete);
    dialog.Fill();
    ASSERT_EQ(dialog.selected(), 1);
    dialog.Ok();
    EXPECT_FALSE(tp.fs.Exists(dir.File("Desktop.002")));
    EXPECT_EQ(dialog.entries(), std::vector<std::string>{"One"});
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("DeskTop.000"));
    EXPECT_EQ(settings.window.DeskTopName, "Velmora Text DeskTop");
    EXPECT_FALSE(tp.fs.Exists(dir.File("DeskTop.000")));
    // Deleting another desktop leaves the current one.
    settings.window.DeskTopFileName = dir.File("Desktop.009");
    dialog.Select(0);
    dialog.Ok();
    EXPECT_FALSE(tp.fs.Exists(dir.File("Desktop.001")));
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("Desktop.009"));
}

// A name that is blank after trimming gives an empty path and writes nothing. Numbers 1 and 2 are
// taken (the upper-case DESKTOP.002 still counts), so the trimmed name goes to Desktop.003. A
// 120-character name is cut to 80.
TEST_F(DeskTopFileTest, NewDesktopTakesTheFirstFreeNumber) {
    dir.Write("Desktop.001", DeskTopText(1, "One"));
    dir.Write("DESKTOP.002", DeskTopText(1, "Two"));
    TNewDeskTop dialog(ctx);
    EXPECT_EQ(dialog.Ok("   "), "");
    EXPECT_FALSE(tp.fs.Exists(dir.File("Desktop.003")));
    std::string path = dialog.Ok("  Late evening  ");
    EXPECT_EQ(path, dir.File("Desktop.003"));
    EXPECT_EQ(settings.window.DeskTopFileName, path);
    EXPECT_EQ(settings.window.DeskTopName, "Late evening");
    DeskTopHead head;
    ASSERT_TRUE(ReadDeskTopHead(files, path, head));
    EXPECT_EQ(head.line2, "DeskTop=Late evening");
    EXPECT_EQ(controls.busyDepth, 0);
    std::string longName(120, 'n');
    dialog.Ok(longName);
    EXPECT_EQ(settings.window.DeskTopName, std::string(80, 'n'));
}

// With every number from 1 to 100 taken, Ok returns an empty path and keeps the current file name.
TEST_F(DeskTopFileTest, WithAHundredDesktopsNoNewOneIsWritten) {
    for (int n = 1; n <= 100; ++n) {
        dir.Write("Desktop." +
                      std::string(n < 10    ? "00"
                                  : n < 100 ? "0"
                                            : "") +
                      std::to_string(n),
                  DeskTopText(n, "D" + std::to_string(n)));
    }
    settings.window.DeskTopFileName = "current";
    TNewDeskTop dialog(ctx);
    EXPECT_EQ(dialog.Ok("One more"), "");
    EXPECT_EQ(settings.window.DeskTopFileName, "current");
    // Adding DeskTop.000 makes 101 desktop files, yet the list stops at 100 entries.
    TDeskTops list(ctx, DeskTopsMode::Load);
    dir.Write("DeskTop.000", DeskTopText(0, "Default"));
    list.Fill();
    EXPECT_EQ(list.entries().size(), 100u);
}

// Resetting sets the default path in the fixture's directory and the default name, whatever was
// current before.
TEST_F(DeskTopFileTest, ResetToDefault) {
    settings.window.DeskTopFileName = "x";
    settings.window.DeskTopName = "y";
    ResetToDefaultDeskTop(ctx);
    EXPECT_EQ(settings.window.DeskTopFileName, dir.File("DeskTop.000"));
    EXPECT_EQ(settings.window.DeskTopName, "Velmora Text DeskTop");
}

}  // namespace
}  // namespace velmora
