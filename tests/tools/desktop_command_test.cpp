/*
 * Tests velmora-tool desktop show on desktop files written by hand. A complete file is printed
 * setting by setting, with each block between [MdiChild Form] and [MdiChild End] listed as a
 * numbered window. A file with a bad line exits 1 and reports the line's number, its text and why
 * it failed, and the file is not deleted. Wrong usage exits 2, and a missing file exits 1.
 */
#include <gtest/gtest.h>

#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::RunTool;
using testing::TempDir;

TEST(DesktopCommand, ShowsSettingsAndWindows) {
    TempDir tmp;
    // Lines end in CRLF as the desktop files do. The window's repeated VL lines are expected back
    // as one VerseList line, and the single FunctionKey value as F1=3 with F2 shown as 0.
    std::string path = tmp.Write(
        "DeskTop.000",
        "RunNumber=4\r\nDeskTop=Study\r\nVLRVersion=703\r\nMdiTop=10\r\nMdiWidth=800\r\n"
        "MdiHeight=600\r\nScreenWidth=1280\r\nScreenHeight=1024\r\nFunctionKey=3\r\n"
        "ShowHints=F\r\nHighlightColour=2\r\n[MdiChild Form]\r\n\r\nFormId=6\r\nVL=2\r\nVL=5\r\n"
        "VL=9\r\n[MdiChild End]\r\n");
    auto r = RunTool({"--data", tmp.path(), "desktop", "show", path});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("status: complete\n"), std::string::npos);
    EXPECT_NE(r.out.find("DeskTop: Study\n"), std::string::npos);
    EXPECT_NE(r.out.find("MainWindow: 10,0 800x600\n"), std::string::npos);
    EXPECT_NE(r.out.find("ShowHints: no\n"), std::string::npos);
    EXPECT_NE(r.out.find("FunctionKeys: F1=3 F2=0"), std::string::npos);
    EXPECT_NE(r.out.find("window 1:\n  FormId: 6\n"), std::string::npos);
    EXPECT_NE(r.out.find("  VerseList: 2 5 9\n"), std::string::npos);
    // Showing a file changes nothing.
    EXPECT_EQ(tmp.Read("DeskTop.000").substr(0, 13), "RunNumber=4\r\n");
}

TEST(DesktopCommand, ReportsTheFailingLineWithoutDeletingTheFile) {
    TempDir tmp;
    std::string path = tmp.Write("Desktop.001", "RunNumber=4\r\nMdiHeight=0\r\n");
    auto r = RunTool({"--data", tmp.path(), "desktop", "show", path});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("line: 2\ntext: MdiHeight=0\nwhy: zero MdiHeight=\n"), std::string::npos)
        << r.out;
    path = tmp.Write("Desktop.002", "RunNumber=4\r\nWordWrap=T\r\n");
    r = RunTool({"--data", tmp.path(), "desktop", "show", path});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("text: WordWrap=T\n"), std::string::npos);
    // An unknown keyword also puts the parser's own message on stderr, besides the report on
    // stdout.
    EXPECT_NE(r.err.find("Invalid KeyWord=\"WordWrap=\"**\"WordWrap=T\""), std::string::npos);
    EXPECT_FALSE(tmp.Read("Desktop.001").empty());
    EXPECT_FALSE(tmp.Read("Desktop.002").empty());
}

TEST(DesktopCommand, Usage) {
    TempDir tmp;
    EXPECT_EQ(RunTool({"--data", tmp.path(), "desktop"}).exitCode, 2);
    // "load" is refused as usage (exit 2), like a missing subcommand, while a file that does not
    // exist is a plain failure (exit 1).
    EXPECT_EQ(RunTool({"--data", tmp.path(), "desktop", "load", "x"}).exitCode, 2);
    EXPECT_EQ(RunTool({"--data", tmp.path(), "desktop", "show", tmp.File("none")}).exitCode, 1);
}

}  // namespace
}  // namespace velmora
