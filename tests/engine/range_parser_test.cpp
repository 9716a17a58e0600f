/*
 * Checks how ParseRange turns typed text into a pair of numbers and a failing step. The engine
 * gets the standard header, a New Testament header, or a version registered from a directory. In
 * verse modes each end is compared with ReferenceToVerse of a written reference, so the two
 * routines must agree on every verse. A failed parse is expected to leave from at 65535 and to at
 * 65534, and a successful one leaves the engine's current reference on the end part. The number
 * modes need no header; they check values, a kind split off from a leading digit, and clamping.
 */
#include "engine/range_parser.h"

#include <gtest/gtest.h>

#include "engine/verse_reference.h"
#include "tests/support/header_fixture.h"
#include "tests/support/raw_version_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::InstallHeader;
using testing::StandardHeader;
using testing::TestPlatform;

// Installs the standard header before each test. Verse gives the expected number for a reference,
// so expectations are written as text rather than as raw verse numbers.
class VerseRangeTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallHeader(engine, StandardHeader()); }
    int Verse(const char* reference) { return ReferenceToVerse(engine, reference); }
    TestPlatform tp;
    Engine engine{tp.platform};
};

// Each case must parse to the same range in modes 4, 5 and 6. A bare book spans its first to last
// verse and a bare chapter its whole chapter. After a one-chapter book a number is a verse, so
// "jude 5" is Jude 1:5. An end with no book takes the start's book, and after a chapter and verse
// it also takes the start's chapter: "gen 3:4-6" ends at Genesis 3:6, while "gen 3-5" ends at
// 5:32.
TEST_F(VerseRangeTest, RangesOfBooksChaptersAndVerses) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
    } cases[] = {
        {"gen", "gen 1:1", "gen 50:26"},
        {"gen 3", "gen 3:1", "gen 3:24"},
        {"gen 3-5", "gen 3:1", "gen 5:32"},
        {"gen 3:4-6:2", "gen 3:4", "gen 6:2"},
        {"gen 3:4-6", "gen 3:4", "gen 3:6"},
        {"gen 3:16", "gen 3:16", "gen 3:16"},
        {"  gen 3.16  ", "gen 3:16", "gen 3:16"},
        {"gen 3 16", "gen 3:16", "gen 3:16"},
        {"gen 1:1-exo 2", "gen 1:1", "exo 2:25"},
        {"gen 50-exo", "gen 50:1", "exo 40:38"},
        {"gen 49:33 - exo 1:2", "gen 49:33", "exo 1:2"},
        {"mal 4", "mal 4:1", "mal 4:6"},
        {"mal 3-mal 4", "mal 3:1", "mal 4:6"},
        {"rev", "rev 1:1", "rev 22:21"},
        {"rev 22", "rev 22:1", "rev 22:21"},
        {"jude", "jude 1:1", "jude 1:25"},
        {"jude 5", "jude 1:5", "jude 1:5"},
        {"jude 1:5", "jude 1:5", "jude 1:5"},
        {"jude 3-5", "jude 1:3", "jude 1:5"},
        {"jude 1", "jude 1:1", "jude 1:1"},
        {"jn 3:16", "john 3:16", "john 3:16"},
        {"jno 3:16-18", "john 3:16", "john 3:18"},
        {"1ki 3:4-1ki 3:6", "1ki 3:4", "1ki 3:6"},
        {"2sa 1-2Sa 2", "2sa 1:1", "2sa 2:32"},
        {"ps 119", "ps 119:1", "ps 119:176"},
        {"obadiah", "obad 1:1", "obad 1:21"},
        // Book names in words, as the program prints them.
        {"1 ki 3:4", "1ki 3:4", "1ki 3:4"},
        {"1 Corinthians 13", "1co 13:1", "1co 13:13"},
        {"1 cor 13:4-7", "1co 13:4", "1co 13:7"},
        {"2 Kings 2", "2ki 2:1", "2ki 2:25"},
        {"Song of Solomon 2:1", "song 2:1", "song 2:1"},
        {"1 john 3:16-2 john 3", "1jo 3:16", "2jo 1:3"},
    };
    for (int mode : {4, 5, 6}) {
        for (const Case& c : cases) {
            RangeResult r = ParseRange(engine, c.text, mode);
            // ASSERT stops at the first failing case and prints the step at which the parse gave
            // up.
            ASSERT_TRUE(r.ok()) << c.text << " failed at step " << r.step;
            EXPECT_EQ(r.from, Verse(c.from)) << c.text;
            EXPECT_EQ(r.to, Verse(c.to)) << c.text;
            // from must be positive, so a reference that ReferenceToVerse rejects with 0 cannot
            // pass by matching a zero result.
            EXPECT_GT(r.from, 0) << c.from;
        }
    }
}

// Each bad text is tied to the step that rejects it. A leading or trailing dash fails on the side
// left empty. An end past its chapter, such as gen 3:4-3:40, fails as a bad end and is not cut
// back.
TEST_F(VerseRangeTest, FailingSteps) {
    struct Case {
        const char* text;
        int step;
    } cases[] = {
        {"", kRangeBadFrom},           {"xyz 1:1", kRangeBadFrom},
        {"jude 2:1", kRangeBadFrom},   {"gen 1:32", kRangeBadFrom},
        {"gen 51", kRangeBadFrom},     {"-gen 3", kRangeBadFrom},
        {"gen 1:1-xyz", kRangeBadTo},  {"gen 1:1-gen 51", kRangeBadTo},
        {"gen 1:1-", kRangeBadTo},     {"gen 3:4-3:40", kRangeBadTo},
        {"gen 3:4-60", kRangeBadTo},   {"gen 3:4-3:2", kRangeReversed},
        {"gen 3:4-2", kRangeReversed}, {"exo-gen", kRangeReversed},
        {"gen 5-3", kRangeReversed},
    };
    for (const Case& c : cases) {
        RangeResult r = ParseRange(engine, c.text, kRangeVerses);
        EXPECT_EQ(r.step, c.step) << c.text;
        // On every failure from is left above to, so the pair cannot be read as a range.
        EXPECT_EQ(r.from, 65535) << c.text;
        EXPECT_EQ(r.to, 65534) << c.text;
    }
}

TEST_F(VerseRangeTest, PartsAreCutTo32Characters) {
    // The end part is exo, 40 blanks and 2, which is 44 characters. Cut to 32 it keeps exo and 29
    // blanks, so the 2 is lost and the end reads as all of Exodus, ending at 40:38.
    std::string text = "gen 1:1-exo" + std::string(40, ' ') + "2";
    RangeResult r = ParseRange(engine, text, kRangeVerses);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.to, Verse("exo 40:38"));  // the chapter fell beyond the cut
}

// The end part, Exodus 2, stays as the current reference, seen as book 1 and chapter 2.
TEST_F(VerseRangeTest, CurrentReferenceIsLeftOnTheEndPart) {
    ASSERT_TRUE(ParseRange(engine, "gen 1:1-exo 2", kRangeVerses).ok());
    EXPECT_EQ(engine.reference().book, 1);
    EXPECT_EQ(engine.reference().chapter, 2);
}

// This header numbers its own verses from 1, so Matthew spans 1 to 1071 and Revelation ends at
// 7957. Genesis, which it lacks, fails at the start step.
TEST(VerseRangeNewTestamentTest, BooksOutsideTheVersionFail) {
    TestPlatform tp;
    Engine engine(tp.platform);
    InstallHeader(engine, BuildHeader(testing::NewTestamentHeaderSpec()));
    EXPECT_EQ(ParseRange(engine, "gen 1:1", kRangeVerses).step, kRangeBadFrom);
    RangeResult r = ParseRange(engine, "matthew", kRangeVerses);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.from, 1);
    EXPECT_EQ(r.to, 1071);
    r = ParseRange(engine, "revelation", kRangeVerses);
    EXPECT_EQ(r.to, 7957);
}

// Opens a version through the registry instead of installing a header. UseVersion must succeed
// before the parse, and VerseToReference with kNameFull turns the end back into the full book
// name.
TEST(VerseRangeOpenedVersionTest, WorksOnAVersionOpenedFromItsDirectory) {
    TestPlatform tp;
    testing::TempDir tmp;
    testing::RawVersionFiles files;
    files.header = StandardHeader();
    // An index record for every verse (all of them empty).
    files.textndx = std::string("\x01\x23", 2) + std::string((31102 + 31) / 32 * 35 + 33, '\0');
    std::string dir = files.WriteTo(tmp.File("kjv"));
    Engine engine(tp.platform);
    int n = engine.registry().Register(dir);
    ASSERT_EQ(engine.UseVersion(n), kUseOk);
    RangeResult r = ParseRange(engine, "jn 3:16-18", kRangeVerses);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.from, 26137);
    EXPECT_EQ(r.to, 26139);
    EXPECT_EQ(VerseToReference(engine, r.to, kNameFull), "John 3:18");
}

// In these cases kRangeNumbers splits a six-digit number with a leading 1 or 2 into a kind and a
// remainder. For example, 100005 gives kind 0 and 5, and 250000 gives kind 1 and 50000, while
// 300000 stays whole with kind -1. kRangeShort accepts a leading digit up to 4 (kind 3 for 400005)
// and rejects a remainder above 32767. kRangeClamped cuts values to 1999, and kRangeStrongs
// negates a number written with a leading zero.
TEST(NumberRangeTest, NumbersKindsAndLimits) {
    TestPlatform tp;
    Engine engine(tp.platform);
    struct Case {
        const char* text;
        int mode;
        int step;
        int from, to;
        int fromKind, toKind;
    } cases[] = {
        {"12-20", kRangeNumbers, 0, 12, 20, -1, -1},
        {" 12 ", kRangeNumbers, 0, 12, 12, -1, -1},
        {"12 - 20", kRangeNumbers, 0, 12, 20, -1, -1},
        {"0", kRangeNumbers, 0, 0, 0, -1, -1},
        {"abc", kRangeNumbers, kRangeNotNumber, 65535, 65534, -1, -1},
        {"12-", kRangeNumbers, kRangeNotNumber, 65535, 65534, -1, -1},
        {"-5", kRangeNumbers, kRangeNotNumber, 65535, 65534, -1, -1},
        {"", kRangeNumbers, kRangeNotNumber, 65535, 65534, -1, -1},
        {"1 2", kRangeNumbers, kRangeNotNumber, 65535, 65534, -1, -1},
        {"20-12", kRangeNumbers, kRangeReversed, 65535, 65534, -1, -1},
        {"100005-100010", kRangeNumbers, 0, 5, 10, 0, 0},
        {"250000", kRangeNumbers, 0, 50000, 50000, 1, 1},
        {"99999-100001", kRangeNumbers, 0, 99999, 1, -1, 0},
        {"300000", kRangeNumbers, 0, 300000, 300000, -1, -1},
        {"400005", kRangeShort, 0, 5, 5, 3, 3},
        {"32767", kRangeShort, 0, 32767, 32767, -1, -1},
        {"32768", kRangeShort, kRangeOutOfRange, 65535, 65534, -1, -1},
        {"132768", kRangeShort, kRangeOutOfRange, 65535, 65534, -1, -1},
        {"500000", kRangeShort, kRangeOutOfRange, 65535, 65534, -1, -1},
        {"1500-2500", kRangeClamped, 0, 1500, 1999, -1, -1},
        {"3000", kRangeClamped, 0, 1999, 1999, -1, -1},
        {"430", kRangeStrongs, 0, 430, 430, -1, -1},
        {"0430", kRangeStrongs, 0, -430, -430, -1, -1},
        {"0430", kRangeNumbers, 0, 430, 430, -1, -1},
    };
    for (const Case& c : cases) {
        RangeResult r = ParseRange(engine, c.text, c.mode);
        EXPECT_EQ(r.step, c.step) << c.text << " mode " << c.mode;
        EXPECT_EQ(r.from, c.from) << c.text << " mode " << c.mode;
        EXPECT_EQ(r.to, c.to) << c.text << " mode " << c.mode;
        // Kinds are compared only on success; the failing rows list -1 but the loop never checks
        // them.
        if (r.ok()) {
            EXPECT_EQ(r.fromKind, c.fromKind) << c.text;
            EXPECT_EQ(r.toKind, c.toKind) << c.text;
        }
    }
    // zeroPrefixed records the leading zero that kRangeStrongs turns into a negative number.
    EXPECT_TRUE(ParseRange(engine, "0430", kRangeStrongs).zeroPrefixed);
    EXPECT_FALSE(ParseRange(engine, "430", kRangeStrongs).zeroPrefixed);
}

}  // namespace
}  // namespace velmora
