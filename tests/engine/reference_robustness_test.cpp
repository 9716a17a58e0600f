// Random typed text and random header bytes: the reference routines answer
// within the version or fail cleanly, and never read outside the header.

#include <gtest/gtest.h>

#include <random>

#include "engine/range_parser.h"
#include "engine/verse_reference.h"
#include "tests/support/header_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::InstallHeader;
using testing::TestPlatform;

// Returns 0 to maxLength characters, each drawn uniformly from alphabet. The alphabet needs at
// least one character, since the pick range runs to its size minus one.
std::string RandomText(std::mt19937& rng, std::string_view alphabet, int maxLength) {
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string s(static_cast<size_t>(length(rng)), ' ');
    for (char& c : s) c = alphabet[pick(rng)];
    return s;
}

// The fixed seed makes the 20000 texts the same on every run, so a failure repeats. Each text is
// tried in modes 0 to 6. A failure must leave the 65535 and 65534 pair, and a success in a verse
// mode must have from at least 1, from no greater than to, and to no greater than 31102.
TEST(ReferenceRobustnessTest, RandomTextGivesAVerseRangeOrAFailingStep) {
    TestPlatform tp;
    Engine engine(tp.platform);
    InstallHeader(engine, testing::StandardHeader());
    std::mt19937 rng(1234);
    constexpr std::string_view kAlphabet = "genjudxo123 :.-#\"0995";
    for (int i = 0; i < 20000; ++i) {
        std::string text = RandomText(rng, kAlphabet, 40);
        for (int mode = 0; mode <= 6; ++mode) {
            RangeResult r = ParseRange(engine, text, mode);
            if (!r.ok()) {
                EXPECT_EQ(r.from, 65535) << text;
                EXPECT_EQ(r.to, 65534) << text;
            } else if (mode >= kRangeVerses) {
                EXPECT_GE(r.from, 1) << text;
                EXPECT_LE(r.from, r.to) << text;
                EXPECT_LE(r.to, 31102) << text;
            }
        }
        int v = ReferenceToVerse(engine, text);
        EXPECT_TRUE(v == 0 || engine.VerseValid(v)) << text;
    }
}

// Fills the whole header with random bytes, then sets the verse count to a byte times 8, at most
// 2040, so each round can visit verse 0 through one past the count. Every form of VerseToReference
// must stay within 64 characters, and any successful parse must fall inside the header's own
// count.
TEST(ReferenceRobustnessTest, RandomHeaderTablesNeverLeaveTheHeader) {
    TestPlatform tp;
    Engine engine(tp.platform);
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 40; ++round) {
        VersionHeader h;
        for (auto& b : h.raw) b = static_cast<uint8_t>(byte(rng));
        // Keep the verse count small enough to visit every verse.
        h.SetWord(header_layout::kVerseCount, static_cast<uint16_t>(byte(rng) * 8));
        InstallHeader(engine, h);
        for (int verse = 0; verse <= h.verseCount() + 1; ++verse) {
            for (int form = 0; form <= 3; ++form) {
                std::string text = VerseToReference(engine, verse, form);
                EXPECT_LE(text.size(), 64u);
            }
        }
        for (const char* text : {"gen 1:1", "a 1:1-b", "1 1:1", "x", "jn 3:16-4"}) {
            RangeResult r = ParseRange(engine, text, kRangeVerses);
            if (r.ok()) {
                EXPECT_GE(r.from, 1);
                EXPECT_LE(r.from, r.to);
                EXPECT_LE(r.to, h.verseCount());
            }
        }
    }
}

}  // namespace
}  // namespace velmora
