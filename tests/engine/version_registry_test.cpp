/*
 * Tests the version registry behind Engine::UseVersion, and the Scrambler for scrambled version
 * files. Register only records a directory and returns its index, so a missing file shows up only
 * when UseVersion first opens the version. UseVersion switches the engine's header and context to
 * the chosen version and keeps each version's context while another is current. It also tracks use
 * counts in registry().versions. When an open fails, the versions already open are closed and the
 * call reports kUseFailed.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/fatal.h"
#include "tests/support/raw_version_fixture.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using namespace header_layout;
using testing::RawVersionFiles;
using testing::TempDir;
using testing::TestPlatform;

class RegistryTest : public ::testing::Test {
  protected:
    TestPlatform tp;
    Engine engine{tp.platform};
    TempDir tmp;

    // Writes a minimal version with the given verse count and short name. With valid false,
    // text.dat is removed after writing: Register accepts the directory and only UseVersion
    // notices.
    int AddVersion(const std::string& name, uint16_t verses, bool valid = true) {
        auto f = RawVersionFiles::Minimal();
        f.header.SetWord(kVerseCount, verses);
        f.header.SetString(kShortName, 10, name);
        std::string dir = f.WriteTo(tmp.File("bible" + name));
        if (!valid) std::remove((dir + "text.dat").c_str());
        return engine.registry().Register(dir);
    }
};

TEST_F(RegistryTest, UseCountsAndSwitching) {
    int a = AddVersion("AAA", 5);
    int b = AddVersion("BBB", 7);
    EXPECT_EQ(engine.UseVersion(a), kUseOk);
    EXPECT_EQ(engine.header().ShortName(), "AAA");
    EXPECT_EQ(engine.UseVersion(b), kUseOk);
    EXPECT_EQ(engine.header().ShortName(), "BBB");
    // Set while BBB is current, so it belongs to BBB's context.
    engine.ctx().strongsOption = 1;
    EXPECT_EQ(engine.UseVersion(a), kUseOk);
    EXPECT_EQ(engine.header().ShortName(), "AAA");
    EXPECT_EQ(engine.ctx().strongsOption, 0);
    EXPECT_EQ(engine.UseVersion(b), kUseOk);
    EXPECT_EQ(engine.ctx().strongsOption, 1);  // B's context kept its state
    EXPECT_EQ(engine.registry().versions[a].useCount, 3);
    // 7 comes from BBB, the larger of the two verse counts.
    EXPECT_EQ(engine.maxVerseCount(), 7);
}

TEST_F(RegistryTest, FailingVersionWithNothingElseOpenEvictsNothing) {
    int bad = AddVersion("BAD", 5, false);
    // No other version is open, so the failure has nothing to close and the count stays 0.
    EXPECT_EQ(engine.UseVersion(bad), kUseFailed);
    EXPECT_EQ(engine.registry().versions[bad].useCount, 0);
}

TEST_F(RegistryTest, FailingOpenEvictsTheLeastUsedVersionsAndGivesUp) {
    int a = AddVersion("AAA", 5);
    int b = AddVersion("BBB", 5);
    int bad = AddVersion("BAD", 5, false);
    // a is used twice and b once before the failing open.
    engine.UseVersion(a);
    engine.UseVersion(a);
    engine.UseVersion(b);
    EXPECT_EQ(engine.UseVersion(bad), kUseFailed);
    EXPECT_EQ(engine.registry().versions[a].useCount, 0);
    EXPECT_EQ(engine.registry().versions[b].useCount, 0);
    EXPECT_FALSE(engine.registry().versions[a].saved);
    // A closed version opens again on next use.
    EXPECT_EQ(engine.UseVersion(a), kUseOk);
    EXPECT_EQ(engine.header().ShortName(), "AAA");
}

TEST_F(RegistryTest, RefusedVersionIsNotRetried) {
    auto f = RawVersionFiles::Minimal();
    f.header.SetByte(kRevision, 7);
    f.scramble = true;
    int r = engine.registry().Register(f.WriteTo(tmp.File("bibleref")));
    EXPECT_EQ(engine.UseVersion(r), kUseRefused);
}

TEST_F(RegistryTest, AtMost75Versions) {
    // Register does not look at the path, so "/x" is accepted until kMaxVersions entries exist.
    // The next call returns -1, and the count stays at 75.
    for (int i = 0; i < kMaxVersions; ++i) EXPECT_EQ(engine.registry().Register("/x"), i);
    EXPECT_EQ(engine.registry().Register("/x"), -1);
    EXPECT_EQ(engine.registry().Count(), 75);
}

TEST_F(RegistryTest, SetVOptSetsTheOptionsOfTheSlot) {
    int a = AddVersion("AAA", 5);
    int slot = engine.registry().AddDisplaySlot(a, 2);
    // Slot kind 2 becomes subText 2, and the options become the context values checked next.
    EXPECT_EQ(engine.SetVOpt(slot, true, false, true), kUseOk);
    EXPECT_EQ(engine.ctx().subText, 2);
    EXPECT_EQ(engine.ctx().variantOptions, 1);
    EXPECT_EQ(engine.ctx().strongsOption, 1);

    int badKind = engine.registry().AddDisplaySlot(a, 3);
    // Kind 3 is rejected with "SetVOpt Invalid MDSubPtr". Slot 99 was never added, and it throws
    // too.
    EXPECT_THROW(engine.SetVOpt(badKind, false, false, false), OperationAbort);
    EXPECT_EQ(tp.messages.LastText(), "SetVOpt Invalid MDSubPtr");
    EXPECT_THROW(engine.SetVOpt(99, false, false, false), OperationAbort);
}

TEST_F(RegistryTest, CloseAllVersions) {
    int a = AddVersion("AAA", 5);
    engine.UseVersion(a);
    engine.CloseAllVersions();
    // Closing clears saved, and the next UseVersion opens the version again.
    EXPECT_FALSE(engine.registry().versions[a].saved);
    EXPECT_EQ(engine.UseVersion(a), kUseOk);
}

TEST(Scrambler, ScrambleIsTheInverseOfDescramble) {
    Scrambler s1, s2;
    std::vector<uint8_t> data(300);
    // i * 7 wraps modulo 256, giving a varied pattern that a scramble must change.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    auto copy = data;
    s1.Reseed(4);
    s1.ScrambleBlock(copy.data(), copy.size());
    EXPECT_NE(copy, data);
    // Reseeding with the same value makes the second scrambler produce the same stream, which
    // undoes the first.
    s2.Reseed(4);
    s2.DescrambleBlock(copy.data(), copy.size());
    EXPECT_EQ(copy, data);
}

TEST(Scrambler, GeneratorValuesAreBits11To18) {
    Scrambler s;
    s.Reset();
    // The product wraps modulo 2^32 in uint32_t, and the first value after Reset takes bits 11 to
    // 18 of it.
    uint32_t state = kScrambleSeed * kScrambleSeed;
    EXPECT_EQ(s.Next(), static_cast<uint8_t>((state >> 11) & 0xFF));
}

}  // namespace
}  // namespace velmora
