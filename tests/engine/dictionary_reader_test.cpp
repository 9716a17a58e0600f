/*
 * Tests the engine's word reader on dictionaries written in the Front, Plain and Flat layouts. The
 * fixture writes a one-verse version with TokenStreamVersion, registers it, puts it in a display
 * slot and then reads words with ReadWord, checking ctx().currentToken and decoder().word.
 * Overwrite patches bytes of a file already written and registers the version again, so a damage
 * test must call Open before it. Failure turns an OperationAbort into its text and returns an
 * empty string when the read succeeds. The RdtokenTest cases call FrontCodeBlock and RDTOKEN
 * directly, without an engine.
 */
#include <gtest/gtest.h>

#include "engine/dictionary_layout.h"
#include "engine/dictionary_reader.h"
#include "engine/engine.h"
#include "engine/fatal.h"
#include "tests/support/test_platform.h"
#include "tests/support/token_stream_version.h"

namespace velmora {
namespace {

using namespace header_layout;
using testing::TempDir;
using testing::TestPlatform;
using testing::TokenStreamVersion;

class ReadWordTest : public ::testing::Test {
  protected:
    TestPlatform tp;
    TempDir tmp;
    Engine engine{tp.platform};
    // Directory that TokenStreamVersion::Write returned for the last Open; it lies under tmp, and
    // Overwrite appends file names to it directly.
    std::string dir;

    // Each call writes to a fresh name ("bible1", "bible2", ...) from builds_, so one test can
    // open several versions in turn. The single empty verse gives the version a text without
    // adding words, and patch, when given, edits the header before it is written.
    void Open(DictionaryLayout layout, std::vector<std::string> words,
              std::function<void(VersionHeader&)> patch = nullptr) {
        TokenStreamVersion v;
        v.layout = layout;
        v.words = std::move(words);
        v.verses = {{}};
        v.patchHeader = patch;
        dir = v.Write(tp.platform, tmp.File("bible" + std::to_string(++builds_)));
        ASSERT_FALSE(dir.empty());
        Use();
    }
    // Registering again after Overwrite makes the engine read the changed bytes. The assertion
    // fails the test at once if SetVOpt does not return kUseOk.
    void Use() {
        const int version = engine.registry().Register(dir);
        ASSERT_EQ(engine.SetVOpt(engine.registry().AddDisplaySlot(version, 1), false, false, false),
                  kUseOk);
    }
    // An abort thrown by ReadWord passes through to the test; use Failure for reads that are meant
    // to fail.
    std::string Read(int w) {
        ReadWord(engine, w);
        return engine.ctx().currentToken;
    }
    // An empty result means ReadWord returned normally, which FrontCodedWordRunningPastTheWorkArea
    // relies on for word 30.
    std::string Failure(int w) {
        try {
            ReadWord(engine, w);
        } catch (const OperationAbort& e) {
            return e.text();
        }
        return {};
    }
    // Changes bytes of a file of the version and opens it afresh.
    void Overwrite(const char* name, const std::string& bytes, size_t at) {
        std::string content = tmp.Read(dir.substr(tmp.path().size() + 1) + name);
        // The replacement has the same length as the bytes it covers, so the file keeps its size;
        // at must lie inside the file or std::string::replace throws.
        content.replace(at, bytes.size(), bytes);
        tmp.Write(dir.substr(tmp.path().size() + 1) + name, content);
        Use();
    }

  private:
    // Counts the builds so each Open gets its own directory name.
    int builds_ = 0;
};

// 40 words: two blocks of 32, front coding across several kept lengths.
std::vector<std::string> ManyWords() {
    std::vector<std::string> w;
    for (int i = 0; i < 40; ++i)
        w.push_back("word" + std::string(static_cast<size_t>(i % 7), 'x') + std::to_string(i));
    w[0] = "and";
    w[1] = "Andrew";
    w[33] = "LORD";
    return w;
}

TEST_F(ReadWordTest, EveryLayoutGivesBackEveryWord) {
    for (DictionaryLayout layout :
         {DictionaryLayout::Front, DictionaryLayout::Plain, DictionaryLayout::Flat}) {
        const std::vector<std::string> words = ManyWords();
        // With kCaseRule set to 1 a small first letter is kept (see
        // CaseSensitiveIndexKeepsTheSmallLetter), so every layout must return each word exactly.
        // textLength is compared by its absolute value because the Front layout makes it negative
        // to mark words.
        Open(layout, words, [](VersionHeader& h) { h.SetByte(kCaseRule, 1); });
        for (size_t w = 0; w < words.size(); ++w) {
            EXPECT_EQ(Read(static_cast<int>(w)), words[w]) << static_cast<int>(layout) << " " << w;
            EXPECT_EQ(std::abs(engine.decoder().word.textLength),
                      static_cast<int>(words[w].size()));
        }
    }
}

// With the header left as written, Front coding returns a small first letter as a capital and
// marks it with a negative textLength: "and" gives "And" and -3, and "lORD" gives "LORD" and -4.
// "Andrew", already capital, keeps +6.
TEST_F(ReadWordTest, FrontCodedSmallFirstLetterIsRaisedAndMarked) {
    Open(DictionaryLayout::Front, {"and", "Andrew", "lORD"});
    EXPECT_EQ(Read(0), "And");
    EXPECT_EQ(engine.decoder().word.textLength, -3);
    EXPECT_EQ(Read(1), "Andrew");
    EXPECT_EQ(engine.decoder().word.textLength, 6);
    EXPECT_EQ(Read(2), "LORD");
    EXPECT_EQ(engine.decoder().word.textLength, -4);
}

// The case rule keeps the text as written, but the negative length still marks the small first
// letter.
TEST_F(ReadWordTest, CaseSensitiveIndexKeepsTheSmallLetter) {
    Open(DictionaryLayout::Front, {"and"}, [](VersionHeader& h) { h.SetByte(kCaseRule, 1); });
    EXPECT_EQ(Read(0), "and");
    EXPECT_EQ(engine.decoder().word.textLength, -3);
}

TEST_F(ReadWordTest, PlainAndFlatLayoutsDoNotMarkSmallLetters) {
    Open(DictionaryLayout::Plain, {"and"});
    EXPECT_EQ(Read(0), "and");
    EXPECT_EQ(engine.decoder().word.textLength, 3);
    Open(DictionaryLayout::Flat, {"and", "be"});
    EXPECT_EQ(Read(1), "be");
    EXPECT_EQ(engine.decoder().word.textLength, 2);
}

// In the Flat layout word 0's occurrence offset is the fixed kFlatFirstOccurrence rather than a
// value read for a real word.
TEST_F(ReadWordTest, FlatLayoutFirstEntryIsTheHeader) {
    Open(DictionaryLayout::Flat, {"and", "be"});
    ReadWord(engine, 0);
    EXPECT_EQ(engine.decoder().word.occurrenceOffset, dictionary_layout::kFlatFirstOccurrence);
    EXPECT_EQ(engine.decoder().word.textOffset, 0u);  // 2 words: 2 div 256
}

TEST_F(ReadWordTest, WordOutsideTheIndex) {
    // With two words, -1 and 32 are rejected in every layout before any block is read.
    for (DictionaryLayout layout :
         {DictionaryLayout::Front, DictionaryLayout::Plain, DictionaryLayout::Flat}) {
        Open(layout, {"a", "b"});
        EXPECT_EQ(Failure(-1), "GETEXT-Word Number too large");
        EXPECT_EQ(Failure(32), "GETEXT-Word Number too large");  // past the last record
    }
    Open(DictionaryLayout::Flat, {"a", "b"});
    EXPECT_EQ(Failure(2), "GETEXT-Word Number too large");  // the end entry has no follower
}

// Damage in the last block takes the last word's text or list outside its
// file, which the version's open tells (version_open_test.cpp). Damage in an
// earlier block shows when a word of that block is read: the cases below damage
// the first of the two blocks of ManyWords.

TEST_F(ReadWordTest, FrontCodedBlockPastTokensDat) {
    Open(DictionaryLayout::Front, ManyWords());
    // Record 1 (bytes 70..) starts with the block's 24-bit offset into tokens.dat.
    Overwrite("xrefndx.dat", std::string("\x00\x00\x40", 3), 70);
    // Reading word 0 forces the damaged first block to be decoded, and its new tokens.dat offset
    // is refused.
    EXPECT_EQ(Failure(0), "ReadWord - Invalid Token Offset");
}

TEST_F(ReadWordTest, FrontCodedWordRunningPastTheWorkArea) {
    Open(DictionaryLayout::Front, ManyWords());
    // The block's last word asks for 31 new characters instead of its 3: more
    // than the largest block's work area holds.
    Overwrite("xrefndx.dat", std::string("\x1F", 1), 70 + 3 + 31);
    EXPECT_EQ(Failure(30), "");
    EXPECT_EQ(Failure(31), "RDTOKEN Overflow");
}

TEST_F(ReadWordTest, FrontCodedWordKeepingMoreThanThePreviousWordHas) {
    Open(DictionaryLayout::Front, {"ab", "cd"});
    // 0x62 is (3 << 5) | 2: keep 3 and add 2, while word 0 has only 2 characters.
    Overwrite("xrefndx.dat", std::string("\x62", 1), 70 + 3 + 1);  // keep 3 of "ab"
    EXPECT_EQ(Failure(1), "RDTOKEN Overflow");
}

TEST_F(ReadWordTest, PlainTextPastTokensDat) {
    Open(DictionaryLayout::Plain, ManyWords());
    Overwrite("xrefndx.dat", std::string("\x00\xFF\x00", 3), 70);  // base past tokens.dat
    EXPECT_EQ(Failure(0), "ReadWord - Invalid Token Offset");
}

TEST_F(ReadWordTest, FlatTextPastTokensDat) {
    Open(DictionaryLayout::Flat, ManyWords());
    // Flat entries appear 7 bytes apart with the text offset 4 bytes in, so 7 * 2 + 4 is entry 2's
    // text offset, which ends word 1's text.
    Overwrite("xrefndx.dat", std::string("\x00\x70\x00", 3),
              7 * 2 + 4);  // word 2's text offset, the end of word 1's
    EXPECT_EQ(Failure(1), "ReadWord - Invalid Token Offset");
    // An end offset of 0 lies before word 1's start, which the reader refuses as well.
    Overwrite("xrefndx.dat", std::string("\x00\x00\x00", 3), 7 * 2 + 4);  // runs backwards
    EXPECT_EQ(Failure(1), "ReadWord - Invalid Token Offset");
}

// In the work area each word adds only the characters it does not keep from the one before: "the",
// then "e" for "thee", "m" for "them", "n" for "then", "re" for "there" (keeping 3) and "x"
// (keeping 0) give "theemnrex". codes is padded with zeros to 32 bytes so RDTOKEN sees a full
// block.
TEST(RdtokenTest, RebuildsEachPositionOfTheBlock) {
    testing::TestPlatform tp;
    const std::vector<std::string> block = {"the", "thee", "them", "then", "there", "x"};
    std::vector<uint8_t> codes;
    std::string work;
    FrontCodeBlock(block, codes, work);
    codes.resize(32, 0);
    EXPECT_EQ(work, "theemnrex");
    for (size_t p = 0; p < block.size(); ++p) {
        EXPECT_EQ(RDTOKEN(tp.platform, reinterpret_cast<const uint8_t*>(work.data()),
                          static_cast<int>(work.size()), static_cast<int>(p), codes.data()),
                  block[p]);
    }
}

// The second word shares 9 characters with the first, but only 7 can be kept, so it adds "hik" and
// its code is (7 << 5) | 3.
TEST(RdtokenTest, KeepsAtMostSevenCharacters) {
    std::vector<uint8_t> codes;
    std::string work;
    FrontCodeBlock({"abcdefghij", "abcdefghik"}, codes, work);
    EXPECT_EQ(codes[1], (7 << 5) | 3);
    EXPECT_EQ(work, "abcdefghijhik");
}

}  // namespace
}  // namespace velmora
