// Our encoder's streams read back by the decoder: every kind of input, the
// dictionary filled and reused, streams split at every byte and output areas
// of every size.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/block_decoder.h"
#include "engine/block_encoder.h"
#include "tests/support/picture_like_data.h"

namespace velmora {
namespace {

using namespace block_code;
using Bytes = std::vector<uint8_t>;

// The fixed seed makes every run produce the same bytes; alphabet limits values to 0 .. alphabet -
// 1, so 4 gives only 0 to 3.
Bytes RandomBytes(size_t n, uint32_t seed, int alphabet = 256) {
    std::mt19937 rng(seed);
    Bytes out(n);
    for (auto& b : out) b = static_cast<uint8_t>(rng() % static_cast<uint32_t>(alphabet));
    return out;
}

Bytes FromText(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Words from a small vocabulary: compresses well and keeps defining entries,
// so the dictionary fills and entries are reused.
Bytes WordSoup(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<std::string> words;
    // Builds 3000 words of 2 to 9 letters; about one separator in seven is a line break.
    for (int i = 0; i < 3000; ++i) {
        std::string w;
        int len = 2 + static_cast<int>(rng() % 8);
        for (int k = 0; k < len; ++k) w += static_cast<char>('a' + rng() % 26);
        words.push_back(w);
    }
    Bytes out;
    while (out.size() < n) {
        const std::string& w = words[rng() % words.size()];
        out.insert(out.end(), w.begin(), w.end());
        out.push_back(rng() % 7 == 0 ? '\n' : ' ');
    }
    // The last word is cut so the sample is exactly n bytes.
    out.resize(n);
    return out;
}

// Runs of lengths 1 to 600, 180300 bytes in all. Every third run uses the escape byte 0x90 and the
// others use the low byte of their length, so run 256 is zeros.
Bytes RunsOfEveryLength() {
    Bytes out;
    for (int len = 1; len <= 600; ++len) {
        uint8_t b = static_cast<uint8_t>(len % 3 == 0 ? 0x90 : len & 0xFF);
        out.insert(out.end(), static_cast<size_t>(len), b);
    }
    return out;
}

// Decodes a whole stream in one call into an area of the given size.
Bytes DecodeAll(const Bytes& stream, size_t expectedSize, BlockDecoder* decoder = nullptr) {
    BlockDecoder local;
    BlockDecoder& d = decoder ? *decoder : local;
    // Sixteen spare bytes let surplus output show up as a size mismatch instead of being cut off
    // by a full area.
    Bytes out(expectedSize + 16);
    size_t in = stream.size(), space = out.size();
    bool finished = d.Decode(stream.data(), in, out.data(), space, true);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(d.Ended());
    // space is what is left over, so this keeps only the bytes written.
    out.resize(out.size() - space);
    return out;
}

// Feeds the stream in pieces of `piece` bytes into areas of `area` bytes.
Bytes DecodePieces(const Bytes& stream, size_t piece, size_t area) {
    BlockDecoder d;
    Bytes out, buf(area);
    size_t offset = 0;
    // guard caps the calls, so a decoder that stops making progress ends the test instead of
    // hanging.
    for (int guard = 0; guard < 10000000; ++guard) {
        size_t n = std::min(piece, stream.size() - offset);
        bool final = offset + n == stream.size();
        size_t in = n, space = area;
        bool finished = d.Decode(stream.data() + offset, in, buf.data(), space, final);
        out.insert(out.end(), buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(area - space));
        // Decode leaves in as the count of bytes it did not take, and those bytes are fed again at
        // the start of the next piece.
        offset += n - in;
        if (finished) break;
    }
    return out;
}

struct Sample {
    const char* name;
    Bytes data;
};

std::vector<Sample> Samples() {
    std::vector<Sample> s;
    s.push_back({"empty", {}});
    s.push_back({"one byte", {0x42}});
    s.push_back({"the escape byte alone", {0x90}});
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    s.push_back({"every byte value", all});
    s.push_back({"random", RandomBytes(100000, 1)});
    s.push_back({"random from four values", RandomBytes(60000, 2, 4)});
    s.push_back({"long run", Bytes(1 << 20, 'x')});
    s.push_back({"run of escapes", Bytes(5000, 0x90)});
    Bytes mixed;
    for (int i = 0; i < 4000; ++i) {
        mixed.push_back(0x90);
        mixed.push_back(static_cast<uint8_t>(i % 5));
    }
    s.push_back({"escapes between bytes", mixed});
    s.push_back({"runs of every length", RunsOfEveryLength()});
    s.push_back({"text", FromText(std::string(200, ' ') + "In the beginning was the Word, "
                                                          "and the Word was with God.")});
    s.push_back({"word soup", WordSoup(300000, 3)});
    s.push_back({"picture", testing::PictureLikeData(320, 200)});
    return s;
}

TEST(BlockRoundTrip, EverySampleReadsBack) {
    BlockEncoder encoder;
    for (const auto& sample : Samples()) {
        EncodedStream e = encoder.Encode(sample.data.data(), sample.data.size());
        EXPECT_EQ(DecodeAll(e.bytes, sample.data.size()), sample.data) << sample.name;
        uint64_t total = 0;
        for (const auto& c : e.codes) {
            // Each code's output must fit kMaxCodeOutput, and all outputs must add up to the input
            // size.
            EXPECT_LE(c.outputBytes, BlockEncoder::kMaxCodeOutput);
            total += c.outputBytes;
        }
        EXPECT_EQ(total, sample.data.size()) << sample.name;
        // The last code's end bit, rounded up to whole bytes, must equal the stream length: an end
        // bit of 9 needs 2 bytes.
        EXPECT_EQ((e.codes.back().endBit + 7) / 8, e.bytes.size()) << sample.name;
    }
}

TEST(BlockRoundTrip, RunsAndRepetitionCompress) {
    BlockEncoder encoder;
    auto size = [&](const Bytes& d) { return encoder.Encode(d.data(), d.size()).bytes.size(); };
    EXPECT_LT(size(Bytes(1 << 20, 'x')), 2000u);
    EXPECT_LT(size(Bytes(5000, 0x90)), 1000u);
    EXPECT_LT(size(WordSoup(300000, 3)), 300000u * 2 / 3);
    // Incompressible input costs at most a flag bit per byte and a little.
    Bytes random = RandomBytes(100000, 1);
    // For 100000 random bytes that bound is 112564 bytes.
    EXPECT_LT(size(random), random.size() * 9 / 8 + 64);
}

TEST(BlockRoundTrip, RunLengthTokensFollowTheDecoderRule) {
    struct Case {
        Bytes in;
        Bytes tokens;
    };
    // Runs shorter than four stay literal. A longer run becomes the byte, 0x90 and a count that
    // includes that byte, at most 255. So 256 is a run of 255 plus a literal, and 260 is 255
    // followed by a second count of 6, which adds 5 more. A literal 0x90 is written as 0x90 and 0.
    const Case cases[] = {
        {{1, 1, 1}, {1, 1, 1}},
        {{1, 1, 1, 1}, {1, 0x90, 4}},
        {Bytes(255, 7), {7, 0x90, 255}},
        {Bytes(256, 7), {7, 0x90, 255, 7}},
        {Bytes(260, 7), {7, 0x90, 255, 0x90, 6}},
        {{0x90, 0x90}, {0x90, 0, 0x90, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlockEncoder::RunLengthTokens(c.in.data(), c.in.size()), c.tokens);
    }
}

TEST(BlockRoundTrip, FillsTheDictionaryAndReusesEntries) {
    Bytes data = WordSoup(400000, 5);
    BlockEncoder encoder;
    EncodedStream e = encoder.Encode(data.data(), data.size());
    BlockDecoder d;
    EXPECT_EQ(DecodeAll(e.bytes, data.size(), &d), data);
    // 400000 bytes of word soup define enough entries to fill the dictionary, so the reuse search
    // has moved replacement away from 1 and codes are 13 bits wide.
    EXPECT_EQ(d.model().highest, kMaxCode);
    EXPECT_NE(d.model().replacement, 1);  // the reuse search has run
    EXPECT_EQ(d.model().width, 13);
}

TEST(BlockRoundTrip, PlainModeStreamsReadBack) {
    // Highly repetitive input soon sends dictionary codes only: plain mode.
    Bytes data;
    for (int i = 0; i < 20000; ++i) {
        // One phrase in three differs in its last byte, so almost all input repeats dictionary
        // entries, and the decoder ends in plain mode.
        const char* phrase = (i % 3) ? "abcabd" : "abcabe";
        data.insert(data.end(), phrase, phrase + 6);
    }
    BlockEncoder encoder;
    EncodedStream e = encoder.Encode(data.data(), data.size());
    BlockDecoder d;
    EXPECT_EQ(DecodeAll(e.bytes, data.size(), &d), data);
    EXPECT_FALSE(d.model().flagMode);
}

TEST(BlockRoundTrip, StreamSplitAtEveryByte) {
    Bytes data = WordSoup(3000, 9);
    Bytes runs = RunsOfEveryLength();
    data.insert(data.end(), runs.begin(), runs.begin() + 3000);
    data.insert(data.end(), 40, 0x90);
    BlockEncoder encoder;
    Bytes stream = encoder.Encode(data.data(), data.size()).bytes;
    ASSERT_GT(stream.size(), 1000u);
    // Every split point from 0 to the whole stream is tried: the first part is decoded as not
    // final, then the rest is fed with final set and written on from where the first part stopped.
    for (size_t split = 0; split <= stream.size(); ++split) {
        BlockDecoder d;
        Bytes out(data.size() + 16);
        size_t in = split, space = out.size();
        d.Decode(stream.data(), in, out.data(), space, false);
        size_t first = out.size() - space;
        if (d.Ended()) {
            // The end code came in the first part; only its byte may be left.
            ASSERT_LE(in, 1u);
            out.resize(first);
            ASSERT_EQ(out, data) << "split at " << split;
            continue;
        }
        // Without the end code the first call must take all of its input, since a code cut at the
        // split is carried inside the decoder.
        ASSERT_EQ(in, 0u);
        in = stream.size() - split;
        size_t space2 = out.size() - first;
        ASSERT_TRUE(d.Decode(stream.data() + split, in, out.data() + first, space2, true));
        out.resize(out.size() - space2);
        ASSERT_EQ(out, data) << "split at " << split;
    }
}

TEST(BlockRoundTrip, PiecesAndAreasOfManySizes) {
    Bytes data = WordSoup(20000, 11);
    Bytes runs = RunsOfEveryLength();
    data.insert(data.end(), runs.begin(), runs.end());
    BlockEncoder encoder;
    Bytes stream = encoder.Encode(data.data(), data.size()).bytes;
    struct Case {
        size_t piece, area;
    };
    // The smallest pieces and areas make Decode return as often as possible, and the last case
    // feeds the whole stream at once.
    for (Case c : {Case{1, 1}, Case{1, 4096}, Case{3, 7}, Case{17, 255}, Case{1000, 1},
                   Case{stream.size(), 32760}}) {
        EXPECT_EQ(DecodePieces(stream, c.piece, c.area), data)
            << "pieces of " << c.piece << ", areas of " << c.area;
    }
}

}  // namespace
}  // namespace velmora
