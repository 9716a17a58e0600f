#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>

#include "platform/file_system.h"
#include "platform/folder_names.h"
#include "platform/path_util.h"
#include "platform/text_encoding.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::TempDir;

TEST(CaseInsensitivePaths, ExistingComponentsResolveWhateverTheirCase) {
    TempDir tmp;
    tmp.Write("Bible/KJV/fonts.map", "x");
    auto fs = MakePosixFileSystem();
    EXPECT_EQ(fs->Resolve(tmp.File("BIBLE/kjv/Fonts.Map")), tmp.File("Bible/KJV/fonts.map"));
    EXPECT_EQ(fs->FileSize(tmp.File("bible/Kjv/FONTS.MAP")), 1);
    EXPECT_TRUE(fs->Open(tmp.File("bible/kjv/Fonts.Map"), OpenMode::Read) != nullptr);
    struct Case {
        const char* given;
        const char* resolved;
    } cases[] = {
        {"Bible/KJV/FONTS.MAP", "Bible/KJV/fonts.map"},  // only the last name differs
        {"Bible/KJV/fonts.map", "Bible/KJV/fonts.map"},  // as it stands
        {"Bible/KJV/missing.dat", "Bible/KJV/missing.dat"},
        {"bible/kjv/missing.dat", "Bible/KJV/missing.dat"},
        {"Bible/NIV/fonts.map", "Bible/NIV/fonts.map"},  // a folder that is not there
        {"BIBLE/niv/Fonts.Map", "Bible/niv/Fonts.Map"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fs->Resolve(tmp.File(c.given)), tmp.File(c.resolved)) << c.given;
    }
}

// Sets a folder's modification time to t (seconds since 1970).
void SetFolderTime(const std::string& dir, int64_t t) {
    struct timespec times[2];
    times[0].tv_sec = t;
    times[0].tv_nsec = 0;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.c_str(), times, 0), 0);
}

TEST(CaseInsensitivePaths, AKeptFolderListingFollowsChangesToTheFolder) {
    TempDir tmp;
    tmp.Write("KJV/text.dat", "x");
    const std::string dir = tmp.File("KJV");
    const int64_t now = std::time(nullptr);
    FolderNames names;

    // A settled folder is read once and kept; a name added later is found,
    // the folder's time having moved on.
    SetFolderTime(dir, now - 3600);
    EXPECT_EQ(names.Find(dir, "TEXT.DAT", now), "text.dat");
    EXPECT_EQ(names.Find(dir, "Fonts.Map", now), "");
    tmp.Write("KJV/FONTS.MAP", "");
    EXPECT_EQ(names.Find(dir, "Fonts.Map", now), "FONTS.MAP");

    // A folder changed a moment ago may change again without its time
    // moving on: a name not kept is looked for again, a kept one that has
    // gone is not answered, and one spelt otherwise now is found so.
    SetFolderTime(dir, now);
    EXPECT_EQ(names.Find(dir, "textopt.dat", now), "");
    tmp.Write("KJV/TextOpt.dat", "");
    SetFolderTime(dir, now);
    EXPECT_EQ(names.Find(dir, "textopt.dat", now), "TextOpt.dat");
    std::rename((dir + "/TextOpt.dat").c_str(), (dir + "/TEXTOPT.DAT").c_str());
    SetFolderTime(dir, now);
    EXPECT_EQ(names.Find(dir, "textopt.dat", now), "TEXTOPT.DAT");
    std::remove((dir + "/TEXTOPT.DAT").c_str());
    SetFolderTime(dir, now);
    EXPECT_EQ(names.Find(dir, "textopt.dat", now), "");

    // Another folder, or none, is never answered from the kept one.
    tmp.Write("WEB/version.dat", "");
    EXPECT_EQ(names.Find(tmp.File("WEB"), "text.dat", now), "");
    EXPECT_EQ(names.Find(tmp.File("NIV"), "text.dat", now), "");
    EXPECT_EQ(names.Find(tmp.File("KJV/text.dat"), "x", now), "");
}

TEST(CaseInsensitivePaths, ThisProgramsOwnChangesAreSeenAtOnce) {
    // A folder just changed, looked up in other spellings after each change
    // the file system makes itself, and after one made outside it.
    TempDir tmp;
    tmp.Write("Data/Davuv.Ira", "x");
    auto fs = MakePosixFileSystem();
    const std::string dir = tmp.File("Data");
    auto spelt = [&](const std::string& name) {
        return std::string(BaseName(fs->Resolve(JoinPath(dir, name))));
    };
    EXPECT_EQ(spelt("DAVUV.IRA"), "Davuv.Ira");
    EXPECT_EQ(spelt("desktop.000"), "desktop.000");  // not there: kept as asked

    auto f = fs->Open(JoinPath(dir, "DeskTop.000.$$$"), OpenMode::Write);
    ASSERT_TRUE(f);
    f->Close();
    EXPECT_EQ(spelt("desktop.000.$$$"), "DeskTop.000.$$$");
    ASSERT_TRUE(fs->Rename(JoinPath(dir, "DeskTop.000.$$$"), JoinPath(dir, "DeskTop.000")));
    EXPECT_EQ(spelt("desktop.000"), "DeskTop.000");
    EXPECT_FALSE(fs->Exists(JoinPath(dir, "desktop.000.$$$")));
    ASSERT_TRUE(fs->CreateDirectory(JoinPath(dir, "Notes00")));
    EXPECT_TRUE(fs->IsDirectory(JoinPath(dir, "NOTES00")));
    ASSERT_TRUE(fs->RemoveDirectory(JoinPath(dir, "notes00")));
    EXPECT_FALSE(fs->Exists(JoinPath(dir, "Notes00")));
    ASSERT_TRUE(fs->Remove(JoinPath(dir, "DESKTOP.000")));
    EXPECT_FALSE(fs->Exists(JoinPath(dir, "DeskTop.000")));

    // A change from outside moves the folder's time on.
    tmp.Write("Data/MESSAGES.ENG", "");
    SetFolderTime(dir, std::time(nullptr) - 60);
    EXPECT_EQ(spelt("messages.eng"), "MESSAGES.ENG");
}

TEST(Listing, EachEntryIsToldAsWhatItIs) {
    TempDir tmp;
    tmp.Write("file.dat", "12345");
    tmp.Write("folder/inner.dat", "");
    ASSERT_EQ(symlink(tmp.File("folder").c_str(), tmp.File("to_folder").c_str()), 0);
    ASSERT_EQ(symlink(tmp.File("file.dat").c_str(), tmp.File("to_file").c_str()), 0);
    ASSERT_EQ(symlink(tmp.File("nothing").c_str(), tmp.File("dangling").c_str()), 0);
    ASSERT_EQ(mkfifo(tmp.File("fifo").c_str(), 0600), 0);
    struct Expected {
        EntryKind kind;
        bool isDirectory;
        int64_t size;
    };
    const std::map<std::string, Expected> expected = {
        {"file.dat", {EntryKind::Regular, false, 5}},
        {"folder", {EntryKind::Directory, true, 0}},
        {"to_folder", {EntryKind::Link, true, 0}},
        {"to_file", {EntryKind::Link, false, 5}},
        {"dangling", {EntryKind::Link, false, 0}},
        {"fifo", {EntryKind::Special, false, 0}},
    };
    auto fs = MakePosixFileSystem();
    bool ok = false;
    const auto entries = fs->List(tmp.path(), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(entries.size(), expected.size());
    for (const DirEntry& e : entries) {
        SCOPED_TRACE(e.name);
        const Expected& x = expected.at(e.name);
        EXPECT_EQ(e.kind, x.kind);
        EXPECT_EQ(e.isDirectory, x.isDirectory);
        EXPECT_EQ(e.size, x.size);
    }
}

TEST(CaseInsensitivePaths, NewFilesKeepTheNameAsGiven) {
    TempDir tmp;
    tmp.Write("Notes/a.txt", "");
    auto fs = MakePosixFileSystem();
    // The existing folder is found whatever the case; the new name is kept.
    auto f = fs->Open(tmp.File("NOTES/NewFile.Dat"), OpenMode::Write);
    ASSERT_TRUE(f);
    f->Close();
    bool ok = false;
    auto entries = fs->List(tmp.File("Notes"), &ok);
    ASSERT_TRUE(ok);
    bool found = false;
    for (auto& e : entries) found |= e.name == "NewFile.Dat";
    EXPECT_TRUE(found);
}

TEST(FileOpening, APipeIsRefusedForReadingAtOnce) {
    // A named pipe (on a module source, say) would keep a reader waiting for
    // a writer that never comes; it is no file to read.
    TempDir tmp;
    const std::string pipe = tmp.File("pipe.dat");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    tmp.Write("plain.dat", "text");
    auto fs = MakePosixFileSystem();
    int error = 0;
    EXPECT_EQ(fs->Open(pipe, OpenMode::Read, &error), nullptr);
    EXPECT_EQ(error, ENXIO);
    auto plain = fs->Open(tmp.File("plain.dat"), OpenMode::Read, &error);
    ASSERT_TRUE(plain);
    char buffer[8] = {};
    EXPECT_EQ(plain->Read(buffer, 8), 4);
    EXPECT_EQ(std::string(buffer, 4), "text");
}

TEST(FileOpening, OnlyARegularFileIsOpenedForReading) {
    // A device has no end (/dev/zero) or none to read (/dev/null): no file
    // to read either, even behind a link; a link to a file reads the file.
    TempDir tmp;
    tmp.Write("plain.dat", "text");
    std::filesystem::create_symlink("/dev/zero", tmp.File("zero"));
    std::filesystem::create_symlink(tmp.File("plain.dat"), tmp.File("link.dat"));
    auto fs = MakePosixFileSystem();
    for (const std::string& device : {std::string("/dev/zero"), std::string("/dev/null"),
                                      tmp.File("zero")}) {
        int error = 0;
        EXPECT_EQ(fs->Open(device, OpenMode::Read, &error), nullptr) << device;
        EXPECT_EQ(error, ENXIO) << device;
    }
    EXPECT_TRUE(fs->Open(tmp.File("link.dat"), OpenMode::Read));
    // Writing to a device stays possible (the printer's port, say).
    EXPECT_TRUE(fs->Open("/dev/null", OpenMode::Write));
}

TEST(FileOpening, ALinkIsWrittenThroughAndAccessIsCopied) {
    TempDir tmp;
    tmp.Write("real/target.txt", "old");
    std::filesystem::create_symlink("real/target.txt", tmp.File("link.txt"));
    std::filesystem::create_symlink(tmp.File("link.txt"), tmp.File("link2.txt"));
    auto fs = MakePosixFileSystem();
    EXPECT_EQ(fs->FinalPath(tmp.File("link2.txt")), tmp.File("real/target.txt"));
    EXPECT_EQ(fs->FinalPath(tmp.File("real/target.txt")), tmp.File("real/target.txt"));
    EXPECT_EQ(fs->FinalPath(tmp.File("missing")), tmp.File("missing"));
    tmp.Write("other.txt", "x");
    ::chmod(tmp.File("real/target.txt").c_str(), 0600);
    ASSERT_TRUE(fs->CopyAccess(tmp.File("real/target.txt"), tmp.File("other.txt")));
    struct stat st;
    ASSERT_EQ(::stat(tmp.File("other.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST(FileOpening, ALockIsHeldByOneHolderAtATime) {
    TempDir tmp;
    auto fs = MakePosixFileSystem();
    auto first = fs->Lock(tmp.File("set.lock"), 0);
    ASSERT_TRUE(first);
    int error = 0;
    EXPECT_FALSE(fs->Lock(tmp.File("set.lock"), 20, &error));
    EXPECT_EQ(error, EWOULDBLOCK);
    first.reset();
    EXPECT_TRUE(fs->Lock(tmp.File("set.lock"), 0));
}

TEST(PathUtil, JoinAndSplit) {
    EXPECT_EQ(JoinPath("/a/", "/b"), "/a/b");
    EXPECT_EQ(JoinPath("", "b"), "b");
    EXPECT_EQ(BaseName("/x/y.dat"), "y.dat");
    EXPECT_EQ(DirName("/x/y.dat"), "/x");
    EXPECT_EQ(DirName("/y"), "/");
    EXPECT_EQ(WithTrailingSlash("/x"), "/x/");
    EXPECT_TRUE(EqualsNoCase("Fonts.Map", "FONTS.map"));
}

TEST(TextEncoding, Cp1252RoundTripsThroughUtf8) {
    std::string all;
    for (int c = 1; c < 256; ++c) {
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) continue;
        all.push_back(static_cast<char>(c));
    }
    bool valid = false;
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all), &valid), all);
    EXPECT_TRUE(valid);
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
    Utf8ToCp1252("\xC3", &valid);
    EXPECT_FALSE(valid);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(TextEncoding, Cp437RoundTripsThroughUtf8) {
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    bool valid = false;
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all), &valid), all);
    EXPECT_TRUE(valid);
    EXPECT_EQ(Utf8ToCp437("G\xC3\xA9nesis Espa\xC3\xB1" "a"), "G\x82nesis Espa\xA4" "a");
    EXPECT_EQ(Utf8ToCp437("\xE2\x80\x9C", &valid), "?");  // no curly quotes in 437
    EXPECT_FALSE(valid);
}

}  // namespace
}  // namespace velmora
