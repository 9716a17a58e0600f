// The read-mes of the library's modules, made from the SWORD modules'
// configuration files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/support/test_platform.h"
#include "tools/library_builder.h"
#include "tools/module_read_me.h"
#include "tools/study_library.h"
#include "tools/sword_conf.h"

namespace velmora::testing {
namespace {

// Parses a configuration with a comment, CR LF endings, a backslash-continued value, a repeated
// key and two malformed lines.
TEST(SwordConf, ValuesContinuedLinesAndEncodings) {
    SwordConf conf = ParseSwordConf(
        "# a comment\n[engKJV]\r\nDescription=King James Version\r\n"
        "About=The first line \\\n  and its continuation\n"
        "DistributionLicense=Public Domain\nDistributionLicense=GPL\n=no key\nno value line\n");
    // The bracketed section header, with its CR LF removed, gives the module name.
    EXPECT_EQ(conf.module, "engKJV");
    EXPECT_EQ(conf.Get("Description"), "King James Version");
    // The continuation joins the two lines with one blank, dropping the backslash and the next
    // line's leading blanks.
    EXPECT_EQ(conf.Get("About"), "The first line and its continuation");
    EXPECT_EQ(conf.Get("DistributionLicense"), "Public Domain");  // the first one
    EXPECT_EQ(conf.Get("Missing"), "");
    // Three keys are kept: the repeated key counts once, and the line with an empty key and the
    // line without an equals sign add nothing.
    EXPECT_EQ(conf.values.size(), 3u);
    // Without "Encoding=UTF-8" a configuration is Latin-1.
    EXPECT_EQ(ParseSwordConf("[m]\nDescription=Caf\xE9\n").Get("Description"), "Café");
    // With Encoding=UTF-8 the bytes pass through unchanged, so both inputs end as the same UTF-8
    // text.
    EXPECT_EQ(ParseSwordConf("[m]\nEncoding=UTF-8\nDescription=Café\n").Get("Description"), "Café");
}

TEST(SwordConf, RichTextCodesBecomePlainText) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"a\\par b", "a\nb"},
        {"x \\qc Strong's\\pard\\par y", "x Strong's\ny"},
        {"one\\par\\par  two ", "one\n\ntwo"},
        {"\\u8212? dash and \\u-3? ", "— dash and \xEF\xBF\xBD"},
        {"a \\\\ b \\{c\\}", "a \\ b {c}"},
        {"Greek in bold [beta] {transliteration} \\\\  phonetic", "Greek in bold [beta] {transliteration} \\  phonetic"},
        {"trailing \\", "trailing"},
    };
    // Each failure prints the input value, so the failing case can be found.
    for (const auto& c : cases) EXPECT_EQ(SwordConfText(c.value), c.text) << c.value;
}

TEST(SwordConf, FoundByFileNameInAnyCaseOrBySection) {
    TempDir tmp;
    // Nave's file name differs from its section name, so lookup has to fall back to reading the
    // sections. A .txt file in mods.d does not count as a configuration, even with a matching
    // section.
    tmp.Write("mods.d/engKJV2006eb.conf", "[engKJV2006eb]\nVersion=14.3\n");
    tmp.Write("mods.d/naves.conf", "[Nave]\nVersion=3.0\n");
    tmp.Write("mods.d/notes.txt", "[Other]\nVersion=1\n");
    EXPECT_EQ(SwordConfPath(tmp.path(), "engKJV2006eb"), tmp.File("mods.d/engKJV2006eb.conf"));
    // Module names match in any case, and the version comes from the Version key.
    EXPECT_EQ(SwordModuleVersion("ENGKJV2006EB", tmp.path()), "14.3");
    EXPECT_EQ(SwordModuleVersion("Nave", tmp.path()), "3.0");
    // A module with no configuration reports its version as "unknown", and a SWORD path with no
    // mods.d gives an empty path.
    EXPECT_EQ(SwordModuleVersion("Other", tmp.path()), "unknown");
    EXPECT_EQ(SwordConfPath(tmp.File("nowhere"), "Nave"), "");
}

// A fake mod2imp that prints SWORD_PATH/exports/MODULE.imp, and the modules'
// configuration files beside it.
class LibraryReadMe : public ::testing::Test {
  protected:
    // Builds a fake SWORD tree. A shell script stands in for mod2imp and prints the export file
    // named by its first argument under $SWORD_PATH. The tree also holds export files and
    // configurations for the KJV test module, the Greek lexicon and Nave's; the Hebrew lexicon has
    // an export but no configuration.
    LibraryReadMe() {
        const std::string tool = tmp.Write("mod2imp", "#!/bin/sh\nexec cat \"$SWORD_PATH/exports/$1.imp\"\n");
        // The script must be executable for the builder to run it.
        chmod(tool.c_str(), 0755);
        tmp.Write("sword/exports/engKJVtest.imp",
                  "$$$Genesis 1:1\nIn the beginning\n$$$Genesis 2:1\nThus\n$$$Genesis 3:1\nNow\n"
                  "$$$Genesis 4:1\nAnd Adam\n$$$Genesis 4:2\nAnd she again bare\n");
        tmp.Write("sword/mods.d/engKJVtest.conf",
                  "[engKJVtest]\nDescription=King James Version\n"
                  "About=The King James Version.\\par\\par Public Domain \\\n"
                  " in most places \\u8212? see below. Greek: \xCE\xB1.\n"
                  "Copyright=PUBLIC DOMAIN\nDistributionLicense=Public Domain\n"
                  "Encoding=UTF-8\nVersion=14.3\nSwordVersionDate=2022-12-21\n"
                  "TextSource=http://example.org/kjv\n");
        tmp.Write("sword/exports/StrongsGreek.imp",
                  "$$$00001\n<entryFree><orth>α</orth><def>first</def></entryFree>\n");
        tmp.Write("sword/exports/StrongsHebrew.imp", "$$$00001\n<entryFree><def>father</def></entryFree>\n");
        tmp.Write("sword/exports/Nave.imp",
                  "$$$ABEL\n<entryFree n=\"ABEL\"><def><lb/>→ Son of Adam <ref "
                  "osisRef=\"Gen.4.2\">Ge 4:2</ref></def></entryFree>\n");
        tmp.Write("sword/mods.d/strongsgreek.conf",
                  "[StrongsGreek]\nDescription=Strong's Greek Dictionary of Bible Words\n"
                  "DistributionLicense=Public Domain\nVersion=3.0\n");
        tmp.Write("sword/mods.d/nave.conf",
                  "[Nave]\nDescription=Nave's Topical Bible\nCopyrightHolder=Nobody\nVersion=3.0\n");
        // The builder writes under data, reads the fake SWORD tree and runs the script in place of
        // a real mod2imp.
        options.dataDir = tmp.File("data");
        options.swordPath = tmp.File("sword");
        options.mod2imp = tool;
    }
    TempDir tmp;
    TestPlatform tp;
    LibraryOptions options;
    std::vector<std::string> progress;
    // Progress lines are collected instead of printed.
    LibraryProgress log = [this](const std::string& line) { progress.push_back(line); };
};

TEST_F(LibraryReadMe, AVersionsReadMeTellsWhatItIsAndWhereItCameFrom) {
    // The short name, module name and package name given here reappear in the read-me's title and
    // origin lines.
    const LibraryBible kjv{"KJV", "engKJVtest", "sword-text-kjv", "eng", "King James Version",
                           "1769"};
    std::string error;
    ASSERT_TRUE(BuildLibraryBible(tp.platform, kjv, options, log, error)) << error;
    // Written in the character set the program reads its text files in, with CR LF.
    EXPECT_EQ(tmp.Read("data/bibleKJV/KJV.doc"),
              "KJV, King James Version\r\n\r\nKing James Version\r\n\r\n"
              "The King James Version.\r\n\r\nPublic Domain in most places \x97 see below. "
              "Greek: ?.\r\n\r\nCopyright: PUBLIC DOMAIN\r\n\r\nLicence: Public Domain\r\n\r\n"
              "Origin: the SWORD module engKJVtest, version 14.3 of 2022-12-21, installed by the "
              "Debian package sword-text-kjv; exported with mod2imp and converted by velmora-tool "
              "library.\r\nText source: http://example.org/kjv\r\n");

    // The study modules' read-mes; the Hebrew lexicon's module has no configuration.
    StudyLibraryOptions study;
    // The study import reuses the same data directory, SWORD path and script as the Bible build.
    study.dataDir = options.dataDir;
    study.swordPath = options.swordPath;
    study.mod2imp = options.mod2imp;
    ASSERT_TRUE(ImportStudyModules(tp.platform, study, log, error)) << error;
    EXPECT_EQ(tmp.Read("data/greek.doc"),
              "greek, Strong's Greek lexicon\r\n\r\nStrong's Greek Dictionary of Bible Words\r\n\r\n"
              "Licence: Public Domain\r\n\r\nOrigin: the SWORD module StrongsGreek, version 3.0, "
              "installed by the Debian package sword-dict-strongs-greek; exported with mod2imp and "
              "converted by velmora-tool library.\r\n");
    // With no configuration the read-me has no description or version, and it ends with a sentence
    // saying the file was not found.
    EXPECT_EQ(tmp.Read("data/hebrew.doc"),
              "hebrew, Strong's Hebrew lexicon\r\n\r\nOrigin: the SWORD module StrongsHebrew, "
              "installed by the Debian package sword-dict-strongs-hebrew; exported with mod2imp and "
              "converted by velmora-tool library. The module's configuration file was not "
              "found.\r\n");
    for (const char* name : {"data/topics.doc", "data/tsk.doc"}) {
        const std::string text = tmp.Read(name);
        EXPECT_NE(text.find("Nave's Topical Bible\r\n\r\nCopyright holder: Nobody\r\n\r\nOrigin: "
                            "the SWORD module Nave, version 3.0,"),
                  std::string::npos)
            << name << ": " << text;
    }
}

}  // namespace
}  // namespace velmora::testing
