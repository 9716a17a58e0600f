/*
 * VerseMarks keeps one bit per verse for verses 1 to 31102 and reads and writes them as a
 * 3888-byte file, since 31102 bits fill 3887 bytes plus six bits of a last one. Verse v sits in
 * byte (v − 1) / 8, at the bit 0x80 shifted right by (v − 1) % 8. Load, Save, Set and Marked all
 * go through the platform file system, which the tests can make fail.
 */
#include "engine/verse_marks.h"

#include <gtest/gtest.h>

#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

// Verse 1 is 0x80 and verse 8 is 0x01 of byte 0, and verse 10 is 0x40 of byte 1. Verse 31101 gives
// byte 31100 / 8 = 3887 at bit 0x08, and verse 31102 is bit 0x04. The low two bits of that byte
// belong to no verse and are set here only to show they are ignored.
TEST(VerseMarksTest, BitsRunMostSignificantFirst) {
    TestPlatform tp;
    TempDir dir;
    std::string bytes(3888, '\0');
    bytes[0] = '\x81';     // verses 1 and 8
    bytes[1] = '\x40';     // verse 10
    bytes[3887] = '\x0F';  // verses 31101 and 31102, and the two unused bits
    VerseMarks marks;
    ASSERT_TRUE(marks.Load(tp.fs, dir.Write("versemrk.dat", bytes)));
    EXPECT_TRUE(marks.loaded());
    for (int v = 1; v <= 31102; ++v) {
        const bool expected = v == 1 || v == 8 || v == 10 || v == 31101 || v == 31102;
        ASSERT_EQ(marks.Marked(v), expected) << v;
    }
    // Numbers outside 1..31102 always read as unmarked.
    EXPECT_FALSE(marks.Marked(0));
    EXPECT_FALSE(marks.Marked(31103));
    EXPECT_FALSE(marks.Marked(-5));
}

TEST(VerseMarksTest, WrittenBitmapReadsBack) {
    TestPlatform tp;
    TempDir dir;
    VerseMarks marks;
    // Verse 9 lands on bit 0x80 of byte 1, and verse 31102 on bit 0x04 of byte 3887. Clearing
    // verse 2 leaves only verse 1's 0x80 in byte 0.
    for (int v : {1, 2, 9, 1000, 23146, 31102}) marks.Set(v, true);
    marks.Set(2, false);
    marks.Set(31103, true);  // ignored
    ASSERT_TRUE(marks.Save(tp.fs, dir.File("versemrk.dat")));
    std::string bytes = dir.Read("versemrk.dat");
    ASSERT_EQ(bytes.size(), 3888u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0x80);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0x80);
    EXPECT_EQ(static_cast<uint8_t>(bytes[3887]), 0x04);

    VerseMarks back;
    // Load finds the file although the name's case differs from the one it was saved under.
    ASSERT_TRUE(back.Load(tp.fs, dir.File("VerseMrk.DAT")));
    for (int v = 1; v <= 31102; ++v) {
        ASSERT_EQ(back.Marked(v), v == 1 || v == 9 || v == 1000 || v == 23146 || v == 31102) << v;
    }
}

TEST(VerseMarksTest, MissingOrShortFileMarksNothing) {
    TestPlatform tp;
    TempDir dir;
    VerseMarks marks;
    marks.Set(5, true);
    // A failed Load drops the mark set just before, so Marked(5) is false.
    EXPECT_FALSE(marks.Load(tp.fs, dir.File("versemrk.dat")));
    EXPECT_FALSE(marks.loaded());
    EXPECT_FALSE(marks.Marked(5));
    EXPECT_FALSE(marks.Load(tp.fs, dir.Write("short.dat", std::string(3887, '\xff'))));
    EXPECT_FALSE(marks.Marked(1));
    // Longer files are read up to their 3888th byte.
    EXPECT_TRUE(marks.Load(tp.fs, dir.Write("long.dat", std::string(4000, '\xff'))));
    EXPECT_TRUE(marks.Marked(31102));
}

TEST(VerseMarksTest, FailedReadOrWriteIsReported) {
    TestPlatform tp;
    TempDir dir;
    std::string path = dir.Write("versemrk.dat", std::string(3888, '\x01'));
    // The first read on the fake file system fails, so Load reports false and leaves nothing
    // loaded.
    tp.fs.FailNth(testing::FsOp::Read, 1);
    VerseMarks marks;
    EXPECT_FALSE(marks.Load(tp.fs, path));
    EXPECT_FALSE(marks.loaded());
    tp.fs.FailNth(testing::FsOp::Write, 1);
    EXPECT_FALSE(marks.Save(tp.fs, path));
}

}  // namespace
}  // namespace velmora
