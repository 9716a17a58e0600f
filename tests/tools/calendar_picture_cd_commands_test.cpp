// velmora-tool calendar, picture, cd-summary and verify-cd, run as a program.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/picture_like_data.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::RunTool;
using testing::TempDir;

// Five forms of one date, day and month name, written out, ISO, Anno Mundi and Julian Day, must
// each give the same full report.
TEST(CalendarCommand, ADateInEveryForm) {
    const std::string expected =
        "Julian Day: 2450996\n"
        "Date: Wednesday 1 July 1998 AD PM\n"
        "Lunar cycle: 4\n"
        "Solar cycle: 19\n"
        "Indiction: 6\n"
        "Julian Period - 6711 JP\n"
        "Calendar Year - 1998 AD\n"
        "Anno Mundi - 6001 AM\n"
        "Olympiad - 694.2\n"
        "Ab Urbe Condita - 2746\n"
        "Jubilee Year - 2035 AD\n"
        "Sabbatical Year - 2000 AD\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"calendar", "1", "July", "1998"},
          std::vector<std::string>{"calendar", "July 1, 1998"},
          std::vector<std::string>{"calendar", "1998-07-01"},
          std::vector<std::string>{"calendar", "1", "7", "6001", "am"},
          std::vector<std::string>{"calendar", "--jd", "2450996"}}) {
        auto r = RunTool(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, expected) << args[1];
    }
    // With the morning marked, the Julian Day is one lower, since a Julian Day begins at noon.
    auto morning = RunTool({"calendar", "1998-07-01", "--time", "am"});
    EXPECT_EQ(morning.out.substr(0, 20), "Julian Day: 2450995\n");
    // Julian Day 0 must fall on Monday 1 January 4713 BC with all three cycles at 1.
    auto zero = RunTool({"calendar", "--jd", "0"});
    EXPECT_NE(zero.out.find("Date: Monday 1 January 4713 BC PM\n"), std::string::npos);
    EXPECT_NE(zero.out.find("Lunar cycle: 1\nSolar cycle: 1\nIndiction: 1\n"), std::string::npos);
}

TEST(CalendarCommand, NoSuchDate) {
    // 1900 is not a leap year, so the date does not exist: exit code 1, nothing on standard
    // output.
    auto r = RunTool({"calendar", "29", "February", "1900"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("998"), std::string::npos);
    // Usage errors, no date at all or --jd with an extra argument, exit with 2.
    EXPECT_EQ(RunTool({"calendar"}).exitCode, 2);
    EXPECT_EQ(RunTool({"calendar", "--jd", "5", "1998"}).exitCode, 2);
}

// A picture compressed and expanded again must come back byte for byte; a missing input exits with
// 1 and an unknown subcommand with 2.
TEST(PictureCommand, CompressAndExpand) {
    TempDir tmp;
    auto data = testing::PictureLikeData(200, 100);
    std::string bmp = tmp.Write("p.bmp", std::string(data.begin(), data.end()));
    auto r = RunTool({"picture", "compress", bmp, tmp.File("P.VLR")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = RunTool({"picture", "expand", tmp.File("P.VLR"), tmp.File("back.bmp")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(tmp.Read("back.bmp"), std::string(data.begin(), data.end()));
    EXPECT_EQ(RunTool({"picture", "expand", tmp.File("none.vlr"), tmp.File("x")}).exitCode, 1);
    EXPECT_EQ(RunTool({"picture", "squeeze", bmp, tmp.File("x")}).exitCode, 2);
}

TEST(PictureCommand, BadInputAndUnsafeOutputAreErrors) {
    TempDir tmp;
    auto data = testing::PictureLikeData(200, 100);
    std::string bmp = tmp.Write("p.bmp", std::string(data.begin(), data.end()));
    ASSERT_EQ(RunTool({"picture", "compress", bmp, tmp.File("p.vlr")}).exitCode, 0);
    const std::string vlr = tmp.Read("p.vlr");
    tmp.Write("cut.vlr", vlr.substr(0, vlr.size() / 2));
    tmp.Write("empty.vlr", "");
    // A cut, an empty and a non-compressed input each fail with exit code 1, name the input in the
    // error and leave no output file.
    for (const char* in : {"cut.vlr", "empty.vlr", "p.bmp"}) {
        auto r = RunTool({"picture", "expand", tmp.File(in), tmp.File("out.bmp")});
        EXPECT_EQ(r.exitCode, 1) << in;
        EXPECT_NE(r.err.find(tmp.File(in)), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(tmp.File("out.bmp"))) << in;
    }
    // Onto itself: refused, the picture kept.
    EXPECT_EQ(RunTool({"picture", "expand", tmp.File("p.vlr"), tmp.File("p.vlr")}).exitCode, 1);
    // Expanding a file onto itself is refused, and the file keeps its bytes.
    EXPECT_EQ(tmp.Read("p.vlr"), vlr);
}

TEST(CdCommands, SummaryThenVerify) {
    TempDir tmp;
    tmp.Write("cd/bible/kjv/text.dat", "text");
    tmp.Write("cd/readme.txt", "read me");
    auto r = RunTool({"cd-summary", tmp.File("cd")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Paths are relative to the given directory, joined by CRLF.
    EXPECT_EQ(tmp.Read("cd/Filechk.Lst"), "bible/kjv/text.dat\r\nreadme.txt\r\n");
    r = RunTool({"verify-cd", tmp.File("cd")});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "No errors were found.\n");

    tmp.Write("cd/readme.txt", "changed");
    r = RunTool({"verify-cd", tmp.File("cd")});
    EXPECT_EQ(r.exitCode, 1);
    // A changed file is named with its full path and gives exit code 1.
    EXPECT_EQ(r.out, "Check value does not match: " + tmp.File("cd") +
                         "/readme.txt\nErrors were found.\n");
    r = RunTool({"verify-cd", tmp.File("nothing")});
    EXPECT_EQ(r.exitCode, 1);
    // A directory without a list fails on opening its Filechk.Lst.
    EXPECT_EQ(r.out, "Cannot open: " + tmp.File("nothing") + "/Filechk.Lst\n");

    // An emptied check-value file no longer passes a changed file.
    tmp.Write("cd/Filechk.CRC", "");
    // With the check-value file emptied, the changed readme still fails.
    r = RunTool({"verify-cd", tmp.File("cd")});
    EXPECT_EQ(r.exitCode, 1);
    // Links are listed as skipped, never followed.
    std::filesystem::create_directory_symlink(tmp.File("cd"), tmp.File("cd/bible/up"));
    // A link back to the top directory is reported as skipped and not followed, so the list is
    // unchanged.
    r = RunTool({"cd-summary", tmp.File("cd")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("skipped (a link, a special file or too deep): bible/up"),
              std::string::npos);
    EXPECT_EQ(tmp.Read("cd/Filechk.Lst"), "bible/kjv/text.dat\r\nreadme.txt\r\n");
}

}  // namespace
}  // namespace velmora
