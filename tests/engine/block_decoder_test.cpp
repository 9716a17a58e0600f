// The decoder of the compressed block format against streams written code by
// code: literals, the run-length rule, the dictionary's growth, ages and reuse,
// the switch between flag and plain mode, and resuming at any point.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/block_decoder.h"
#include "tests/support/block_stream_builder.h"

namespace velmora {
namespace {

using namespace block_code;
using testing::BlockStreamBuilder;

std::string Decode(const std::vector<uint8_t>& stream, size_t area = 1 << 20) {
    BlockDecoder d;
    std::vector<uint8_t> out(area);
    size_t in = stream.size();
    size_t space = out.size();
    d.Decode(stream.data(), in, out.data(), space, true);
    return std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(area - space));
}

TEST(BlockDecoder, EndCodeFirstGivesNothing) {
    BlockStreamBuilder b;
    b.End();
    EXPECT_EQ(b.Bytes(), std::vector<uint8_t>({0x01}));  // flag 1, one bit of 0
    BlockDecoder d;
    uint8_t out[4];
    size_t in = 1, space = sizeof out;
    const uint8_t stream[] = {0x01};
    EXPECT_TRUE(d.Decode(stream, in, out, space, false));
    EXPECT_EQ(space, sizeof out);
    EXPECT_TRUE(d.Ended());
}

TEST(BlockDecoder, FlagZeroThenEightBitsIsALiteral) {
    // Flag 0, the bits of 0x41 lowest first, then flag 1 and a 1-bit end code.
    const std::vector<uint8_t> stream = {0x82, 0x02};
    EXPECT_EQ(Decode(stream), "A");
    BlockStreamBuilder b;
    b.Literal('A');
    b.End();
    EXPECT_EQ(b.Bytes(), stream);
}

TEST(BlockDecoder, RunLengthRule) {
    struct Case {
        std::vector<uint8_t> literals;
        std::string expected;
    };
    const Case cases[] = {
        {{0x41, 0x90, 0x05}, "AAAAA"},
        {{0x90, 0x00}, "\x90"},
        {{0x41, 0x90, 0x01}, "A"},  // count 1 adds nothing
        {{0x41, 0x90, 0x00, 0x90, 0x03},
         "A\x90"
         "AA"},                                    // a written escape is not the last byte
        {{0x42, 0x90, 0x03, 0x90, 0x02}, "BBBB"},  // a second run goes on from the same byte
        {{0x90, 0x03}, "\x7F\x7F"},                // before any byte the fill byte repeats
    };
    for (const auto& c : cases) {
        BlockStreamBuilder b;
        for (uint8_t byte : c.literals) b.Literal(byte);
        b.End();
        EXPECT_EQ(Decode(b.Bytes()), c.expected);
    }
}

TEST(BlockDecoder, DictionaryGrowsFromTheSecondCode) {
    BlockStreamBuilder b;
    b.Literal('a');
    EXPECT_EQ(b.model.highest, 0);
    b.Literal('b');
    EXPECT_EQ(b.model.highest, 1);  // "ab"
    EXPECT_EQ(b.model.width, 1);
    b.Code(1);  // "ab", defines entry 2 = "ba": the width grows to 2
    EXPECT_EQ(b.model.highest, 2);
    EXPECT_EQ(b.model.width, 2);
    EXPECT_EQ(b.model.threshold, 4);
    b.Code(2);  // "ba"
    b.Code(3);  // entry 3 = "ab" + "b" defined by the code before: "abb"
    b.End();
    EXPECT_EQ(Decode(b.Bytes()), "ababbaabb");

    BlockDecoder d;
    std::vector<uint8_t> stream = b.Bytes(), out(64);
    size_t in = stream.size(), space = out.size();
    d.Decode(stream.data(), in, out.data(), space, true);
    EXPECT_EQ(d.model().prefix[1], -1 - 'a');
    EXPECT_EQ(d.model().suffix[1], 'b');
    EXPECT_EQ(d.model().prefix[3], 1);
    EXPECT_EQ(d.model().suffix[3], 'b');
    EXPECT_EQ(d.model().age[1], kWalkAge);  // walked by codes 1 and 3
    EXPECT_EQ(d.model().age[4], kNewAge);   // defined by the last code, never walked
}

TEST(BlockDecoder, CodeAboveTheDictionaryIsByte255) {
    BlockStreamBuilder b;
    for (char c : std::string("vwxyz")) b.Literal(static_cast<uint8_t>(c));
    ASSERT_EQ(b.model.highest, 4);
    ASSERT_EQ(b.model.width, 3);
    b.Code(6);  // fits the width, but only entries 1 to 4 exist
    b.End();
    EXPECT_EQ(Decode(b.Bytes()), "vwxyz\xFF");
}

// Drives a builder into plain mode: 'a', 'a', then entry 1 ("aa") again and
// again until 375 of the last 500 codes are dictionary codes.
void IntoPlainMode(BlockStreamBuilder& b, std::string& expected, int* codesInFlagMode) {
    b.Literal('a');
    b.Literal('a');
    expected = "aa";
    int n = 2;
    while (b.model.flagMode) {
        b.Code(1);
        expected += "aa";
        ++n;
    }
    *codesInFlagMode = n;
}

TEST(BlockDecoder, SwitchesToPlainModeAt375Hits) {
    BlockStreamBuilder b;
    std::string expected;
    int n = 0;
    IntoPlainMode(b, expected, &n);
    // The first history visit lowers the hit count below 0 (entry 0 holds the
    // fill byte), so 376 dictionary codes after the two literals are needed.
    EXPECT_EQ(n, 2 + 376);
    EXPECT_EQ(b.model.hitCount, 375);
    // The switch lowers the threshold to 2^9 - 256 before the entry of the
    // same code is added, which then widens the codes at once.
    EXPECT_EQ(b.model.width, 10);
    EXPECT_EQ(b.model.threshold, (1 << 10) - 256);
    // In plain mode the raw value 190 stands for the byte 255 - 190 = 'A'.
    b.Raw(190, b.model.width);
    b.Raw(256, b.model.width);  // end
    EXPECT_EQ(Decode(b.Bytes()), expected + "A");
}

TEST(BlockDecoder, SwitchesBackToFlagMode) {
    BlockStreamBuilder b;
    std::string expected;
    int n = 0;
    IntoPlainMode(b, expected, &n);
    int literals = 0;
    while (!b.model.flagMode) {
        b.Literal('z');
        expected += 'z';
        ++literals;
    }
    // The history entries after the 377 visited so far hold 0, so does entry
    // 0 (a literal); entry 1 is the first hit to drop out: 374 < 375.
    EXPECT_EQ(literals, 123 + 1 + 1);
    EXPECT_EQ(b.model.threshold, 1 << b.model.width);
    b.Literal('q');
    b.End();
    EXPECT_EQ(Decode(b.Bytes()), expected + "q");
}

TEST(BlockDecoder, ReuseSearchTakesTheYoungestAgeAndAgesTheRest) {
    BlockCodeModel m;
    m.Start();
    m.highest = kMaxCode;
    m.age.fill(3);
    m.age[10] = 2;
    m.age[12] = 1;  // the search stops here (its age becomes 0)
    m.replacement = 7;
    m.previous = -1 - 'p';
    auto change = m.AfterCode(-1 - 'q', 'q');
    EXPECT_TRUE(change.reused);
    EXPECT_EQ(change.entry, 12);
    EXPECT_EQ(m.replacement, 12);
    EXPECT_EQ(m.age[8], 2);
    EXPECT_EQ(m.age[10], 1);
    EXPECT_EQ(m.age[12], kNewAge);
    EXPECT_EQ(m.age[13], 3);  // not visited
    EXPECT_EQ(m.prefix[12], -1 - 'p');
    EXPECT_EQ(m.suffix[12], 'q');
}

TEST(BlockDecoder, ReuseSearchWrapsAndStopsWhereItStarted) {
    BlockCodeModel m;
    m.Start();
    m.highest = kMaxCode;
    m.age.fill(5);
    m.age[3] = 0;  // an age of 0 is taken at once and wraps to 255
    m.replacement = 7000;
    m.previous = 5;
    auto change = m.AfterCode(6, 'x');
    EXPECT_EQ(change.entry, 3);
    EXPECT_EQ(m.replacement, 7000);  // went all the way round
    EXPECT_EQ(m.age[7000], 4);
    EXPECT_EQ(m.age[kMaxCode], 4);
    EXPECT_EQ(m.age[1], 4);
    EXPECT_EQ(m.age[3], kNewAge);
}

TEST(BlockDecoder, ALoopInTheDictionaryEndsTheStream) {
    // "a", "a", then the entries 1, 2, ... 7935 in turn: entry 2 repeats
    // entry 1 ("aa") and every later entry k is entry k - 2 plus "a". When
    // the dictionary is full the first entry reused is 2, which gets the code
    // before, 7934, as its prefix: 7934 -> 7932 -> ... -> 2 -> 7934 is a
    // loop, and code 4 walks into it.
    BlockStreamBuilder b;
    b.Literal('a');
    b.Literal('a');
    uint64_t expected = 2;
    std::vector<uint64_t> length(kMaxCode + 1);
    length[1] = length[2] = 2;
    for (int k = 1; k <= kMaxCode; ++k) {
        if (k > 2) length[static_cast<size_t>(k)] = length[static_cast<size_t>(k) - 2] + 1;
        b.Code(k);
        expected += length[static_cast<size_t>(k)];
    }
    ASSERT_EQ(b.model.prefix[2], kMaxCode - 1);
    ASSERT_EQ(b.model.prefix[4], 2);
    b.Code(4);
    b.Literal('z');
    b.End();
    std::vector<uint8_t> stream = b.Bytes();

    BlockDecoder d;
    std::vector<uint8_t> area(1 << 16);
    size_t offset = 0;
    uint64_t total = 0;
    bool finished = false;
    while (!finished) {
        size_t in = stream.size() - offset, space = area.size();
        finished = d.Decode(stream.data() + offset, in, area.data(), space, true);
        offset = stream.size() - in;
        for (size_t i = 0; i < area.size() - space; ++i) ASSERT_EQ(area[i], 'a');
        total += area.size() - space;
    }
    EXPECT_TRUE(d.Ended());
    // Everything before the looping code came out, nothing from it on.
    EXPECT_EQ(total, expected);
}

TEST(BlockDecoder, ResumesAfterAFullOutputArea) {
    // Two runs that decode to 300 bytes, written into areas of many sizes.
    BlockStreamBuilder b;
    b.Literal('R');
    b.Literal(0x90);
    b.Literal(255);
    b.Literal(0x90);
    b.Literal(46);
    b.Literal('S');
    b.End();
    std::vector<uint8_t> stream = b.Bytes();
    std::string expected = std::string(300, 'R') + "S";
    for (size_t area : {1, 7, 255, 299, 300, 301}) {
        BlockDecoder d;
        std::string out;
        size_t offset = 0;
        bool finished = false;
        for (int guard = 0; !finished && guard < 1000; ++guard) {
            std::vector<uint8_t> buf(area);
            size_t in = stream.size() - offset, space = area;
            finished = d.Decode(stream.data() + offset, in, buf.data(), space, true);
            offset = stream.size() - in;
            out.append(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(area - space));
        }
        EXPECT_TRUE(finished);
        EXPECT_EQ(out, expected) << "area " << area;
    }
}

TEST(BlockDecoder, KeepsItsPlaceInsideACodeAcrossCalls) {
    BlockStreamBuilder b;
    for (char c : std::string("resumable")) b.Literal(static_cast<uint8_t>(c));
    b.Code(1);
    b.End();
    std::vector<uint8_t> stream = b.Bytes();
    BlockDecoder d;
    std::string out;
    std::vector<uint8_t> buf(64);
    bool sawInside = false;
    for (size_t i = 0; i < stream.size(); ++i) {
        size_t in = 1, space = buf.size();
        bool finished = d.Decode(&stream[i], in, buf.data(), space, i + 1 == stream.size());
        // Only the byte in which the end code stops is left (its padding).
        if (!d.Ended()) {
            EXPECT_EQ(in, 0u);
        }
        if (d.resumePoint() == BlockDecoder::kFlagBit ||
            d.resumePoint() == BlockDecoder::kCodeBits) {
            sawInside = true;
        }
        out.append(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(buf.size() - space));
        EXPECT_EQ(finished, i + 1 == stream.size());
    }
    EXPECT_TRUE(sawInside);
    EXPECT_EQ(out, "resumablere");
}

TEST(BlockDecoder, FinalInputWithoutEndCodeFinishes) {
    BlockStreamBuilder b;
    b.Literal('o');
    b.Literal('k');
    std::vector<uint8_t> stream = b.Bytes();  // no end code; padding bits follow
    BlockDecoder d;
    std::vector<uint8_t> buf(16);
    size_t in = stream.size(), space = buf.size();
    EXPECT_FALSE(d.Decode(stream.data(), in, buf.data(), space, false));
    EXPECT_EQ(buf.size() - space, 2u);
    in = 0;
    space = buf.size();
    EXPECT_TRUE(d.Decode(stream.data(), in, buf.data(), space, true));
    EXPECT_FALSE(d.Ended());
}

TEST(BlockDecoder, StartBeginsANewStream) {
    BlockStreamBuilder b;
    b.Literal('a');
    b.Literal('b');
    b.Code(1);
    b.End();
    std::vector<uint8_t> stream = b.Bytes();
    BlockDecoder d;
    std::vector<uint8_t> buf(16);
    for (int round = 0; round < 2; ++round) {
        d.Start();
        size_t in = stream.size(), space = buf.size();
        EXPECT_TRUE(d.Decode(stream.data(), in, buf.data(), space, true));
        EXPECT_EQ(std::string(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(16 - space)),
                  "abab");
    }
}

}  // namespace
}  // namespace velmora
