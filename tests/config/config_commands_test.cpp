// velmora-tool message, message-checksum and config, run as whole processes.

#include <gtest/gtest.h>

#include <filesystem>

#include "config/message_checksum.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::RunTool;
using testing::TempDir;

const std::string kSource = std::string(VELMORA_SOURCE_DIR) + "/data";
const std::string kSmallVersion =
    std::string(VELMORA_SOURCE_DIR) + "/tests/install/small_version.txt";

TEST(MessageCommand, PrintsTheLinesOfAMessage) {
    auto r = RunTool({"message", "578", "--file", kSource + "/MESSAGES.ENG"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "New Desktop\nName of the new desktop:\nSave\nCancel\nHelp\n");

    TempDir tmp;
    tmp.Write("Davuv.Ira", "; VLRVersion=703\r\n; LANGUAGE XYZ \"a\" \"b\"\r\n");
    tmp.Write("MESSAGES.XYZ", WithMessageChecksum("$$001 Hello \xe9t\xe9\r\nline\r\n"));
    r = RunTool({"--data", tmp.path(), "message", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Hello \xc3\xa9t\xc3\xa9\nline\n");  // printed as UTF-8

    r = RunTool({"--data", tmp.path(), "message", "2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    for (const char* bad : {"x", "-1", "1000", ""}) {
        EXPECT_EQ(RunTool({"message", bad}).exitCode, 2) << bad;
    }
    EXPECT_EQ(RunTool({"message", "1", "--file", tmp.File("none")}).exitCode, 1);
}

TEST(MessageCommand, BeforeTheFirstStartReadsTheProgramsOwnFile) {
    // A data directory without a message file yet: the program's own
    // (found beside the tool, as the build or the install lays it out).
    TempDir tmp;
    auto r = RunTool({"--data", tmp.File("fresh"), "message", "578"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "New Desktop\nName of the new desktop:\nSave\nCancel\nHelp\n");

    // The data directory's own file comes first once it has one.
    tmp.Write("fresh/MESSAGES.ENG", WithMessageChecksum("$$578 Mine\r\n"));
    r = RunTool({"--data", tmp.File("fresh"), "message", "578"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Mine\n");
}

TEST(MessageChecksum, SumsThatFoldToZeroCountAsOne) {
    // Sums of 0 and 10000 (the bytes weighted by their numbers) both fold to
    // 0, which tripling never lifts to four digits: they count as 1.
    EXPECT_EQ(MessageChecksum(""), 2187);
    EXPECT_EQ(MessageChecksum("aaaaaaaaaaaa:x"), 2187);
    EXPECT_TRUE(CheckMessageChecksum(WithMessageChecksum("aaaaaaaaaaaa:x")).ok());
}

TEST(MessageChecksumCommand, ChecksAndFixes) {
    TempDir tmp;
    std::string body = "$$000 x (Rev 00033)\r\n$$001 y\r\n";
    std::string path = tmp.Write("M.ENG", body + "$$999 1234\r\n");
    auto r = RunTool({"message-checksum", path});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("states 1234"), std::string::npos);
    r = RunTool({"message-checksum", path, "--fix"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(tmp.Read("M.ENG"), WithMessageChecksum(body));
    EXPECT_EQ(RunTool({"message-checksum", path}).exitCode, 0);

    // A file without a checksum line gets one appended.
    path = tmp.Write("N.ENG", "$$001 y");
    EXPECT_EQ(RunTool({"message-checksum", path}).exitCode, 1);
    EXPECT_EQ(RunTool({"message-checksum", path, "--fix"}).exitCode, 0);
    EXPECT_EQ(tmp.Read("N.ENG"), WithMessageChecksum("$$001 y\r\n"));
    EXPECT_EQ(RunTool({"message-checksum", tmp.File("missing")}).exitCode, 2);

    // Lines after the checksum line are kept.
    path = tmp.Write("P.ENG", body + "$$999 1234\r\n$$500 after\r\nmore\r\n");
    ASSERT_EQ(RunTool({"message-checksum", path, "--fix"}).exitCode, 0);
    EXPECT_EQ(tmp.Read("P.ENG"), WithMessageChecksum(body) + "$$500 after\r\nmore\r\n");
    EXPECT_EQ(RunTool({"message-checksum", path}).exitCode, 0);
}

TEST(ConfigCommand, StartsUpAFreshDataDirectory) {
    TempDir tmp;
    // A version that opens: the start ends with the default version open.
    std::filesystem::create_directories(tmp.File("data"));
    ASSERT_EQ(RunTool({"build-version", kSmallVersion, tmp.File("data/biblekjv")}).exitCode, 0);
    tmp.Write("cd/vlr/bible/topics00/t00000", "");
    auto r = RunTool(
        {"--data", tmp.File("data"), "config", "--source", kSource, "--cd", tmp.File("cd")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string hd = tmp.File("data") + "/";
    std::string cd = tmp.File("cd/vlr") + "/";
    EXPECT_EQ(r.out, "HdPath: " + hd + "\nCdPath: " + cd +
                         "\nlanguage: ENG\ndisplay font: DejaVu Sans\n"
                         "fixed font: DejaVu Sans Mono\ntranslate: no\nengine start: 0\n"
                         "desktop: " +
                         hd +
                         "DeskTop.000\nmodules:\n"
                         "t=\"" +
                         cd +
                         "bible/topics\"\n"
                         "2d=\"" +
                         hd + "biblekjv/|TEST\"\n");
    EXPECT_NE(tmp.Read("data/Davuv.Ira").find("\r\n; CDPATH " + cd + "\r\n"), std::string::npos);
    EXPECT_FALSE(tmp.Read("data/DeskTop.000").empty());
    EXPECT_EQ(RunTool({"config", "extra"}).exitCode, 2);
}

// A configuration or desktop file that is a link to /dev/zero ends its reading
// at once: said with the file's name and set aside, and the start goes on.
TEST(ConfigCommand, ALinkToADeviceIsSetAsideAtOnce) {
    TempDir tmp;
    const std::string data = tmp.File("data");
    std::filesystem::create_directories(data);
    ASSERT_EQ(RunTool({"build-version", kSmallVersion, data + "/bibletest"}).exitCode, 0);
    ASSERT_EQ(RunTool({"--data", data, "config", "--source", kSource}).exitCode, 0);
    std::filesystem::remove(data + "/Davuv.Ira");
    std::filesystem::create_symlink("/dev/zero", data + "/Davuv.Ira");
    std::filesystem::create_symlink("/dev/zero", data + "/Desktop.001");
    auto r = testing::RunToolWithin({"--data", data, "config", "--source", kSource}, 20);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const char* name : {"Davuv.Ira", "Desktop.001"}) {
        EXPECT_NE(r.err.find(data + "/" + name +
                             " is not a regular file (a device, a pipe or a socket)"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(std::filesystem::is_symlink(data + "/" + name + ".bad")) << name;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/Davuv.Ira"));
}

TEST(ConfigCommand, ModulesLeftOutOfALongDataPathAreNamed) {
    TempDir tmp;
    // A data path of 245 characters: the path itself fits, a module line does not.
    const std::string data = "data/" + std::string(245 - tmp.File("data/").size(), 'd');
    tmp.Write(data + "/biblekjv/text.dat", "");
    tmp.Write(data + "/biblekjv/id.dat", "KJV\r\n");
    auto r = RunTool({"--data", tmp.File(data), "config", "--source", kSource});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(tmp.File(data) + "/biblekjv/"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no Bible version is listed in"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace velmora
