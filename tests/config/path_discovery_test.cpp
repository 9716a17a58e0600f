/*
 * Checks start-up path discovery. ReadCommandLine turns parameters into a command line and an
 * uninstall flag. DiscoverPaths fixes the data directory and rewrites the Davuv.Ira configuration
 * when the recorded one has moved. SearchModuleSource finds the module source folder from an
 * explicit option or from the mount roots, and FileLayerStart is checked for the whole start,
 * including the recorded source and the uninstall parameter. The fixture points the data option
 * and every mount root into a temporary directory with the environment turned off, and ConfigLines
 * reads the configuration back.
 */
#include "config/path_discovery.h"

#include <gtest/gtest.h>

#include "config/bible_ctl.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

// Parameters are lowered, joined with spaces and cut to 128 characters. The first parameter keeps
// its case and gains a slash. A leading '$' sets uninstall mode, is dropped and leaves
// firstParameter empty, so {"$", "x"} joins to " x". The parameters themselves are kept as given.
TEST(ReadCommandLine, JoinsAndRemembersUninstall) {
    struct Case {
        std::vector<std::string> params;
        std::string line, first;
        bool uninstall;
    } cases[] = {
        {{}, "", "", false},
        {{"Work", "My Desk"}, "work my desk", "Work/", false},
        {{"$", "x"}, " x", "", true},
        {{"$Remove"}, "remove", "", true},
        {{std::string(200, 'A')}, std::string(128, 'a'), std::string(200, 'A') + "/", false},
    };
    for (const auto& c : cases) {
        StartupState state;
        ReadCommandLine(c.params, state);
        EXPECT_EQ(state.commandLine, c.line);
        EXPECT_EQ(state.firstParameter, c.first);
        EXPECT_EQ(state.uninstallMode, c.uninstall);
        EXPECT_EQ(state.parameters, c.params);
    }
}

class PathDiscoveryTest : public ::testing::Test {
  protected:
    PathDiscoveryTest() {
        options.dataOption = tmp.File("data");
        options.mountRoots = {tmp.File("media"), tmp.File("run/media"), tmp.File("mnt")};
        options.useEnvironment = false;
        // hd is the data directory as DiscoverPaths reports it, with a trailing slash.
        hd = tmp.File("data") + "/";
    }
    void WriteConfig(const std::string& hdPath, const std::string& cdPath,
                     const std::string& extra = "") {
        // Counting from 0, the written lines are the head, VLRVersion, CDPATH at 2, HDPATH at 3,
        // LANGUAGE, a lone ";" at 5, and the extra lines from 6 on; the tests index these
        // positions.
        tmp.Write("data/Davuv.Ira", "; head\r\n; VLRVersion=703\r\n; CDPATH " + cdPath +
                                        "\r\n; HDPATH " + hdPath +
                                        "\r\n; LANGUAGE ENG \"A\" \"B\"\r\n;\r\n" + extra);
    }
    std::vector<std::string> ConfigLines() {
        TBibleCtl ctl;
        // Reads the configuration from the data directory, with the other two arguments empty.
        ctl.Read(files, hd, "", "");
        return ctl.lines();
    }
    TestPlatform tp;
    FileLayer files{tp.platform};
    TempDir tmp;
    StartupOptions options;
    StartupState state;
    std::string hd;
};

TEST_F(PathDiscoveryTest, CreatesAFreshDataDirectory) {
    // With no configuration the data directory is created, but no configuration file is written.
    DiscoverPaths(files, options, state);
    EXPECT_EQ(state.hdPath, hd);
    EXPECT_TRUE(tp.fs.IsDirectory(hd));
    EXPECT_EQ(state.cdPath, "");
    EXPECT_FALSE(tp.fs.Exists(hd + "Davuv.Ira"));
}

TEST_F(PathDiscoveryTest, MovedDataDirectoryIsRewritten) {
    WriteConfig("/old/place/", "/media/cd/vlr/",
                " 2d=\"/old/place/biblekjv/|KJV\"\r\nn=\"/old/place/notes\"\r\n"
                "t=\"/elsewhere/topics\"\r\n");
    // Quoted paths that start with the recorded "/old/place/" are moved under hd, keeping their
    // rest and any suffix after '|'. The path that lies elsewhere and the CDPATH line stay as they
    // were, and no line is added, so nine remain.
    DiscoverPaths(files, options, state);
    EXPECT_EQ(state.cdPath, "/media/cd/vlr/");
    auto lines = ConfigLines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[3], "; HDPATH " + hd);
    EXPECT_EQ(lines[6], " 2d=\"" + hd + "biblekjv/|KJV\"");
    EXPECT_EQ(lines[7], "n=\"" + hd + "notes\"");
    EXPECT_EQ(lines[8], "t=\"/elsewhere/topics\"");
    EXPECT_EQ(lines[2], "; CDPATH /media/cd/vlr/");
}

TEST_F(PathDiscoveryTest, RecordedPathWithoutSlashAndRootPath) {
    WriteConfig("/old/place", "", "n=\"/old/place/notes\"\r\n");
    // A recorded path without its slash still matches "/old/place/notes".
    DiscoverPaths(files, options, state);
    auto lines = ConfigLines();
    EXPECT_EQ(lines[3], "; HDPATH " + hd);
    EXPECT_EQ(lines[6], "n=\"" + hd + "notes\"");

    // A recorded root directory is not a moved data directory: nothing changes.
    WriteConfig("/", "", "n=\"/x/notes\"\r\n");
    // A root prefix would match every absolute path, so the notes path stays as it was.
    DiscoverPaths(files, options, state);
    EXPECT_EQ(ConfigLines()[6], "n=\"/x/notes\"");
}

TEST_F(PathDiscoveryTest, FindsTheModuleSourceOnAMountPoint) {
    // Each marker is a folder named vlr, in any case, holding bible/topics/index.dat or
    // bible/topics00/t00000 at varying depths under the mount roots. The found path keeps the case
    // it has on disk and ends in a slash, and other.dat is not a marker.
    struct Case {
        const char* marker;  // below the mount roots
        const char* cdPath;  // expected, below the temporary directory
    } cases[] = {
        {"media/cdrom/vlr/bible/topics/index.dat", "media/cdrom/vlr/"},
        {"media/CDROM/VLR/Bible/Topics/Index.Dat", "media/CDROM/VLR/"},
        {"run/media/anna/BIBLE_CD/vlr/bible/topics00/t00000", "run/media/anna/BIBLE_CD/vlr/"},
        {"mnt/vlr/BIBLE/TOPICS00/T00000", "mnt/vlr/"},
        {"mnt/iso/vlr/bible/topics/other.dat", ""},
    };
    for (const auto& c : cases) {
        // A fresh directory for each case keeps earlier markers from being found, and the state is
        // reset so that each search starts empty.
        TempDir t;
        options.mountRoots = {t.File("media"), t.File("run/media"), t.File("mnt")};
        t.Write(c.marker, "");
        state = StartupState{};
        DiscoverPaths(files, options, state);
        SearchModuleSource(files, options, state);
        // An empty expected path stays empty instead of naming the temporary directory.
        std::string expected = *c.cdPath ? t.File(c.cdPath) : "";
        EXPECT_EQ(state.cdPath, expected) << c.marker;
        EXPECT_FALSE(state.cdCheckFlag);
    }
}

TEST_F(PathDiscoveryTest, ExplicitSourceFolder) {
    tmp.Write("src/VLR/bible/topics00/t00000", "");
    // Only src/VLR holds both a marker and _FileChk.Bat, and only its cases expect cdCheckFlag.
    tmp.Write("src/VLR/_FileChk.Bat", "");
    tmp.Write("plain/biblekjv/text.dat", "");
    tmp.Write("media/cd/vlr/bible/topics/index.dat", "");  // not looked at
    struct Case {
        std::string option, cdPath;
    } cases[] = {
        {tmp.File("src/VLR"), tmp.File("src/VLR/")},
        {tmp.File("src/vlr/"), tmp.File("src/VLR/")},
        {tmp.File("src"), tmp.File("src/VLR/")},
        {tmp.File("plain"), tmp.File("plain/")},  // taken as given
        {tmp.File("missing"), ""},
    };
    // The option is matched case-insensitively, and a parent holding VLR leads to it. A folder
    // without markers is taken as given, and a missing one gives no path even though a mount root
    // holds a marker.
    for (const auto& c : cases) {
        options.cdOption = c.option;
        state = StartupState{};
        DiscoverPaths(files, options, state);
        SearchModuleSource(files, options, state);
        EXPECT_EQ(state.cdPath, c.cdPath) << c.option;
        EXPECT_EQ(state.cdCheckFlag, c.cdPath == tmp.File("src/VLR/")) << c.option;
    }
}

TEST_F(PathDiscoveryTest, RecordedSourceFirstAndRecordedWhenFound) {
    tmp.Write("old/vlr/bible/topics/index.dat", "");
    tmp.Write("media/cd/vlr/bible/topics/index.dat", "");
    // The recorded folder still holds modules: it is kept.
    WriteConfig(hd, tmp.File("old/vlr/"));
    // The recorded CDPATH still has a marker, so it wins over the mount point.
    FileLayerStart(files, options, state);
    EXPECT_EQ(state.cdPath, tmp.File("old/vlr/"));

    // The recorded folder is gone: the mount point is found and recorded.
    WriteConfig(hd, tmp.File("gone/vlr/"));
    FileLayerStart(files, options, state);
    EXPECT_EQ(state.cdPath, tmp.File("media/cd/vlr/"));
    // The found folder is written back into the CDPATH line.
    EXPECT_EQ(ConfigLines()[2], "; CDPATH " + tmp.File("media/cd/vlr/"));
}

TEST_F(PathDiscoveryTest, NothingFoundLeavesTheConfigurationAlone) {
    // The recorded folder does not exist, and no mount root holds a marker.
    WriteConfig(hd, "/media/gone/vlr/");
    FileLayerStart(files, options, state);
    EXPECT_EQ(state.cdPath, "");
    EXPECT_EQ(ConfigLines()[2], "; CDPATH /media/gone/vlr/");
}

TEST_F(PathDiscoveryTest, UninstallWithoutRecordedSourceSkipsTheSearch) {
    tmp.Write("media/cd/vlr/bible/topics/index.dat", "");
    // The '$' parameter sets uninstall mode; with no configuration there is no recorded source, so
    // the mount marker is not searched for.
    options.parameters = {"$"};
    FileLayerStart(files, options, state);
    EXPECT_TRUE(state.uninstallMode);
    EXPECT_EQ(state.cdPath, "");
}

TEST_F(PathDiscoveryTest, GarbageConfigurationNeverCrashes) {
    std::string garbage;
    // Besides this byte pattern, the inputs are an overlong HDPATH, a file cut off inside a line,
    // and a CDPATH of 600 slashes.
    for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 131) % 256);
    for (const std::string& text :
         {garbage, "; HDPATH " + std::string(2000, 'p'), std::string("; HDPATH /old/\r\n; VLR"),
          std::string("; CDPATH ") + std::string(600, '/')}) {
        tmp.Write("data/Davuv.Ira", text);
        state = StartupState{};
        FileLayerStart(files, options, state);
        // Whatever the file holds, the data directory stays hd and the source path never exceeds
        // kPathCapacity.
        EXPECT_EQ(state.hdPath, hd);
        EXPECT_LE(state.cdPath.size(), kPathCapacity);
    }
}

}  // namespace
}  // namespace velmora
