/*
 * Tests how TBibleCtl reads, validates, sets aside and rewrites the configuration file Davuv.Ira
 * in a temporary folder, going through a FileLayer built on a test platform whose file system can
 * be made to fail chosen operations. Each test writes the file's text, calls Read with the two
 * program fonts and checks the header values, the lines and the module lines it yields. Invalid or
 * unreadable files are cleared from the object and renamed to a ".bad" copy. Write goes through
 * the temporary file bible.$$$, which must never remain afterwards, and a failed Write must leave
 * the previous file as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "config/bible_ctl.h"
#include "engine/file_layer.h"
#include "tests/config/desktop_test_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::FsOp;
using testing::Lines;

// The platform member comes first because the FileLayer is built from tp.platform.
class BibleCtlTest : public ::testing::Test {
  protected:
    // Builds ten lines: a title comment, the date and release lines, CDPATH, an HDPATH set to the
    // temporary folder, a LANGUAGE line with both fonts and the translate word, a lone ";", and
    // three module lines, the second with a leading blank. The extra text is appended after them.
    std::string ValidFile(const std::string& extra = "") {
        return Lines({"; Velmora Text configuration", kConfigDateLine, kConfigReleaseLine,
                      "; CDPATH /media/cd/vlr/", "; HDPATH " + dir.path(),
                      "; LANGUAGE ENG \"DejaVu Sans\" \"DejaVu Sans Mono\" TranslateDosToWindows",
                      ";", "l=\"/media/cd/vlr/greek03/\"",
                      " 2d=\"" + dir.path() + "/biblekjv/|KJV\"",
                      "n=\"" + dir.path() + "/notes\""}) +
               extra;
    }

    testing::TestPlatform tp;
    FileLayer files{tp.platform};
    testing::TempDir dir;
    TBibleCtl ctl;
};

TEST_F(BibleCtlTest, ReadsTheHeaderLines) {
    dir.Write("Davuv.Ira", ValidFile());
    ASSERT_TRUE(ctl.Read(files, dir.path(), "Arial", "Courier"));
    // The HdPath read back gains a trailing slash, and the version is the number from the release
    // line.
    EXPECT_EQ(ctl.lines().size(), 10u);
    EXPECT_EQ(ctl.CdPath(), "/media/cd/vlr/");
    EXPECT_EQ(ctl.HdPath(), dir.path() + "/");
    EXPECT_EQ(ctl.Version(), "703");
    EXPECT_EQ(ctl.Language(), "ENG");
    EXPECT_EQ(ctl.DisplayFont(), "DejaVu Sans");
    EXPECT_EQ(ctl.FixedFont(), "DejaVu Sans Mono");
    EXPECT_TRUE(ctl.TranslateDosToWindows());
    EXPECT_TRUE(ctl.Valid());
}

TEST_F(BibleCtlTest, FileNameMatchesWithoutRegardToCase) {
    // Only an all-capitals name exists on disk, so the file is found without regard to case.
    dir.Write("DAVUV.IRA", ValidFile());
    EXPECT_TRUE(ctl.Read(files, dir.path(), "", ""));
}

// Once a LANGUAGE line is present, a missing font is left empty instead of taking the program
// font, and the translate flag is false unless its word is there.
TEST_F(BibleCtlTest, LanguageLineWithoutTranslationOrFonts) {
    dir.Write("Davuv.Ira", Lines({kConfigReleaseLine, "; LANGUAGE FRA \"Serif Font\""}));
    ASSERT_TRUE(ctl.Read(files, dir.path(), "Arial", "Courier"));
    EXPECT_EQ(ctl.Language(), "FRA");
    EXPECT_EQ(ctl.DisplayFont(), "Serif Font");
    EXPECT_EQ(ctl.FixedFont(), "");
    EXPECT_FALSE(ctl.TranslateDosToWindows());
}

TEST_F(BibleCtlTest, FontsDefaultToTheProgramFontsUntilALanguageLine) {
    dir.Write("Davuv.Ira", Lines({kConfigReleaseLine}));
    // No language line: "***" is a language as far as validity goes; start-up
    // looks for a message file then.
    EXPECT_TRUE(ctl.Read(files, dir.path(), "Arial", "Courier"));
    EXPECT_EQ(ctl.Language(), "***");
    EXPECT_EQ(ctl.DisplayFont(), "Arial");
    EXPECT_EQ(ctl.FixedFont(), "Courier");
    EXPECT_TRUE(ctl.TranslateDosToWindows());
}

TEST_F(BibleCtlTest, InvalidConfigurationsAreClearedAndDeleted) {
    // The last text is given with its length, 11, so its embedded zero byte is kept.
    const std::vector<std::string> invalid = {
        Lines({"; LANGUAGE ENG \"A\" \"B\""}),          // no release
        Lines({"; VLRVersion=702", "; LANGUAGE ENG"}),  // release below 703
        Lines({kConfigReleaseLine, "; LANGUAGE"}),      // empty language
        Lines({"; VLRVersion=70", "; LANGUAGE ENG"}),   // no "VLRVersion=703" at all
        std::string("\x01\xff\x00garbage\r\n", 11),    "",
    };
    for (const auto& text : invalid) {
        dir.Write("Davuv.Ira", text);
        EXPECT_FALSE(ctl.Read(files, dir.path(), "A", "B"));
        EXPECT_TRUE(ctl.lines().empty());
        EXPECT_EQ(ctl.Language(), "***");
        EXPECT_EQ(ctl.CdPath(), "");
        EXPECT_EQ(ctl.HdPath(), "");
        // Each invalid file is moved away, and Read clears the language, both paths and the lines.
        EXPECT_FALSE(tp.fs.Exists(dir.File("Davuv.Ira")));
        // What was there is kept aside, not deleted.
        if (!text.empty()) {
            EXPECT_EQ(dir.Read("Davuv.Ira.bad"), text);
            tp.fs.Remove(dir.File("Davuv.Ira.bad"));
        }
    }
    EXPECT_FALSE(ctl.Read(files, dir.path(), "A", "B"));  // missing file
}

// A configuration that is no regular file, too large or unreadable is set
// aside with the reason; it is never read on without end.
TEST_F(BibleCtlTest, AConfigurationThatCannotBeReadIsSetAsideWithTheReason) {
    // Each case builds an unusable file. Read must then return false, leave no entry at the path
    // itself (seen with symlink_status, so a link is not followed), keep a ".bad" entry and show
    // exactly one message that starts with the path, the reason and "; it is written anew.".
    const std::string path = dir.File("Davuv.Ira");
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string why;
    } cases[] = {
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); },
         " is not a regular file (a device, a pipe or a socket)"},
        {"a folder", [&] { std::filesystem::create_directories(path); },
         " is a folder, not a file"},
        {"too large",
         [&] {
             dir.Write("Davuv.Ira", ValidFile());
             std::filesystem::resize_file(path, kPersonFileLimit + 1);
         },
         " is larger than 16 MB, more than a file read here may hold"},
        {"a read error",
         [&] {
             dir.Write("Davuv.Ira", ValidFile());
             // Only the first read of Davuv.Ira fails.
             tp.fs.FailNth(FsOp::Read, 1, "Davuv.Ira");
         },
         " could not be read: an input/output error"},
    };
    for (const Case& c : cases) {
        c.make();
        // Cleared here so the count covers only this case's Read.
        tp.messages.shown.clear();
        EXPECT_FALSE(ctl.Read(files, dir.path(), "A", "B")) << c.name;
        EXPECT_TRUE(ctl.lines().empty()) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(),
                  std::filesystem::file_type::not_found)
            << c.name;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".bad")))
            << c.name;
        ASSERT_EQ(tp.messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(tp.messages.LastText().rfind(path + c.why + "; it is written anew.", 0), 0u)
            << tp.messages.LastText();
        // remove_all, because the ".bad" entry of the folder case is itself a folder.
        std::filesystem::remove_all(path + ".bad");
    }
}

TEST_F(BibleCtlTest, AFormFeedLineIsWrittenBackAsALine) {
    // A line holding only a form feed must survive Write and a new Read, leaving the lines and
    // module lines unchanged.
    dir.Write("Davuv.Ira", ValidFile(Lines({"\f", "i=\"/media/cd/vlr/image\""})));
    ASSERT_TRUE(ctl.Read(files, dir.path(), "A", "B"));
    const auto modules = ctl.ModuleLines();
    ASSERT_TRUE(ctl.Write(files));
    TBibleCtl again;
    ASSERT_TRUE(again.Read(files, dir.path(), "A", "B"));
    EXPECT_EQ(again.lines(), ctl.lines());
    EXPECT_EQ(again.ModuleLines(), modules);
}

TEST_F(BibleCtlTest, LongLinesAndMissingFinalLineBreakDoNotHarm) {
    std::string longPath(400, 'x');
    // The 400-character CDPATH is cut to at most 255 characters, and the last line is still read
    // though no line break ends it.
    dir.Write("Davuv.Ira",
              Lines({kConfigReleaseLine, "; CDPATH /" + longPath}) + "; LANGUAGE GER \"A\" \"B\"");
    ASSERT_TRUE(ctl.Read(files, dir.path(), "", ""));
    EXPECT_EQ(ctl.Language(), "GER");
    EXPECT_LE(ctl.CdPath().size(), 255u);
    EXPECT_LE(ctl.lines()[1].size(), 255u);
}

TEST_F(BibleCtlTest, ModuleLinesParseAndReplace) {
    dir.Write("Davuv.Ira", ValidFile());
    ASSERT_TRUE(ctl.Read(files, dir.path(), "", ""));
    auto modules = ctl.ModuleLines();
    // Only the three key="value" lines count as module lines; a leading blank is kept as a flag,
    // not in the key.
    ASSERT_EQ(modules.size(), 3u);
    EXPECT_EQ(modules[0].key, "l");
    EXPECT_EQ(modules[0].value, "/media/cd/vlr/greek03/");
    EXPECT_FALSE(modules[0].leadingBlank);
    EXPECT_EQ(modules[1].key, "2d");
    EXPECT_TRUE(modules[1].leadingBlank);
    EXPECT_EQ(modules[1].value, dir.path() + "/biblekjv/|KJV");

    modules[0].value = dir.path() + "/greek03/";
    modules.push_back({false, "t", dir.path() + "/topics00/", ""});
    // One value is changed and one line appended before writing; afterwards the temporary
    // bible.$$$ must be gone. The file read again has 11 lines, which end in "\r\n".
    ctl.ReplaceModuleLines(modules);
    ASSERT_TRUE(ctl.Write(files));
    EXPECT_FALSE(tp.fs.Exists(dir.File("bible.$$$")));

    TBibleCtl again;
    ASSERT_TRUE(again.Read(files, dir.path(), "", ""));
    EXPECT_EQ(again.ModuleLines(), modules);
    EXPECT_EQ(again.Language(), "ENG");
    EXPECT_EQ(again.lines().size(), 11u);
    EXPECT_EQ(again.lines()[0], "; Velmora Text configuration");
    EXPECT_EQ(dir.Read("Davuv.Ira").substr(0, 30), "; Velmora Text configuration\r\n");
}

// Rejected are lines starting with ";", empty lines, an empty key and lines with no "=". A value
// may hold "|" and "=", and text after the closing quote is kept as the trailer. NormaliseHdPath
// adds the final slash.
TEST_F(BibleCtlTest, ModuleLineGrammar) {
    ModuleLine m;
    EXPECT_FALSE(TBibleCtl::ParseModuleLine("; HDPATH /x", m));
    EXPECT_FALSE(TBibleCtl::ParseModuleLine(";", m));
    EXPECT_FALSE(TBibleCtl::ParseModuleLine("", m));
    EXPECT_FALSE(TBibleCtl::ParseModuleLine("=\"x\"", m));
    EXPECT_FALSE(TBibleCtl::ParseModuleLine("no equals", m));
    ASSERT_TRUE(TBibleCtl::ParseModuleLine("2n=\"/data/notes|x=y\"", m));
    EXPECT_EQ(m.key, "2n");
    EXPECT_EQ(m.value, "/data/notes|x=y");
    EXPECT_EQ(TBibleCtl::FormatModuleLine(m), "2n=\"/data/notes|x=y\"");
    m.leadingBlank = true;
    EXPECT_EQ(TBibleCtl::FormatModuleLine(m), " 2n=\"/data/notes|x=y\"");
    // A comment after the quoted value stays with the line.
    ASSERT_TRUE(TBibleCtl::ParseModuleLine(" i=\"/data/image\" ; Moved to Hard Disk", m));
    EXPECT_EQ(m.value, "/data/image");
    EXPECT_EQ(m.trailer, " ; Moved to Hard Disk");
    EXPECT_EQ(TBibleCtl::FormatModuleLine(m), " i=\"/data/image\" ; Moved to Hard Disk");
    EXPECT_EQ(TBibleCtl::LanguageLine("ENG", "A B", "C", true),
              "; LANGUAGE ENG \"A B\" \"C\" TranslateDosToWindows");
    EXPECT_EQ(TBibleCtl::NormaliseHdPath("/Home/Data"), "/Home/Data/");
}

// A failed rewrite leaves the previous file whole.
TEST_F(BibleCtlTest, FailedWriteKeepsThePreviousFile) {
    const std::string before = ValidFile();
    dir.Write("Davuv.Ira", before);
    ASSERT_TRUE(ctl.Read(files, dir.path(), "", ""));
    ctl.lines().push_back("t=\"/new\"");
    // Faults are cleared before each pass so that only the first call of one operation fails.
    // Every failure must leave the old text and no bible.$$$ behind. The last Write succeeds and
    // differs because of the added line.
    for (FsOp op : {FsOp::Open, FsOp::Write, FsOp::Close, FsOp::Rename}) {
        tp.fs.ClearFaults();
        tp.fs.FailNth(op, 1);
        EXPECT_FALSE(ctl.Write(files)) << static_cast<int>(op);
        EXPECT_EQ(dir.Read("Davuv.Ira"), before) << static_cast<int>(op);
        EXPECT_FALSE(tp.fs.Exists(dir.File("bible.$$$"))) << static_cast<int>(op);
    }
    tp.fs.ClearFaults();
    EXPECT_TRUE(ctl.Write(files));
    EXPECT_NE(dir.Read("Davuv.Ira"), before);
}

}  // namespace
}  // namespace velmora
