// Names a person types: a version in another language reads the English
// names beside its own, a chapter may be written against the book, and a
// reference that names no verse says what is wrong with it.

#include <gtest/gtest.h>

#include "engine/engine_interface.h"
#include "engine/range_parser.h"
#include "engine/verse_reference.h"
#include "tests/support/header_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::InstallHeader;
using testing::TestPlatform;

// The verse of a reference in the standard version with English names.
int StandardVerse(const char* reference) {
    TestPlatform tp;
    Engine engine(tp.platform);
    InstallHeader(engine, testing::StandardHeader());
    return ReferenceToVerse(engine, reference);
}

// The standard books under Spanish names (code page 437, as the version
// stores them), some of which begin like another book's English name.
testing::HeaderSpec SpanishSpec() {
    testing::HeaderSpec spec = testing::StandardHeaderSpec();
    auto rename = [&](int book, const char* name, const char* abbrev) {
        spec.books[static_cast<size_t>(book)].name = name;
        spec.books[static_cast<size_t>(book)].abbrev = abbrev;
    };
    rename(0, "G\x82nesis", "G\x82n");
    rename(6, "Jueces", "Jue");
    rename(10, "1 Reyes", "1Re");
    rename(18, "Salmos", "Sal");
    rename(21, "Cantares", "Cnt");
    rename(38,
           "Malaqu\xA1"
           "as",
           "Mal");
    rename(42, "Juan", "Jn");
    rename(43, "Hechos", "Hch");
    rename(57, "Hebreos", "Heb");
    rename(64, "Judas", "Jud");
    rename(65, "Apocalipsis", "Ap");
    spec.shortName = "RVTEST";
    return spec;
}

class SpanishNamesTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallHeader(engine, BuildHeader(SpanishSpec())); }
    TestPlatform tp;
    Engine engine{tp.platform};
};

TEST_F(SpanishNamesTest, OwnNamesFirstThenTheEnglishOnes) {
    struct Case {
        const char* text;
        const char* english;  // the same verse in the standard version
    } cases[] = {
        // The version's own names and abbreviations, and the standard ones.
        {"Juan 3:16", "John 3:16"},
        {"Jn 3:16", "John 3:16"},
        {"Re 22:21", "Revelation 22:21"},
        {"Apocalipsis 22:21", "Revelation 22:21"},
        {"G\x82nesis 1:1", "Genesis 1:1"},
        // The English names and abbreviations.
        {"John 3:16", "John 3:16"},
        {"Gen 1:1", "Genesis 1:1"},
        {"Genesis 1:1", "Genesis 1:1"},
        {"Revelation 22:21", "Revelation 22:21"},
        {"rev 22:21", "Revelation 22:21"},
        {"1 Kings 3:4", "1 Kings 3:4"},
        {"1kgs 3:4", "1 Kings 3:4"},
        {"Song of Solomon 1:1", "Song of Solomon 1:1"},
        {"Psalms 119:176", "Psalms 119:176"},
        {"Hebrews 1:1", "Hebrews 1:1"},
        {"Judges 2:1", "Judges 2:1"},
        // Where they collide, the version's own names win: "Jud" is its
        // Judas (Jude), not the standard Judges; "He" its Hechos (Acts), not
        // Hebrews.
        {"Jud 1:3", "Jude 1:3"},
        {"He 2:1", "Acts 2:1"},
        {"Xyzzy 1:1", "Xyzzy 1:1"},
    };
    for (const Case& c : cases) {
        const int verse = StandardVerse(c.english);
        EXPECT_EQ(ReferenceToVerse(engine, c.text), verse) << c.text;
        RangeResult r = ParseRange(engine, c.text, kRangeVerses);
        EXPECT_EQ(r.ok() ? r.from : 0, verse) << c.text;
    }
}

TEST(EnglishNamesTest, OnlyVersionsOfTheSixtySixBooksReadThem) {
    TestPlatform tp;
    Engine engine(tp.platform);
    testing::HeaderSpec spec = testing::NewTestamentHeaderSpec();
    spec.books[3].name = "Juan";  // John, in a version of the New Testament alone
    InstallHeader(engine, BuildHeader(spec));
    EXPECT_GT(ReferenceToVerse(engine, "Juan 3:16"), 0);
    EXPECT_EQ(ReferenceToVerse(engine, "John 3:16"), 0);
}

class StandardNamesTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallHeader(engine, testing::StandardHeader()); }
    TestPlatform tp;
    Engine engine{tp.platform};
    EngineInterface ops{engine};
};

TEST_F(StandardNamesTest, ChapterWrittenAgainstTheBook) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
    } cases[] = {
        {"Jn3:16", "john 3:16", "john 3:16"},
        {"jn3.16", "john 3:16", "john 3:16"},
        {"1jn3:16", "1 john 3:16", "1 john 3:16"},
        {"2sa1:1", "2 samuel 1:1", "2 samuel 1:1"},
        {"1ki3:4", "1 kings 3:4", "1 kings 3:4"},
        {"ps119:176", "psalms 119:176", "psalms 119:176"},
        {"jude3", "jude 1:3", "jude 1:3"},
        {"John3:16-18", "john 3:16", "john 3:18"},
        {"gen1:1-rev22:21", "genesis 1:1", "revelation 22:21"},
        {"gen 1:1-rev22:21", "genesis 1:1", "revelation 22:21"},
        // A blank after the book's number, and the digits names begin with,
        // are read as before.
        {"1 ki 3:4", "1 kings 3:4", "1 kings 3:4"},
        {"1jn 3:16", "1 john 3:16", "1 john 3:16"},
        {"2sa 1:1", "2 samuel 1:1", "2 samuel 1:1"},
    };
    for (const Case& c : cases) {
        const int from = StandardVerse(c.from), to = StandardVerse(c.to);
        ASSERT_GT(from, 0) << c.from;
        RangeResult r = ParseRange(engine, c.text, kRangeVerses);
        ASSERT_TRUE(r.ok()) << c.text << " step " << r.step;
        EXPECT_EQ(r.from, from) << c.text;
        EXPECT_EQ(r.to, to) << c.text;
        if (from == to) {
            EXPECT_EQ(ReferenceToVerse(engine, c.text), from) << c.text;
        }
    }
    EXPECT_EQ(SeparateChapter("Jn3:16"), "Jn 3:16");
    EXPECT_EQ(SeparateChapter("1 ki 3:4"), "1 ki 3:4");
    EXPECT_EQ(SeparateChapter("gen 3:16"), "gen 3:16");
    EXPECT_EQ(SeparateChapter("3jn"), "3jn");
}

TEST_F(StandardNamesTest, ABadReferenceSaysWhatIsWrong) {
    struct Case {
        const char* text;
        int step;
        const char* reason;
    } cases[] = {
        {"Gen 50:27", kRangeBadFrom, "Genesis 50 has 26 verses"},
        {"Mal 5:1", kRangeBadFrom, "Malachi has 4 chapters"},
        {"Malachi 5", kRangeBadFrom, "Malachi has 4 chapters"},
        {"Xyzzy 1:1", kRangeBadFrom, "no book is called Xyzzy"},
        {"Jude 2:1", kRangeBadFrom, "Jude has one chapter"},
        {"Jude 30", kRangeBadFrom, "Jude 1 has 25 verses"},
        {"Gen 1:0", kRangeBadFrom, "Genesis 1 has 31 verses"},
        {"Gen 1:1-Xyzzy 2", kRangeBadTo, "no book is called Xyzzy"},
        {"Gen 1:1-40", kRangeBadTo, "Genesis 1 has 31 verses"},
        {"Gen 1:1-51:1", kRangeBadTo, "Genesis has 50 chapters"},
        {"Gen 1-51", kRangeBadTo, "Genesis has 50 chapters"},
        {"Gen 2:1-1:5", kRangeReversed, "the end Genesis 1:5 comes before the start Genesis 2:1"},
        {"Gen 1:1-", kRangeBadTo, "Gen 1:1- is not a reference"},
        {"-Gen 3", kRangeBadFrom, "-Gen 3 is not a reference"},
    };
    for (const Case& c : cases) {
        RangeResult r = ops.ParseRange(c.text, kRangeVerses);
        EXPECT_EQ(r.step, c.step) << c.text;
        EXPECT_EQ(ops.ReferenceReason(r.problem), c.reason) << c.text;
    }
    EXPECT_EQ(ops.ReferenceReason(ops.ExplainReference("Gen 50:27")), "Genesis 50 has 26 verses");
    EXPECT_EQ(ops.ReferenceReason(ops.ExplainReference("Nowhere 1:1")),
              "no book is called Nowhere");
    EXPECT_EQ(ops.ReferenceReason(ReferenceProblem{}), "");
}

TEST_F(SpanishNamesTest, ReasonsShowTheVersionsNamesInItsCharacters) {
    EngineInterface ops(engine);
    RangeResult r = ops.ParseRange("Gen 50:27", kRangeVerses);
    EXPECT_EQ(ops.ReferenceReason(r.problem), "G\xE9nesis 50 has 26 verses");
    r = ops.ParseRange(
        "Malaqu\xED"
        "as 7",
        kRangeVerses);  // typed in display characters
    EXPECT_EQ(ops.ReferenceReason(r.problem),
              "Malaqu\xED"
              "as has 4 chapters");
}

}  // namespace
}  // namespace velmora
