/*
 * Tests start-up from a module list file and the discovery that produces such lines.
 * EngineStartTest writes the list as Davuv.Ira, runs EngineStart on that directory, then reads
 * back what EngineInterface and ModuleCatalog hold; FillModuleNames turns those registrations into
 * names. DiscoveryTest builds directory trees, runs DiscoverModules over them and formats each
 * result with TBibleCtl::FormatModuleLine, which gives the same key="value" lines that start-up
 * reads.
 */
#include "config/engine_start.h"

#include <gtest/gtest.h>

#include "config/module_discovery.h"
#include "tests/support/raw_version_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::RawVersionFiles;
using testing::TempDir;
using testing::TestPlatform;

// A word matches when it is a prefix of a keyword, in any letter case, and the earliest keyword
// wins: "d" gives the directory keyword rather than dp, and "2" alone gives 2d. A word longer than
// its keyword, as "users" or "directoryy", matches nothing.
TEST(EngineKeyword, FirstKeywordBeginningWithTheWord) {
    struct Case {
        const char* word;
        int keyword;
    } cases[] = {
        {"u", kKeyUser},
        {"USER", kKeyUser},
        {"d", kKeyDirectory},
        {"dir", kKeyDirectory},
        {"dp", kKeyDp},
        {"2", kKey2Directory},
        {"2d", kKey2Directory},
        {"l", kKeyLexicon},
        {"2l", kKey2Lexicon},
        {"n", kKeyNotes},
        {"2n", kKey2Notes},
        {"t", kKeyTopics},
        {"2t", kKey2Topics},
        {"i", kKeyImage},
        {"2I", kKey2Image},
        {"x", -1},
        {"", -1},
        {"users", -1},
        {";", -1},
        {"2x", -1},
        {"directoryy", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchEngineKeyword(c.word), c.keyword) << c.word;
}

class EngineStartTest : public ::testing::Test {
  protected:
    // Each call overwrites Davuv.Ira, so one test can start several times; the directory with its
    // trailing slash becomes catalog.userDirectory.
    int Start(const std::string& config) {
        tmp.Write("Davuv.Ira", config);
        return EngineStart(ops, EngineStartCommand(tmp.path() + "/"), catalog);
    }
    TestPlatform tp;
    TempDir tmp;
    Engine engine{tp.platform};
    EngineInterface ops{engine};
    ModuleCatalog catalog;
};

// Lines starting with ";" are skipped even when they hold a 2d value, text after the closing quote
// is dropped, and a space before the key is allowed. Five versions register in file order: KJV,
// YLT, biblex, bibley and biblelong. A "~" after the last slash starts a name ("Tilde Name"), the
// one inside /d/a~b/ stays in the directory, and a long name keeps its first 16 characters. The
// unknown zz key is ignored.
TEST_F(EngineStartTest, RegistersTheModuleLines) {
    tp.clock.ticks = 4242;
    engine.reference().book = 7;
    int r = Start(
        "; comment 2d=\"/not/this|NO\"\r\n"
        "; VLRVersion=703\r\n"
        ";\r\n"
        "l=\"/d/greek\"\r\n"
        "2l=\"/d/hebrew|db\"\r\n"
        "t=\"/d/topics\"\r\n"
        "2t=\"/cd/3topics\" ; Moved\r\n"
        " i=\"/d/image\" ; Moved to Hard Disk\r\n"
        "2d=\"/d/biblekjv/|KJV\"\r\n"
        "2d=\"/d/bibleylt/|YLT\"\r\n"
        "d=\"/d/biblex/~Tilde Name\"\r\n"
        "2directory=\"/d/a~b/bibley/\"\r\n"
        "2d=\"/d/biblelong/|ABCDEFGHIJKLMNOPQRSTUVWXYZ\"\r\n"
        "n=\"/d/notes\"\r\n"
        "2n=\"/d/tsk\"\r\n"
        "zz=\"/ignored\"\r\n"
        "dp=\"/d/paragraph.map\"\r\n");
    EXPECT_EQ(r, kEngineStartOk);
    EXPECT_EQ(catalog.startTicks, 4242u);
    EXPECT_EQ(catalog.userDirectory, tmp.path() + "/");
    EXPECT_EQ(catalog.paragraphMap, "/d/paragraph.map");
    ASSERT_EQ(ops.VersionCount(), 5);
    EXPECT_EQ(ops.VersionDirectory(0), "/d/biblekjv/");
    EXPECT_EQ(ops.VersionDirectory(2), "/d/biblex/");
    EXPECT_EQ(ops.VersionDirectory(3), "/d/a~b/bibley/");
    EXPECT_EQ(catalog.defaultVersionDirectory, "/d/biblekjv/");
    EXPECT_EQ(catalog.versionNames,
              (std::vector<std::string>{"KJV", "Y", "Tilde Name", "", "ABCDEFGHIJKLMNOP"}));
    const StoreModules& s = ops.RecordStores();
    ASSERT_EQ(s.Count(kStoreGreek), 1);
    EXPECT_EQ(s.Get(kStoreGreek, 0)->directory, "/d/greek");
    ASSERT_EQ(s.Count(kStoreHebrew), 1);
    EXPECT_EQ(s.Get(kStoreHebrew, 0)->directory, "/d/hebrew");
    ASSERT_EQ(s.Count(kStoreTopics), 2);
    EXPECT_EQ(s.Get(kStoreTopics, 1)->directory, "/cd/3topics");
    EXPECT_EQ(s.Get(kStoreTopics, 1)->radix, 12);
    ASSERT_EQ(s.Count(kStoreImages), 1);
    EXPECT_EQ(s.Get(kStoreImages, 0)->directory, "/d/image");
    ASSERT_EQ(s.Count(kStoreNotes), 2);
    // With two note lines the cross-reference module is index 1, the /d/tsk line.
    EXPECT_EQ(s.crossReferenceModule(), 1);
    // Book 7, set before the start, is reset to book 0, chapter 1, verse 1.
    EXPECT_EQ(ops.CurrentReference().book, 0);
    EXPECT_EQ(ops.CurrentReference().chapter, 1);
    EXPECT_EQ(ops.CurrentReference().verse, 1);

    ModuleNameTable names;
    // Names come from the last part of each directory, so "/d/hebrew|db" gives "hebrew".
    FillModuleNames(ops, catalog, names);
    EXPECT_EQ(ModuleIdToName(names, kBibleVersion, 1), "Y");
    EXPECT_EQ(ModuleIdToName(names, kBibleVersion, 3), "bibley");  // no short name: its directory
    EXPECT_EQ(ModuleIdToName(names, kGreekLexicon, 0), "greek");
    EXPECT_EQ(ModuleIdToName(names, kHebrewLexicon, 0), "hebrew");
    EXPECT_EQ(ModuleIdToName(names, kTopics, 1), "3topics");
    EXPECT_EQ(ModuleIdToName(names, kNoteSet, 1), "tsk");
    EXPECT_EQ(names.Count(kImageCollection), 1);

    // A second start replaces the registrations.
    EXPECT_EQ(Start("2d=\"/e/biblekjv/|KJV\"\r\n"), kEngineStartOk);
    EXPECT_EQ(ops.VersionCount(), 1);
    // The second list has no l line, so nothing is left from the first start's Greek store.
    EXPECT_EQ(ops.RecordStores().Count(kStoreGreek), 0);
}

TEST_F(EngineStartTest, FailureCodes) {
    // A list without a version still registers its other lines: the Greek store keeps its entry
    // although the start reports failure.
    EXPECT_EQ(Start("; VLRVersion=703\r\nl=\"/d/greek\"\r\n"), kNoVersionRegistered);
    EXPECT_EQ(ops.RecordStores().Count(kStoreGreek), 1);
    // A missing directory and an empty command both give kModuleListUnreadable.
    EXPECT_EQ(EngineStart(ops, EngineStartCommand(tmp.File("nowhere/")), catalog),
              kModuleListUnreadable);
    EXPECT_EQ(EngineStart(ops, "", catalog), kModuleListUnreadable);
}

// Of eighty version lines only kMaxVersions register, and the name list stays the same length.
TEST_F(EngineStartTest, AtMost75Versions) {
    std::string config;
    for (int i = 0; i < 80; ++i)
        config += "2d=\"/d/bible" + std::to_string(i) + "/|V" + std::to_string(i) + "\"\r\n";
    EXPECT_EQ(Start(config), kEngineStartOk);
    EXPECT_EQ(ops.VersionCount(), kMaxVersions);
    EXPECT_EQ(catalog.versionNames.size(), static_cast<size_t>(kMaxVersions));
}

TEST_F(EngineStartTest, BadLinesNeverCrash) {
    std::string garbage;
    // 97 and 256 share no factor, so (i * 97 + 13) % 256 runs through all 256 byte values every
    // 256 steps, line breaks and quotes included.
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 97 + 13) % 256);
    for (const std::string& config :
         {garbage, std::string("2d=\"") + std::string(1000, 'x'), std::string("2d=\"\"\r\n"),
          std::string("2d=|\r\nl=\r\n=\r\n\"\r\n   \r\n2d"),
          std::string("d ") + std::string(300, '|')}) {
        // Each case must end with one of the two normal codes, and name filling must still run
        // afterwards.
        int r = Start(config);
        EXPECT_TRUE(r == kEngineStartOk || r == kNoVersionRegistered);
        ModuleNameTable names;
        FillModuleNames(ops, catalog, names);
    }
}

class DiscoveryTest : public ::testing::Test {
  protected:
    // Writes a minimal version with the short name in the 10-character header field, adds id.dat
    // unless the id text is empty, and returns the directory WriteTo gives.
    std::string Version(const std::string& where, const std::string& shortName,
                        const std::string& id = "ID\r\nTitle\r\n") {
        auto f = RawVersionFiles::Minimal();
        f.header.SetString(header_layout::kShortName, 10, shortName);
        std::string dir = f.WriteTo(tmp.File(where));
        if (!id.empty()) tmp.Write(where + "/id.dat", id);
        return dir;
    }
    TestPlatform tp;
    TempDir tmp;
};

// Within each kind the data directory's lines come before the CD's, grouped as lexicons, topics,
// images, versions, notes. greek00 gives greek and 4topic00 gives 4topics. bibleraw (no name, no
// id.dat), biblenotext (no text.dat) and notbible are absent, and the CD's bibleKJV is dropped.
// notes.map gives the n line, other .map files 2n lines.
TEST_F(DiscoveryTest, ModuleLinesForWhatTheLibraryHolds) {
    std::string hd = tmp.File("data") + "/";
    std::string cd = tmp.File("cd/VLR") + "/";
    Version("data/biblekjv", "KJV");
    Version("data/BibleWeb", "", "WEB\r\nWorld English Bible\r\n");  // named by id.dat
    Version("data/bibleraw", "", "");                                // no id.dat: not installed
    tmp.Write("data/biblenotext/id.dat", "X\r\n");                   // no text.dat
    Version("data/notbible", "NB");
    Version("cd/VLR/Bible/bibleKJV", "KJV");  // already in the data directory
    Version("cd/VLR/Bible/bibleasv", "ASV");
    tmp.Write("data/greek00/g00000", "");
    tmp.Write("cd/VLR/Bible/hebrew00/h00000", "");
    tmp.Write("cd/VLR/Bible/greek03/g05900", "");  // the data directory's Greek wins
    tmp.Write("data/topics00/t00000", "");
    tmp.Write("cd/VLR/Bible/topics/index.dat", "");
    tmp.Write("cd/VLR/Bible/4topic00/t00000", "");
    tmp.Write("cd/VLR/Bible/image00/i00000.VLR", "");
    tmp.Write("data/mine.map", "");
    tmp.Write("data/notes.map", "");
    tmp.Write("cd/VLR/Bible/tsk.map", "");
    tmp.Write("data/readme.txt", "");

    std::vector<std::string> lines;
    for (const auto& m : DiscoverModules(tp.platform, hd, cd)) {
        lines.push_back(TBibleCtl::FormatModuleLine(m));
    }
    std::string b = cd + "Bible/";
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "l=\"" + hd + "greek\"",
                         "2l=\"" + b + "hebrew\"",
                         "t=\"" + hd + "topics\"",
                         "2t=\"" + b + "4topics\"",
                         "i=\"" + b + "image\"",
                         "2d=\"" + hd + "biblekjv/|KJV\"",
                         "2d=\"" + hd + "BibleWeb/|WEB\"",
                         "2d=\"" + b + "bibleasv/|ASV\"",
                         "n=\"" + hd + "notes\"",
                         "2n=\"" + hd + "mine\"",
                         "2n=\"" + b + "tsk\"",
                     }));
}

// Any record file marks a collection, so t00012 or h00050 is enough. With no Greek lexicon the
// Hebrew one takes the plain l key. A hidden file alone, or a record file in a subfolder, makes no
// collection.
TEST_F(DiscoveryTest, CollectionsWithoutTheirFirstRecords) {
    std::string hd = tmp.File("data") + "/";
    tmp.Write("data/3topic00/t00012", "");  // records from 12 on
    tmp.Write("data/hebrew00/h00050", "");
    tmp.Write("data/image00/.keep", "");        // nothing but a hidden file: no
    tmp.Write("data/topics00/sub/t00000", "");  // a folder is not a record file
    std::vector<std::string> lines;
    for (const auto& m : DiscoverModules(tp.platform, hd, "")) {
        lines.push_back(TBibleCtl::FormatModuleLine(m));
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"l=\"" + hd + "hebrew\"", "t=\"" + hd + "3topics\""}));
}

// id.dat names lose quotes, pipes, tildes, control bytes and outer spaces, giving ABCDE. A blank
// id falls back to the part after "bible" (ZZ), or the whole name when nothing follows. The
// expected order is not byte order, where Z sorts before a.
TEST_F(DiscoveryTest, NamesAreMadeSafe) {
    std::string hd = tmp.File("data") + "/";
    Version("data/biblea", "",
            "  A\"B|C~D\x01"
            "E  \r\n");
    Version("data/bibleZZ", "", " \r\n");  // nothing usable: the directory names it
    Version("data/bible", "", " \r\n");    // nor there: the whole directory name
    Version("data/bible\"q", "Q");         // a quote cannot stand in a module line
    std::vector<std::string> lines;
    for (const auto& m : DiscoverModules(tp.platform, hd, "")) lines.push_back(m.value);
    EXPECT_EQ(lines, (std::vector<std::string>{hd + "bible/|bible", hd + "biblea/|ABCDE",
                                               hd + "bibleZZ/|ZZ"}));
    EXPECT_TRUE(DiscoverModules(tp.platform, tmp.File("empty/"), "").empty());
}

}  // namespace
}  // namespace velmora
