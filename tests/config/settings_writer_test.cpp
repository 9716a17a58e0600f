/*
 * Tests WriteGlobalSettings by writing the fixture's settings to a text file and comparing the
 * exact lines, covering defaults, every optional line, left-out zero sizes and a failed write.
 * SetEveryField moves each field away from its default in five variants. The round-trip test reads
 * each written text back into cleared settings and checks that it writes the same text again.
 * Another test checks that the variants together write every key listed by GlobalKeys. The fixture
 * supplies the settings, the headless host with its grid cells and frame rectangle, the file layer
 * and the reader.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/settings_keys.h"
#include "config/settings_writer.h"
#include "tests/config/desktop_test_fixture.h"

namespace velmora {
namespace {

using testing::DeskTopFixture;
using testing::Lines;

class SettingsWriterTest : public ::testing::Test, public DeskTopFixture {
  protected:
    // Opens out.txt for text writing, writes the global settings and closes the file before
    // reading it back, so that buffered lines reach the file. A failing step marks the test
    // failed, but the text is still returned.
    std::string Write() {
        std::string path = dir.File("out.txt");
        VBFile* fp = nullptr;
        EXPECT_TRUE(files.VBOpen(path, kTextWrite, fp));
        EXPECT_TRUE(WriteGlobalSettings(ctx, fp));
        EXPECT_TRUE(files.VBClose(fp));
        return dir.Read("out.txt");
    }
};

// Builds the expected keyboard stack section: a blank line, the header, a blank line, forty
// KeyEntry lines of which only the first carries a value, and a closing blank line. The first
// entry comes from headless.cells[0][0], as the "grace" test shows.
std::vector<std::string> KeyboardBlock(const std::string& first = "") {
    std::vector<std::string> out = {"", "[KeyBoard Stack]", ""};
    for (int i = 0; i < 40; ++i) out.push_back("KeyEntry=" + (i == 0 ? first : std::string()));
    out.push_back("");
    return out;
}

// With only the names and run number set, optional lines such as MdiSyncFlg, WordWrap and UL are
// absent. The Mdi and Screen sizes come from the headless host.
TEST_F(SettingsWriterTest, DefaultsInWriterOrder) {
    settings.window.DeskTopName = "Velmora Text DeskTop";
    settings.window.RunNumber = 7;
    settings.DisplayFontName = "DejaVu Sans";
    settings.options.FixedFontName = "DejaVu Sans Mono";
    std::vector<std::string> expected = {"RunNumber=7",     "DeskTop=Velmora Text DeskTop",
                                         "VLRVersion=703",  "MdiTop=0",
                                         "MdiLeft=0",       "MdiWidth=1000",
                                         "MdiHeight=700",   "EditorTop=0",
                                         "EditorLeft=0",    "EditorWidth=0",
                                         "EditorHeight=0",  "VlrStyleHeight=0",
                                         "VlrStyleWidth=0", "ScreenHeight=768",
                                         "ScreenWidth=1024"};
    // Twelve function key lines are written even when every code is 0.
    for (int i = 0; i < 12; ++i) expected.push_back("FunctionKey=0");
    for (const auto& l : KeyboardBlock()) expected.push_back(l);
    // DefaultNotes writes its five entries in turn: entries 0, 2 and 4 as module names and entries
    // 1 and 3 as numbers. The next test shows this, where {0, 3, 1, 0, 1} becomes Strong, 3,
    // Torrey, 0, Study.
    const std::vector<std::string> rest = {
        "DefaultVersion=KJV",    "DefaultRange=",
        "TextColour=0",          "BackgroundColour=21",
        "HighlightColour=2",     "Printer=PRN",
        "PrinterPageSize=0",     "PrinterLineSize=0",
        "PrinterTopMargin=0",    "PrinterLeftMargin=0",
        "FontName=DejaVu Sans",  "FontSize=10",
        "FixedFontSize=10",      "FixedFontName=DejaVu Sans Mono",
        "PrinterFontName=",      "PrinterFontSize=10",
        "PrinterFixedFontName=", "EditorFontName=",
        "EditorFontSize=10",     "DefaultNotes=Strong",
        "DefaultNotes=0",        "DefaultNotes=Nave",
        "DefaultNotes=0",        "DefaultNotes=MyNotes"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(Write(), Lines(expected));
}

TEST_F(SettingsWriterTest, EveryOptionalLineInItsPlace) {
    MainWindowSettings& w = settings.window;
    UserOptions& o = settings.options;
    w.RunNumber = 3;
    w.DeskTopName = "Work";
    w.SyncScrolling = true;
    w.WindowArrangement = kArrangeVerticalHorizontal;
    w.EditorTop = 5;
    w.EditorLeft = 6;
    w.EditorWidth = 300;
    w.EditorHeight = 200;
    w.VlrStyleHeight = 233;
    w.VlrStyleWidth = 498;
    w.WordWrap = w.ShowHints = w.ShowToolBar = w.TranslateNotes = false;
    w.NewWindowFlg = true;
    w.ToolBarMode = kIconToolBar;
    // The first element counts the verse entries that follow, so {2, 100, 200} writes UL=100 and
    // UL=200.
    w.UserVerseList = {2, 100, 200};
    o.FunctionKey[0] = 20;
    o.FunctionKey[1] = 3;
    // Code 33 has a message line without "$", so it is written as "0".
    o.FunctionKey[2] = 33;
    headless.cells[0][0] = "grace";
    w.DefaultVersion = 2;
    w.DefaultStrongs = w.DefaultFootNotes = w.DefaultVariants = true;
    w.SourcePath = "/s";
    w.ControlParm = "p";
    // MenuCaptionMode 2 writes StandardMenuCaptions=Y and BookNameMode 1 writes ShortBookNames=Y.
    w.MenuCaptionMode = 2;
    w.BookNameMode = 1;
    w.DefaultRange = "Gen-Deu";
    settings.DisplayFontName = "Sans";
    // Each set style bit gets its own line, so bold with strike-out writes FontBold=T and then
    // FontStrikeOut=T.
    o.FontStyle = kFontBold | kFontStrikeOut;
    o.FixedFontName = "Mono";
    o.PrinterFontName = "Serif";
    o.PrinterFontStyle = kFontItalic;
    o.PrinterFixedFontName = "Courier";
    o.EditorFontName = "Code";
    o.EditorFontStyle = kFontUnderline;
    // Version and note slots holding -1 are skipped. Only Versions=YLT, Versions=KJV and
    // Notes=Study appear, each written by name.
    o.Versions = {};
    o.Versions.fill(-1);
    o.Versions[0] = 2;
    o.Versions[1] = 0;
    o.Notes.fill(-1);
    o.Notes[0] = 1;
    o.DefaultNotes = {0, 3, 1, 0, 1};
    std::vector<std::string> expected = {"RunNumber=3",
                                         "DeskTop=Work",
                                         "VLRVersion=703",
                                         "MdiSyncFlg=T",
                                         "Window=VerticalHorizontal",
                                         "MdiTop=0",
                                         "MdiLeft=0",
                                         "MdiWidth=1000",
                                         "MdiHeight=700",
                                         "EditorTop=5",
                                         "EditorLeft=6",
                                         "EditorWidth=300",
                                         "EditorHeight=200",
                                         "VlrStyleHeight=233",
                                         "VlrStyleWidth=498",
                                         "ScreenHeight=768",
                                         "ScreenWidth=1024",
                                         "WordWrap=F",
                                         "ShowHints=F",
                                         "ShowToolBar=F",
                                         "NewWindowFlg=T",
                                         "IconToolBar=T",
                                         "UL=100",
                                         "UL=200",
                                         "FunctionKey=FileExit",
                                         "FunctionKey=ImportNotes",
                                         "FunctionKey=0"};
    for (int i = 3; i < 12; ++i) expected.push_back("FunctionKey=0");
    for (const auto& l : KeyboardBlock("grace")) expected.push_back(l);
    const std::vector<std::string> rest = {"DefaultVersion=YLT",
                                           "DefaultStrongs=T",
                                           "DefaultFootNotes=T",
                                           "DefaultVariants=T",
                                           "SourcePath=/s",
                                           "ControlParm=p",
                                           "TranslateNotes=F",
                                           "StandardMenuCaptions=Y",
                                           "ShortBookNames=Y",
                                           "DefaultRange=Gen-Deu",
                                           "TextColour=0",
                                           "BackgroundColour=21",
                                           "HighlightColour=2",
                                           "Printer=PRN",
                                           "PrinterPageSize=0",
                                           "PrinterLineSize=0",
                                           "PrinterTopMargin=0",
                                           "PrinterLeftMargin=0",
                                           "FontName=Sans",
                                           "FontSize=10",
                                           "FixedFontSize=10",
                                           "FontBold=T",
                                           "FontStrikeOut=T",
                                           "FixedFontName=Mono",
                                           "PrinterFontName=Serif",
                                           "PrinterFontSize=10",
                                           "PrinterFontItalic=T",
                                           "PrinterFixedFontName=Courier",
                                           "EditorFontName=Code",
                                           "EditorFontSize=10",
                                           "EditorFontUnderline=T",
                                           "Versions=YLT",
                                           "Versions=KJV",
                                           "DefaultNotes=Strong",
                                           "DefaultNotes=3",
                                           "DefaultNotes=Torrey",
                                           "DefaultNotes=0",
                                           "DefaultNotes=Study",
                                           "Notes=Study"};
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(Write(), Lines(expected));
}

TEST_F(SettingsWriterTest, ZeroSizesAreLeftOutSoTheFileStaysReadable) {
    // A zero frame and zero screen sizes drop the Mdi and Screen size lines instead of writing
    // zeros.
    headless.rect = FrameRect{0, 0, 0, 0};
    headless.screenWidth = 0;
    headless.screenHeight = 0;
    std::string text = Write();
    EXPECT_EQ(text.find("MdiWidth="), std::string::npos);
    EXPECT_EQ(text.find("MdiHeight="), std::string::npos);
    EXPECT_EQ(text.find("ScreenWidth="), std::string::npos);
    EXPECT_EQ(text.find("ScreenHeight="), std::string::npos);
}

// Settings with every field away from its default. The variant picks the
// window arrangement (one line of five) and the font styles, so that the
// variants together write every key.
void SetEveryField(ProgramSettings& settings, HeadlessSettingsHost& headless, int variant) {
    MainWindowSettings& w = settings.window;
    UserOptions& o = settings.options;
    w.RunNumber = 5;
    w.DeskTopName = "Round";
    w.SyncScrolling = true;
    // variant % 5 steps through the arrangements from kArrangeCascade onward, so each of the five
    // variants writes a different Window= line.
    w.WindowArrangement = kArrangeCascade + variant % 5;
    w.EditorTop = 10;
    w.EditorLeft = 11;
    w.EditorWidth = 400;
    w.EditorHeight = 300;
    w.VlrStyleHeight = 233;
    w.VlrStyleWidth = 498;
    w.WordWrap = w.ShowHints = w.ShowToolBar = w.TranslateNotes = false;
    w.NewWindowFlg = true;
    w.ToolBarMode = kIconToolBar;
    w.UserVerseList = {3, 5, 6, 7};
    w.DefaultVersion = 1;
    w.DefaultStrongs = w.DefaultFootNotes = w.DefaultVariants = true;
    w.SourcePath = "/src";
    w.DestinationPath = "/dst";
    w.WorkingPath = "/work";
    w.ControlPath = "/control";
    w.ControlParm = "-q";
    w.MenuCaptionMode = 2;
    w.BookNameMode = 1;
    w.DefaultRange = "Mat-Joh";
    o.FunctionKey = {20, 32, 3, 50, 1, 2, 4, 5, 6, 7, 8, 9};
    o.SpeedKeys = {{"Ctrl+G", 14}, {"Ctrl+,", 20}};
    o.TextColour = 4;
    o.BackgroundColour = 12;
    o.HighlightColour = 9;
    o.Printer = "Laser";
    o.PrinterPageSize = 60;
    o.PrinterLineSize = 80;
    o.PrinterTopMargin = 3;
    o.PrinterLeftMargin = 5;
    settings.DisplayFontName = o.FontName = "Sans";
    o.FontSize = 12;
    o.FixedFontSize = 11;
    // The screen style spreads to the printer when read: the printer's holds it.
    o.FontStyle = static_cast<uint8_t>(kFontBold << (variant % 4));
    o.PrinterFontStyle = o.FontStyle | kFontStrikeOut;
    // Shifting the bold bit by variant % 4 sets a different style bit in each of variants 0 to 3.
    // Variant 4 repeats variant 0's screen style but gives the editor style 15, which sets all
    // four low bits.
    o.EditorFontStyle = variant == 4 ? 15 : o.FontStyle;
    o.FixedFontName = "Mono";
    o.PrinterFontName = "Serif";
    o.PrinterFontSize = 9;
    o.PrinterFixedFontName = "Courier";
    o.EditorFontName = "Code";
    o.EditorFontSize = 14;
    o.Versions.fill(-1);
    o.Versions[0] = 2;
    o.Versions[1] = 1;
    o.Notes.fill(-1);
    o.Notes[0] = 1;
    o.Notes[1] = 0;
    o.DefaultNotes = {0, 0, 1, 0, 1};
    // Cells away from [0][0] make the round trip check that each value returns to its own cell,
    // since a misplaced value would change the written text.
    headless.cells[0][0] = "love";
    headless.cells[1][2] = "faith";
    headless.cells[7][4] = "Gen 1:1";
    // A nonzero frame gives the Mdi position and size lines values away from their defaults.
    headless.rect = FrameRect{10, 20, 900, 650};
}

// Five variants cover all five window arrangements and, together with the style shifts, each font
// style key.
constexpr int kVariants = 5;

// What is written reads back as settings that write the same text, so every
// key written is one the reader takes and puts back where the writer finds it.
TEST_F(SettingsWriterTest, RoundTripWritesTheSameText) {
    for (int variant = 0; variant < kVariants; ++variant) {
        SetEveryField(settings, headless, variant);
        const std::string text = Write();
        // Forget everything, then read back.
        const ModuleNameTable modules = settings.modules;
        settings = ProgramSettings{};
        settings.modules = modules;
        settings.window.Initialised = true;
        headless.cells = {};
        headless.rect = FrameRect{};
        auto r = Read(text);
        // ASSERT stops the loop at the first incomplete read and reports the line and reason the
        // reader gives.
        ASSERT_EQ(r.status, ReadStatus::Complete) << r.line << " " << r.reason;
        // Writing again must give identical text, so a key that the reader drops or stores in the
        // wrong field shows up as a difference.
        EXPECT_EQ(Write(), text) << variant;
        // FontName= carries the display font; the options' font follows it.
        EXPECT_EQ(settings.options.FontName, "Sans");
    }
}

// Every key of the table is written when its field is away from the default,
// so that a key the reader takes is never one the writer leaves out.
TEST_F(SettingsWriterTest, EveryKeyIsWritten) {
    // Keys are gathered across all variants, because a single variant writes only one arrangement
    // and one set of style bits.
    std::set<std::string> written;
    for (int variant = 0; variant < kVariants; ++variant) {
        SetEveryField(settings, headless, variant);
        testing::AddKeysOf(Write(), written);
    }
    for (const GlobalKey& k : GlobalKeys()) EXPECT_TRUE(written.count(k.key)) << k.key;
}

TEST_F(SettingsWriterTest, HintsOnWritesNoHintsLineAndOffReadsBackOff) {
    // With hints on, no ShowHints line is written. A ShowHints=F line must still turn hints off
    // when they start on.
    settings.window.ShowHints = true;
    std::string text = Write();
    EXPECT_EQ(text.find("ShowHints="), std::string::npos);
    settings.window.ShowHints = false;
    text = Write();
    settings.window.ShowHints = true;
    Read(text);
    EXPECT_FALSE(settings.window.ShowHints);
}

TEST_F(SettingsWriterTest, FailedLineIsReported) {
    std::string path = dir.File("out.txt");
    VBFile* fp = nullptr;
    ASSERT_TRUE(files.VBOpen(path, kTextWrite, fp));
    // Makes the first write that reaches the fixture's platform layer fail.
    tp.fs.FailNth(testing::FsOp::Write, 1);
    // The file layer buffers 4096 bytes; enough lines reach the platform.
    settings.window.UserVerseList.assign(1, 0);
    for (int i = 0; i < 2000; ++i) {
        settings.window.UserVerseList.push_back(1000);
        ++settings.window.UserVerseList[0];
    }
    EXPECT_FALSE(WriteGlobalSettings(ctx, fp));
    // The close result is not checked; only the result of WriteGlobalSettings is under test.
    files.VBClose(fp);
}

}  // namespace
}  // namespace velmora
