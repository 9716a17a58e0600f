/*
 * Reads desktop settings text through DeskTopFixture and checks what each line does to
 * settings.window, settings.options and settings.modules. It also checks what the fakes record:
 * headless for the frame, check marks and key-entry cells, controls and defaults for calls, and
 * tp.messages and tp.close for errors. Read returns a status with the failing line, its number and
 * a reason. State is reset before the first line, lines apply in order, and end-of-file steps run
 * after a complete read. Failures either stop quietly as Abandoned or show an error and request a
 * close as InvalidKeyword; both ask for the file's deletion, while a read error does not.
 */
#include <gtest/gtest.h>

#include "config/settings_reader.h"
#include "config/settings_writer.h"
#include "tests/config/desktop_test_fixture.h"

namespace velmora {
namespace {

using testing::DeskTopFixture;
using testing::Lines;

// The RunNumber, DeskTop and VLRVersion lines that open most test files.
const std::vector<std::string> kHeader = {"RunNumber=4", "DeskTop=Study", "VLRVersion=703"};

// Prepends kHeader to the given lines.
std::vector<std::string> With(std::vector<std::string> lines) {
    lines.insert(lines.begin(), kHeader.begin(), kHeader.end());
    return lines;
}

class SettingsReaderTest : public ::testing::Test, public DeskTopFixture {};

// Flag settings change only through their own lines, so a header-only file keeps them; the header
// still sets the desktop name and the run number.
TEST_F(SettingsReaderTest, HeaderOnlyLeavesFlagSettingsAndOpensNoWindow) {
    MainWindowSettings& w = settings.window;
    w.WordWrap = false;
    w.ShowHints = false;
    w.NewWindowFlg = true;
    w.ToolBarMode = kIconToolBar;
    w.BookNameMode = 1;
    settings.options.FontStyle = kFontBold;
    auto r = Read(Lines(kHeader));
    EXPECT_EQ(r.status, ReadStatus::Complete);
    EXPECT_FALSE(w.WordWrap);
    EXPECT_FALSE(w.ShowHints);
    EXPECT_TRUE(w.NewWindowFlg);
    EXPECT_EQ(w.ToolBarMode, kIconToolBar);
    EXPECT_EQ(w.BookNameMode, 1);
    EXPECT_EQ(settings.options.FontStyle, kFontBold);
    EXPECT_TRUE(windows.windows.empty());
    EXPECT_EQ(w.DeskTopName, "Study");
    EXPECT_EQ(w.RunNumber, 4);
}

// Before reading, the verse list becomes {0}, the arrangement and its check mark become none, and
// each module list gets 0 in its first slot and -1 in the rest, up to index 25.
TEST_F(SettingsReaderTest, ResetsBeforeTheFirstLine) {
    MainWindowSettings& w = settings.window;
    w.UserVerseList = {2, 10, 20};
    w.WindowArrangement = kArrangeVertical;
    headless.checkedArrangement = kArrangeVertical;
    w.SyncScrolling = true;
    w.SearchText = "old";
    settings.options.Versions.fill(2);
    settings.options.Notes.fill(1);
    Read(Lines(kHeader));
    EXPECT_EQ(w.UserVerseList, VerseNumbers{0});
    EXPECT_EQ(w.WindowArrangement, kArrangeNone);
    EXPECT_EQ(headless.checkedArrangement, kArrangeNone);
    EXPECT_FALSE(w.SyncScrolling);
    EXPECT_EQ(w.SearchText, "");
    EXPECT_EQ(settings.options.Versions[0], 0);
    EXPECT_EQ(settings.options.Versions[1], -1);
    EXPECT_EQ(settings.options.Versions[25], -1);
    EXPECT_EQ(settings.options.Notes[0], 0);
    EXPECT_EQ(settings.options.Notes[25], -1);
}

TEST_F(SettingsReaderTest, ValueKeepsEverythingAfterTheFirstEquals) {
    // Each value is the text after the first '=', including any later '=' signs.
    Read(Lines(With({"SearchText=love=charity", "DefaultRange=Gen-Rev=x", "Printer=LPT=1"})));
    EXPECT_EQ(settings.window.SearchText, "love=charity");
    EXPECT_EQ(settings.window.DefaultRange, "Gen-Rev=x");
    EXPECT_EQ(settings.options.Printer, "LPT=1");
}

// The capacities are 16 for Printer, 80 for SearchText, and 32 for FontName, its display copy and
// DefaultRange.
TEST_F(SettingsReaderTest, StringsAreCutToTheirCapacities) {
    const std::string longText(300, 'a');
    Read(Lines(With({"Printer=" + longText, "SearchText=" + longText, "FontName=" + longText,
                     "DefaultRange=" + longText})));
    EXPECT_EQ(settings.options.Printer.size(), 16u);
    EXPECT_EQ(settings.window.SearchText.size(), 80u);
    EXPECT_EQ(settings.options.FontName.size(), 32u);
    EXPECT_EQ(settings.DisplayFontName.size(), 32u);
    EXPECT_EQ(settings.window.DefaultRange.size(), 32u);
}

// FontName copies itself to the display and printer font names and sets the three sizes back to
// 10; a style line sets the printer style too, replacing its bold.
TEST_F(SettingsReaderTest, FontNameResetsSizesAndStylesAndStylesSpreadToThePrinter) {
    UserOptions& o = settings.options;
    o.FontSize = o.PrinterFontSize = o.EditorFontSize = 14;
    o.PrinterFontStyle = kFontBold;
    Read(Lines(With({"FontName=DejaVu Sans", "FontItalic=T"})));
    EXPECT_EQ(o.FontName, "DejaVu Sans");
    EXPECT_EQ(settings.DisplayFontName, "DejaVu Sans");
    EXPECT_EQ(o.PrinterFontName, "DejaVu Sans");
    EXPECT_EQ(o.FontStyle, kFontItalic);
    EXPECT_EQ(o.PrinterFontStyle, kFontItalic);
    EXPECT_EQ(o.FontSize, 10);
    EXPECT_EQ(o.PrinterFontSize, 10);
    EXPECT_EQ(o.EditorFontSize, 10);
}

TEST_F(SettingsReaderTest, SizeAndNameLinesSpread) {
    UserOptions& o = settings.options;
    Read(Lines(With({"FontName=Sans", "FontSize=12", "FixedFontSize=9", "FixedFontName=Mono",
                     "PrinterFontName=Serif", "PrinterFontSize=11", "PrinterFontBold=T",
                     "PrinterFixedFontName=Courier", "EditorFontName=Code", "EditorFontSize=13",
                     "EditorFontUnderline=T", "EditorFontStrikeOut=T"})));
    EXPECT_EQ(o.FontSize, 12);
    EXPECT_EQ(o.FixedFontSize, 9);
    EXPECT_EQ(o.FixedFontName, "Mono");
    EXPECT_EQ(o.PrinterFontName, "Serif");
    EXPECT_EQ(o.PrinterFontSize, 11);
    EXPECT_EQ(o.PrinterFontStyle, kFontBold);
    EXPECT_EQ(o.PrinterFixedFontName, "Courier");
    EXPECT_EQ(o.EditorFontName, "Code");
    EXPECT_EQ(o.EditorFontSize, 13);
    EXPECT_EQ(o.EditorFontStyle, kFontUnderline | kFontStrikeOut);

    // On this second read FontSize spreads to the fixed and printer sizes, and FixedFontName
    // spreads to the printer fixed and editor font names; in the first read, the later specific
    // lines set those fields instead.
    Read(Lines(With({"FontSize=15", "FixedFontName=Other"})));
    EXPECT_EQ(o.FixedFontSize, 15);
    EXPECT_EQ(o.PrinterFontSize, 15);
    EXPECT_EQ(o.PrinterFixedFontName, "Other");
    EXPECT_EQ(o.EditorFontName, "Other");
}

// T and Y turn a setting on. StandardMenuCaptions gives menu caption mode 2, the icon tool bar
// gives one row of twelve, and MdiSyncFlg both sets sync scrolling and checks its menu item. The
// hint and tool bar lines reach the controls, which are then laid out again.
TEST_F(SettingsReaderTest, FlagLines) {
    MainWindowSettings& w = settings.window;
    Read(
        Lines(With({"DefaultStrongs=T", "DefaultFootNotes=T", "DefaultVariants=T",
                    "StandardMenuCaptions=Y", "ShortBookNames=Y", "IconToolBar=T", "NewWindowFlg=T",
                    "ShowHints=F", "ShowToolBar=F", "WordWrap=F", "TranslateNotes=F",
                    "MdiSyncFlg=T", "FontBold=T", "FontUnderline=T", "FontStrikeOut=T"})));
    EXPECT_TRUE(w.DefaultStrongs);
    EXPECT_TRUE(w.DefaultFootNotes);
    EXPECT_TRUE(w.DefaultVariants);
    EXPECT_EQ(w.MenuCaptionMode, 2);
    EXPECT_EQ(w.BookNameMode, 1);
    EXPECT_EQ(w.ToolBarMode, kIconToolBar);
    EXPECT_EQ(w.ToolBarRows(), 1);
    EXPECT_EQ(w.ToolBarColumns(), 12);
    EXPECT_TRUE(w.NewWindowFlg);
    EXPECT_FALSE(w.ShowHints);
    EXPECT_FALSE(w.ShowToolBar);
    EXPECT_FALSE(w.WordWrap);
    EXPECT_FALSE(w.TranslateNotes);
    EXPECT_TRUE(w.SyncScrolling);
    EXPECT_TRUE(headless.syncChecked);
    EXPECT_EQ(settings.options.FontStyle, kFontBold | kFontUnderline | kFontStrikeOut);
    EXPECT_EQ(settings.options.PrinterFontStyle, settings.options.FontStyle);
    EXPECT_FALSE(controls.hints);
    EXPECT_FALSE(controls.visible);
    EXPECT_NE(std::find(controls.calls.begin(), controls.calls.end(), "lay out"),
              controls.calls.end());
}

TEST_F(SettingsReaderTest, ArrangementLinesSetTheArrangementAndItsCheckMark) {
    const std::pair<const char*, int> cases[] = {
        {"Windows=Cascade", 1},           {"Windows=Horizontal", 2}, {"Windows=Vertical", 3},
        {"Window=VerticalHorizontal", 4}, {"Windows=VLRStyle", 5},
    };
    // Codes run from 1 for Cascade to 5 for VLRStyle; the fourth spelling uses Window without an
    // s.
    for (const auto& [line, code] : cases) {
        auto r = Read(Lines(With({line})));
        EXPECT_EQ(r.status, ReadStatus::Complete) << line;
        EXPECT_EQ(settings.window.WindowArrangement, code) << line;
        EXPECT_EQ(headless.checkedArrangement, code) << line;
    }
    // The misspelt variants are not flag lines.
    EXPECT_EQ(Read(Lines(With({"Windows=VerticalHorizontal"}))).status, ReadStatus::InvalidKeyword);
}

// With the second argument true, the desktop name and the path lines are passed over and the
// fields keep what they held; with false, each one is taken.
TEST_F(SettingsReaderTest, MergeIgnoresTheNameAndThePaths) {
    MainWindowSettings& w = settings.window;
    w.SourcePath = "/src";
    w.DeskTopName = "Mine";
    Read(Lines({"RunNumber=1", "DeskTop=Other", "VLRVersion=703", "SourcePath=/elsewhere",
                "DestinationPath=/d", "WorkingPath=/w", "ControlPath=/c", "ControlParm=-x"}),
         true);
    EXPECT_EQ(w.SourcePath, "/src");
    EXPECT_EQ(w.DeskTopName, "Mine");
    EXPECT_EQ(w.DestinationPath, "");
    EXPECT_EQ(w.ControlParm, "");
    Read(Lines({"RunNumber=1", "DeskTop=Other", "VLRVersion=703", "SourcePath=/elsewhere",
                "DestinationPath=/d", "WorkingPath=/w", "ControlPath=/c", "ControlParm=-x"}),
         false);
    EXPECT_EQ(w.SourcePath, "/elsewhere");
    EXPECT_EQ(w.DeskTopName, "Other");
    EXPECT_EQ(w.DestinationPath, "/d");
    EXPECT_EQ(w.WorkingPath, "/w");
    EXPECT_EQ(w.ControlPath, "/c");
    EXPECT_EQ(w.ControlParm, "-x");
}

TEST_F(SettingsReaderTest, RunNumberKeepsTheHighestSeen) {
    settings.window.RunNumber = 9;
    // A lower run number is ignored and a higher one kept, even in files with no other lines.
    Read(Lines({"RunNumber=4"}));
    EXPECT_EQ(settings.window.RunNumber, 9);
    Read(Lines({"RunNumber=12"}));
    EXPECT_EQ(settings.window.RunNumber, 12);
}

TEST_F(SettingsReaderTest, MainWindowGeometry) {
    Read(Lines(With({"MdiTop=-5", "MdiLeft=20", "MdiWidth=900", "MdiHeight=600", "ScreenHeight=768",
                     "ScreenWidth=1024"})));
    // The negative top becomes 0, while left, width and height are kept.
    EXPECT_EQ(headless.rect, (FrameRect{0, 20, 900, 600}));
}

TEST_F(SettingsReaderTest, MainWindowIsFittedIntoTheScreenAndVlrSizesFollow) {
    // Height 800 from top 68 does not fit 768: (768 - 68) * 9 / 10 = 630; the
    // ratio is 10 - |800 - 630| * 10 / 800 = 8.
    Read(Lines(
        With({"MdiTop=68", "MdiLeft=24", "MdiHeight=800", "MdiWidth=1100", "VlrStyleHeight=300",
              "VlrStyleWidth=500", "ScreenHeight=768", "ScreenWidth=1024"})));
    EXPECT_EQ(headless.rect.height, 630);
    // Width: 1024 - 24 = 1000; ratio 10 - 1000 / 1100 = 10 - 0 = 10 (integer).
    EXPECT_EQ(headless.rect.width, 1000);
    // The height ratio of 8 scales the VLR style height, 300 * 8 / 10 = 240, and the width ratio
    // of 10 leaves 500.
    EXPECT_EQ(settings.window.VlrStyleHeight, 240);
    EXPECT_EQ(settings.window.VlrStyleWidth, 500);
}

TEST_F(SettingsReaderTest, ScreenAdaptationScalesInProportion) {
    headless.screenWidth = 800;
    headless.screenHeight = 600;
    Read(
        Lines(With({"MdiTop=0", "MdiLeft=0", "MdiWidth=1000", "MdiHeight=700", "VlrStyleHeight=300",
                    "VlrStyleWidth=512", "ScreenHeight=768", "ScreenWidth=1024"})));
    // The saved size scales, not the size first cut to this screen (which
    // gave 625 x 421, a frame shrunk twice): 1000 * 800 / 1024 = 781 and
    // 700 * 600 / 768 = 546.
    EXPECT_EQ(headless.rect.width, 781);
    EXPECT_EQ(headless.rect.height, 546);
    // The VLR sizes shrink with the screen too.
    EXPECT_LT(settings.window.VlrStyleWidth, 512);
    EXPECT_LT(settings.window.VlrStyleHeight, 300);

    // A frame that filled its screen fills the new one (a larger scale
    // factor makes the screen smaller in the same way).
    Read(Lines(With({"MdiTop=0", "MdiLeft=0", "MdiWidth=1024", "MdiHeight=768",
                     "ScreenHeight=768", "ScreenWidth=1024"})));
    // 1024 * 800 / 1024 = 800 and 768 * 600 / 768 = 600, so the frame covers the smaller screen.
    EXPECT_EQ(headless.rect, (FrameRect{0, 0, 800, 600}));
}

TEST_F(SettingsReaderTest, SameScreenLeavesSizesUnchanged) {
    // The recorded screen matches the fixture's, so the sizes are kept as read.
    Read(Lines(With({"MdiWidth=1000", "MdiHeight=700", "VlrStyleHeight=233", "VlrStyleWidth=498",
                     "ScreenHeight=768", "ScreenWidth=1024"})));
    EXPECT_EQ(headless.rect.width, 1000);
    EXPECT_EQ(headless.rect.height, 700);
    EXPECT_EQ(settings.window.VlrStyleHeight, 233);
    EXPECT_EQ(settings.window.VlrStyleWidth, 498);
}

TEST_F(SettingsReaderTest, EditorRectangle) {
    // An editor rectangle that reaches outside the 1000 x 700 frame is replaced: top and left
    // become 1, and width and height become 996 and 696, four less than the frame.
    Read(Lines(With({"MdiWidth=1000", "MdiHeight=700", "EditorTop=0", "EditorLeft=-3",
                     "EditorWidth=1200", "EditorHeight=700"})));
    EXPECT_EQ(settings.window.EditorTop, 1);
    EXPECT_EQ(settings.window.EditorLeft, 1);
    EXPECT_EQ(settings.window.EditorWidth, 996);
    EXPECT_EQ(settings.window.EditorHeight, 696);
    Read(Lines(With({"MdiWidth=1000", "MdiHeight=700", "EditorTop=30", "EditorLeft=40",
                     "EditorWidth=500", "EditorHeight=300"})));
    EXPECT_EQ(settings.window.EditorTop, 30);
    EXPECT_EQ(settings.window.EditorLeft, 40);
    EXPECT_EQ(settings.window.EditorWidth, 500);
    EXPECT_EQ(settings.window.EditorHeight, 300);
}

TEST_F(SettingsReaderTest, ColoursPrinterAndUserVerseList) {
    Read(Lines(With({"TextColour=3", "BackgroundColour=15", "HighlightColour=4", "Printer=Laser",
                     "PrinterPageSize=66", "PrinterLineSize=80", "PrinterTopMargin=2",
                     "PrinterLeftMargin=5", "UL=100", "UL=-200", "UL=31102"})));
    const UserOptions& o = settings.options;
    EXPECT_EQ(o.TextColour, 3);
    EXPECT_EQ(o.BackgroundColour, 15);
    EXPECT_EQ(o.HighlightColour, 4);
    EXPECT_EQ(o.Printer, "Laser");
    EXPECT_EQ(o.PrinterPageSize, 66);
    EXPECT_EQ(o.PrinterLineSize, 80);
    EXPECT_EQ(o.PrinterTopMargin, 2);
    EXPECT_EQ(o.PrinterLeftMargin, 5);
    EXPECT_EQ(settings.window.UserVerseList, (VerseNumbers{3, 100, -200, 31102}));
}

TEST_F(SettingsReaderTest, FunctionKeysArePositional) {
    settings.options.FunctionKey.fill(9);
    // Slots fill in line order. A value is either a code or a command name, with ImportNotes
    // giving 3 and FileExit giving 20, and slots after the last line keep what they held.
    Read(Lines(With({"FunctionKey=3", "FunctionKey=ImportNotes", "FunctionKey=Nowhere",
                     "FunctionKey=0", "FunctionKey=FileExit"})));
    const auto& f = settings.options.FunctionKey;
    EXPECT_EQ(f[0], 3);
    EXPECT_EQ(f[1], 3);
    EXPECT_EQ(f[2], 9);  // a name found nowhere leaves the previous code
    EXPECT_EQ(f[3], 0);
    EXPECT_EQ(f[4], 20);
    EXPECT_EQ(f[5], 9);
}

TEST_F(SettingsReaderTest, SpeedKeysNameACommandAndKeys) {
    settings.options.SpeedKeys = {{"Ctrl+Q", 20}};  // a desktop read before
    // The key is everything after the first comma, so "Ctrl+," keeps its own comma, and the Ctrl+Q
    // pair held before does not survive.
    Read(Lines(With({"SpeedKey=FileExit,Ctrl+,", "SpeedKey=Nowhere,Ctrl+N", "SpeedKey=3,Alt+I",
                     "SpeedKey=ImportNotes,Ctrl+,", "SpeedKey=ImportNotes", "SpeedKey=FileExit,"})));
    // The file's speed keys replace those held; an unknown command, a key
    // given twice and a line without keys are passed over.
    EXPECT_EQ(settings.options.SpeedKeys, (std::vector<SpeedKey>{{"Ctrl+,", 20}, {"Alt+I", 3}}));
}

TEST_F(SettingsReaderTest, ModuleListsAndDefaults) {
    // Module names map to installed indices, WEB to 1 and YLT to 2, and an unknown version name
    // takes no slot, so YLT lands in slot 1. DefaultNotes lines take positions in order, and each
    // also sets the current item of its module range; the default version does the same for Bible
    // versions.
    Read(Lines(With({"Versions=WEB", "Versions=Unknown", "Versions=YLT", "Notes=Study",
                     "DefaultNotes=Strong", "DefaultNotes=-1", "DefaultNotes=Torrey",
                     "DefaultNotes=0", "DefaultNotes=Study", "DefaultVersion=YLT"})));
    const UserOptions& o = settings.options;
    EXPECT_EQ(o.Versions[0], 1);
    EXPECT_EQ(o.Versions[1], 2);
    EXPECT_EQ(o.Versions[2], -1);
    EXPECT_EQ(o.Notes[0], 1);
    EXPECT_EQ(o.Notes[1], -1);
    EXPECT_EQ(o.DefaultNotes[kGreekLexicon], 0);
    EXPECT_EQ(o.DefaultNotes[kTopics], 1);
    EXPECT_EQ(o.DefaultNotes[kNoteSet], 1);
    EXPECT_EQ(settings.modules.Range(kTopics).current, 1);
    EXPECT_EQ(settings.modules.Range(kNoteSet).current, 1);
    EXPECT_EQ(settings.window.DefaultVersion, 2);
    EXPECT_EQ(settings.modules.Range(kBibleVersion).current, 2);
}

TEST_F(SettingsReaderTest, DefaultsBeyondTheInstalledModulesBecomeZero) {
    settings.window.DefaultVersion = 1;
    // Five lines fill every DefaultNotes position; 7 lies beyond the installed modules and becomes
    // 0, as does version 9.
    Read(Lines(With({"DefaultNotes=0", "DefaultNotes=0", "DefaultNotes=0", "DefaultNotes=0",
                     "DefaultNotes=7", "DefaultVersion=9"})));
    EXPECT_EQ(settings.options.DefaultNotes[kNoteSet], 0);
    EXPECT_EQ(settings.window.DefaultVersion, 0);
    // An unknown name leaves the default version as it was, 0 here and 2 below, while a negative
    // number gives 0.
    Read(Lines(With({"DefaultVersion=Unknown"})));
    EXPECT_EQ(settings.window.DefaultVersion, 0);
    settings.window.DefaultVersion = 2;
    Read(Lines(With({"DefaultVersion=Unknown"})));
    EXPECT_EQ(settings.window.DefaultVersion, 2);
    Read(Lines(With({"DefaultVersion=-7"})));
    EXPECT_EQ(settings.window.DefaultVersion, 0);
}

TEST_F(SettingsReaderTest, EndOfFileSteps) {
    settings.window.UserVerseList = {0};
    auto r = Read(Lines(With({"DefaultVersion=WEB", "DefaultFootNotes=T", "DefaultStrongs=T",
                              "DefaultRange=Matthew-John"})));
    EXPECT_EQ(r.status, ReadStatus::Complete);
    // The range line applies the default version first; the end applies all again.
    EXPECT_EQ(defaults.calls,
              (std::vector<std::string>{"version 1 F S", "range Matthew-John", "version 1 F S",
                                        "range Matthew-John", "named ranges"}));
    // The tool bar refresh is the last control call.
    EXPECT_EQ(controls.calls.back(), "refresh tool bar");
}

TEST_F(SettingsReaderTest, EarlyPassStopsAfterTheHighlightColour) {
    // With Initialised false, Read runs the early pass.
    settings.window.Initialised = false;
    settings.window.DefaultRange = "kept";
    auto r = Read(
        Lines(With({"DefaultRange=Gen", "TextColour=5", "HighlightColour=6", "BackgroundColour=7",
                    "Bogus line", "[MdiChild Form]", "[MdiChild End]"})));
    // The pass ends right after the HighlightColour line, so the background colour, the bogus line
    // and the child form are never read, and the DefaultRange line before it is not taken.
    EXPECT_EQ(r.status, ReadStatus::EarlyPassEnd);
    EXPECT_EQ(settings.options.TextColour, 5);
    EXPECT_EQ(settings.options.HighlightColour, 6);
    EXPECT_EQ(settings.options.BackgroundColour, kDefaultBackgroundColour);
    EXPECT_EQ(settings.window.DefaultRange, "kept");
    EXPECT_TRUE(defaults.calls.empty());
    EXPECT_TRUE(windows.windows.empty());
    EXPECT_TRUE(tp.messages.shown.empty());
    // Without a highlight colour line the early pass reads to the end, still
    // without the end-of-file steps.
    r = Read(Lines(With({"TextColour=8"})));
    EXPECT_EQ(r.status, ReadStatus::EarlyPassEnd);
    EXPECT_TRUE(defaults.calls.empty());
}

TEST_F(SettingsReaderTest, KeyboardStackFillsTheEntryHistory) {
    // A cell that no entry reaches keeps its text.
    headless.cells[2][3] = "unchanged";
    // The block starts at its header and may hold blank lines. Entries are cut to 80 characters,
    // and the first line that is not an entry ends the block and is then read normally.
    auto r = Read(Lines(With({"", "[KeyBoard Stack]", "", "KeyEntry=love", "KeyEntry=Gen 1:1",
                              "KeyEntry=" + std::string(100, 'x'), "", "TextColour=7"})));
    EXPECT_EQ(r.status, ReadStatus::Complete);
    EXPECT_EQ(headless.cells[0][0], "love");
    EXPECT_EQ(headless.cells[0][1], "Gen 1:1");
    EXPECT_EQ(headless.cells[0][2], std::string(80, 'x'));
    EXPECT_EQ(headless.cells[2][3], "unchanged");
    EXPECT_EQ(settings.options.TextColour, 7);
}

TEST_F(SettingsReaderTest, KeyboardStackEndedByAKeyLineKeepsThatLine) {
    auto r = Read(Lines(With({"[KeyBoard Stack]", "", "KeyEntry=a", "DefaultVersion=YLT"})));
    EXPECT_EQ(r.status, ReadStatus::Complete);
    EXPECT_EQ(headless.cells[0][0], "a");
    // The DefaultVersion line after the entries is read as a setting.
    EXPECT_EQ(settings.window.DefaultVersion, 2);
    // A forty-first entry is not part of the block.
    std::vector<std::string> lines = With({"[KeyBoard Stack]", ""});
    for (int i = 0; i < 41; ++i) lines.push_back("KeyEntry=" + std::to_string(i));
    r = Read(Lines(lines));
    EXPECT_EQ(r.status, ReadStatus::InvalidKeyword);
    // Forty entries fill the cells five to a row, so entry 39 lands at row 39 / 5 = 7, column 39 %
    // 5 = 4.
    EXPECT_EQ(headless.cells[7][4], "39");
}

TEST_F(SettingsReaderTest, SectionMarkersMeanNothing) {
    // Bracketed lines are passed over, even one without a closing bracket.
    auto r =
        Read(Lines(With({"[Debug]", "[Mdi Verse List]", "[Mdi Topic Stack]", "[anything", ""})));
    EXPECT_EQ(r.status, ReadStatus::Complete);
}

// Every malformed line of the failure rules, with what it does.
TEST_F(SettingsReaderTest, FailureRules) {
    struct Case {
        std::vector<std::string> lines;
        ReadStatus status;
    };
    // Each count is one past its limit: 12 function keys, 26 versions or notes, 5 default notes
    // and 31102 verse numbers.
    std::vector<std::string> tooManyKeys(13, "FunctionKey=1");
    std::vector<std::string> tooManyVersions(27, "Versions=KJV");
    std::vector<std::string> tooManyNotes(27, "Notes=Study");
    std::vector<std::string> tooManyUnknownNotes(27, "Notes=Unknown");
    std::vector<std::string> tooManyDefaults(6, "DefaultNotes=0");
    std::vector<std::string> tooManyUl(31103, "UL=5");
    // Bad numbers, trailing spaces, zero sizes, a negative screen, too many entries and
    // out-of-range module numbers abandon the read. Unknown keys, a flag with its other value,
    // wrong case, spaces around the key and a line without '=' are invalid keywords.
    const Case cases[] = {
        {{"MdiTop=abc"}, ReadStatus::Abandoned},
        {{"MdiLeft="}, ReadStatus::Abandoned},
        {{"TextColour=1 "}, ReadStatus::Abandoned},
        {{"RunNumber=x"}, ReadStatus::Abandoned},
        {{"VLRVersion=abc"}, ReadStatus::Abandoned},
        {{"FontSize=12pt"}, ReadStatus::Abandoned},
        {{"MdiHeight=0"}, ReadStatus::Abandoned},
        {{"MdiWidth=0"}, ReadStatus::Abandoned},
        {{"ScreenHeight=0"}, ReadStatus::Abandoned},
        {{"ScreenWidth=0"}, ReadStatus::Abandoned},
        {{"ScreenWidth=-1024"}, ReadStatus::Abandoned},
        {{"UL=40000"}, ReadStatus::Abandoned},
        {tooManyKeys, ReadStatus::Abandoned},
        {tooManyVersions, ReadStatus::Abandoned},
        {tooManyNotes, ReadStatus::Abandoned},
        {tooManyUnknownNotes, ReadStatus::Abandoned},
        {tooManyDefaults, ReadStatus::Abandoned},
        {tooManyUl, ReadStatus::Abandoned},
        {{"Notes=100"}, ReadStatus::Abandoned},
        {{"Notes=-2"}, ReadStatus::Abandoned},
        {{"Versions=250"}, ReadStatus::Abandoned},
        {{"DefaultNotes=150"}, ReadStatus::Abandoned},
        {{"Bogus=1"}, ReadStatus::InvalidKeyword},
        {{"WordWrap=T"}, ReadStatus::InvalidKeyword},
        {{"ShowHints=T"}, ReadStatus::InvalidKeyword},
        {{"wordwrap=F"}, ReadStatus::InvalidKeyword},
        {{"WordWrap=F "}, ReadStatus::InvalidKeyword},
        {{" WordWrap=F"}, ReadStatus::InvalidKeyword},
        {{"no equals here"}, ReadStatus::InvalidKeyword},
        {{"runnumber=5"}, ReadStatus::InvalidKeyword},
    };
    for (const auto& c : cases) {
        tp.messages.shown.clear();
        tp.close.requests = 0;
        // Each case sits between a TextColour line and a BackgroundColour line, so both the effect
        // of lines before it and the stop after it can be seen.
        std::vector<std::string> lines = With({"TextColour=9"});
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        lines.push_back("BackgroundColour=99");
        settings.options.TextColour = 0;
        settings.options.BackgroundColour = 1;
        auto r = Read(Lines(lines));
        const std::string what = c.lines.front() + " x" + std::to_string(c.lines.size());
        EXPECT_EQ(r.status, c.status) << what;
        EXPECT_TRUE(r.Failed()) << what;
        EXPECT_TRUE(r.DeletesFile()) << what;
        // lineNumber counts from 1: after the three header lines and TextColour, a one-line case
        // is the fifth line, and lines.size() - 1 is 5 once BackgroundColour has been added.
        EXPECT_EQ(r.lineNumber, static_cast<int>(lines.size()) - 1) << what;
        EXPECT_EQ(r.line, c.lines.back()) << what;
        EXPECT_FALSE(r.reason.empty()) << what;
        // Lines before the failing one stay in effect; nothing after is read.
        EXPECT_EQ(settings.options.TextColour, 9) << what;
        EXPECT_EQ(settings.options.BackgroundColour, 1) << what;
        EXPECT_TRUE(defaults.calls.empty()) << what;
        // Only an invalid keyword shows an Error message and asks once for a close; an abandoned
        // read does neither.
        if (c.status == ReadStatus::InvalidKeyword) {
            ASSERT_EQ(tp.messages.shown.size(), 1u) << what;
            EXPECT_EQ(tp.messages.shown[0].kind, MessageKind::Error);
            EXPECT_EQ(tp.close.requests, 1) << what;
        } else {
            EXPECT_TRUE(tp.messages.shown.empty()) << what;
            EXPECT_EQ(tp.close.requests, 0) << what;
        }
    }
}

TEST_F(SettingsReaderTest, InvalidKeywordMessageText) {
    Read(Lines(With({"WordWrap=T"})));
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    // The message quotes the key with its '=' and then the whole line; a line without '=' gives an
    // empty key.
    EXPECT_EQ(tp.messages.LastText(), "Invalid KeyWord=\"WordWrap=\"**\"WordWrap=T\"");
    Read(Lines(With({"stray text"})));
    EXPECT_EQ(tp.messages.LastText(), "Invalid KeyWord=\"\"**\"stray text\"");
}

TEST_F(SettingsReaderTest, LimitsThatStillRead) {
    // Each list at exactly its limit still reads; slot 0 of the verse list holds the count, 31102.
    std::vector<std::string> lines = With({});
    for (int i = 0; i < 12; ++i) lines.push_back("FunctionKey=" + std::to_string(i + 1));
    for (int i = 0; i < 26; ++i) lines.push_back("Versions=KJV");
    for (int i = 0; i < 5; ++i) lines.push_back("DefaultNotes=0");
    for (int i = 0; i < 31102; ++i) lines.push_back("UL=1");
    auto r = Read(Lines(lines));
    EXPECT_EQ(r.status, ReadStatus::Complete) << r.reason;
    EXPECT_EQ(settings.options.FunctionKey[11], 12);
    // Slot 25 holds index 0, the one KJV maps to.
    EXPECT_EQ(settings.options.Versions[25], 0);
    EXPECT_EQ(settings.window.UserVerseList[0], 31102);
}

TEST_F(SettingsReaderTest, HostileBytesNeverCrash) {
    std::string garbage;
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
    // The inputs include an overlong value, a line of only '=', a huge number, embedded null
    // bytes, CR-only line ends, empty text and 70000 '[' characters; only the absence of a crash
    // is checked.
    const std::string texts[] = {
        garbage,
        Lines(With({"SearchText=" + std::string(1000, 'z')})),
        Lines(With({std::string(600, '=')})),
        Lines(With({"UL=" + std::string(300, '9')})),
        std::string("RunNumber=1\r\nDeskTop=\0\0\0\r\nVLRVersion=703", 41),
        "RunNumber=1\rDeskTop=x\rVLRVersion=703\rWordWrap=F",
        "",
        "\r\n\r\n\r\n",
        std::string(70000, '['),
    };
    for (const auto& t : texts) {
        auto r = Read(t);
        (void)r;
    }
    // A missing final line break still reads the last line.
    auto r = Read(Lines(kHeader) + "WordWrap=F");
    EXPECT_EQ(r.status, ReadStatus::Complete);
    EXPECT_FALSE(settings.window.WordWrap);
    // The long value was cut to the line capacity and then to the field's.
    Read(Lines(With({"SearchText=" + std::string(1000, 'z'), "TextColour=3"})));
    EXPECT_EQ(settings.window.SearchText, std::string(80, 'z'));
    EXPECT_EQ(settings.options.TextColour, 3);
}

TEST_F(SettingsReaderTest, ReadErrorKeepsTheFileAndReportsIt) {
    // The first read of DeskTop.000 fails.
    tp.fs.FailNth(testing::FsOp::Read, 1, "DeskTop.000");
    auto r = Read(Lines(With({"TextColour=3"})));
    EXPECT_EQ(r.status, ReadStatus::ReadError);
    EXPECT_TRUE(r.Failed());
    // A read error keeps the file, unlike the line failures.
    EXPECT_FALSE(r.DeletesFile());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(SettingsWithoutHost, ReadsAndWritesHeadless) {
    testing::DeskTopFixture f;
    // With an empty host and no window manager, the child form block is still read and the global
    // settings are still written, including a screen width of 1024.
    f.ctx.host = SettingsHost{};
    f.ctx.windows = nullptr;
    auto r = f.Read(testing::Lines({"RunNumber=2", "MdiWidth=900", "MdiHeight=600", "ShowHints=F",
                                    "[MdiChild Form]", "FormId=5", "[MdiChild End]"}));
    EXPECT_EQ(r.status, ReadStatus::Complete);
    EXPECT_FALSE(f.settings.window.ShowHints);
    VBFile* fp = nullptr;
    ASSERT_TRUE(f.files.VBOpen(f.dir.File("out"), kTextWrite, fp));
    EXPECT_TRUE(WriteGlobalSettings(f.ctx, fp));
    f.files.VBClose(fp);
    EXPECT_NE(f.dir.Read("out").find("ScreenWidth=1024\r\n"), std::string::npos);
}

}  // namespace
}  // namespace velmora
