// Verses passed between versions that number them differently: a version
// with a 3 John 1:15 and a Revelation 12:18 of its own (as the World English
// Bible's export has) beside one in the standard numbering.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/verse_alignment.h"
#include "engine/verse_reference.h"
#include "tests/support/standard_bible_fixture.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

// Book indices count from zero, since StandardVerseAt of book 0, chapter 1, verse 1 gives verse 1.
constexpr int kThirdJohn = 63;
constexpr int kRevelation = 65;

class VerseAlignmentTest : public ::testing::Test {
  protected:
    // Both versions are built once for the whole suite into one temporary directory. The second
    // adds 3 John 1:15 and Revelation 12:18, so it holds two more verses. The fixtures sit behind
    // static pointers because the suite hooks are static, and each helper below opens its own
    // Engine on a built directory.
    static void SetUpTestSuite() {
        tmp_ = new TempDir;
        tp_ = new TestPlatform;
        standard_ = testing::BuildStandardBible(tp_->platform, tmp_->File("std"), "STD");
        other_ = testing::BuildStandardBible(tp_->platform, tmp_->File("other"), "OTHER",
                                             {{kThirdJohn, 1, 15}, {kRevelation, 12, 18}});
    }
    static void TearDownTestSuite() {
        delete tp_;
        delete tmp_;
    }
    // The header of a built version.
    static VersionHeader HeaderOf(const std::string& dir) {
        Engine engine(tp_->platform);
        EXPECT_GE(testing::UseBuiltVersion(engine, dir), 0);
        return engine.header();
    }
    static int VerseOf(const std::string& dir, const std::string& reference) {
        Engine engine(tp_->platform);
        EXPECT_GE(testing::UseBuiltVersion(engine, dir), 0);
        return ReferenceToVerse(engine, reference);
    }
    static std::string TextOf(const std::string& dir, int verse) {
        Engine engine(tp_->platform);
        EXPECT_GE(testing::UseBuiltVersion(engine, dir), 0);
        return testing::DecodedLine(engine, verse);
    }
    static inline TempDir* tmp_ = nullptr;
    static inline TestPlatform* tp_ = nullptr;
    static inline std::string standard_, other_;
};

// The table maps an address to a verse number and back. Malachi 4:6 is the verse just before
// kStandardNtStart, 3 John 1:14 the verse just before book 64 begins, and Revelation 22:21 the
// last, kStandardVerses. An address outside the table gives 0, and a number past the end gives an
// invalid address.
TEST_F(VerseAlignmentTest, TheStandardTableNumbersTheCanon) {
    struct Case {
        VerseAddress address;
        int verse;
    } cases[] = {{{0, 1, 1}, 1},
                 {{38, 4, 6}, kStandardNtStart - 1},  // Malachi 4:6
                 {{39, 1, 1}, kStandardNtStart},
                 {{kThirdJohn, 1, 14}, StandardVerseAt({64, 1, 1}) - 1},
                 {{kRevelation, 22, 21}, kStandardVerses}};
    for (const Case& c : cases) {
        EXPECT_EQ(StandardVerseAt(c.address), c.verse);
        EXPECT_EQ(StandardAddressOf(c.verse), c.address);
    }
    EXPECT_EQ(StandardVerseAt({kThirdJohn, 1, 15}), 0);
    EXPECT_EQ(StandardVerseAt({0, 51, 1}), 0);
    EXPECT_FALSE(StandardAddressOf(kStandardVerses + 1).valid());
}

// The verse counts show the two added verses, and StandardNumbered tells the two headers apart.
TEST_F(VerseAlignmentTest, AVersionThatNumbersOtherwiseIsToldFromAStandardOne) {
    const VersionHeader standard = HeaderOf(standard_);
    const VersionHeader other = HeaderOf(other_);
    EXPECT_EQ(standard.verseCount(), kStandardVerses);
    EXPECT_EQ(other.verseCount(), kStandardVerses + 2);
    EXPECT_TRUE(StandardNumbered(standard));
    EXPECT_FALSE(StandardNumbered(other));
}

// Aligning is checked in both directions and against the free functions. The aligned verse must
// also decode to the same text, so a wrong offset after an added verse shows up as a text
// mismatch. References after each added verse, such as Jude 1:1 and Re 13:1, carry the shift.
TEST_F(VerseAlignmentTest, VersesGoBetweenVersionsByReference) {
    const VerseAligner toStandard(HeaderOf(other_), HeaderOf(standard_));
    const VerseAligner toOther(HeaderOf(standard_), HeaderOf(other_));
    EXPECT_FALSE(toStandard.identity());
    // Each reference, typed in either version, is the same verse after aligning.
    for (const char* reference : {"Gen 1:1", "3Jo 1:14", "Jude 1:1", "Jude 1:25", "Re 1:1",
                                  "Re 12:17", "Re 13:1", "Re 22:21"}) {
        SCOPED_TRACE(reference);
        const int inOther = VerseOf(other_, reference);
        const int inStandard = VerseOf(standard_, reference);
        ASSERT_GT(inOther, 0);
        EXPECT_EQ(toStandard.Align(inOther), inStandard);
        EXPECT_EQ(toOther.Align(inStandard), inOther);
        EXPECT_EQ(ToStandardVerse(HeaderOf(other_), inOther), inStandard);
        EXPECT_EQ(FromStandardVerse(HeaderOf(other_), inStandard), inOther);
        EXPECT_EQ(TextOf(standard_, toStandard.Align(inOther)), TextOf(other_, inOther));
    }
    // The verse the standard lacks goes to the verse before it.
    EXPECT_EQ(toStandard.Align(VerseOf(other_, "3Jo 1:15")), VerseOf(standard_, "3Jo 1:14"));
    EXPECT_EQ(toStandard.Align(VerseOf(other_, "Re 12:18")), VerseOf(standard_, "Re 12:17"));
}

// StandardBookOfName accepts abbreviations such as Re, 1jo and jn, and gives -1 for an unknown
// name. StandardReferenceText writes the abbreviated form.
TEST_F(VerseAlignmentTest, KeyLineReferencesNameStandardBooks) {
    EXPECT_EQ(StandardBookOfName("Re"), kRevelation);
    EXPECT_EQ(StandardBookOfName("1jo"), 61);
    EXPECT_EQ(StandardBookOfName("jn"), 42);
    EXPECT_EQ(StandardBookOfName("Xyz"), -1);
    EXPECT_EQ(StandardReferenceText(kStandardVerses), "Re 22:21");
}

}  // namespace
}  // namespace velmora
