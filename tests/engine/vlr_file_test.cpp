// Picture files: the block framing our writer cuts, expansion from memory and
// from files, and damaged files (truncated, random, counts past the end, empty
// blocks), which must give a wrong picture or an early end and nothing worse.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "engine/vlr_file.h"
#include "tests/support/block_stream_builder.h"
#include "tests/support/picture_like_data.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::BlockStreamBuilder;

// Position and length of one block's payload, just past its two-byte length.
struct Block {
    size_t offset, size;
};

// Splits a file into blocks, each a little-endian 16-bit length followed by that many bytes. For
// example, {3, 0, a, b, c} gives one block at offset 2 of size 3. A trailing lone byte, or a
// length running past the end, leaves pos off file.size() and fails the calling test.
std::vector<Block> Blocks(const Bytes& file) {
    std::vector<Block> blocks;
    size_t pos = 0;
    while (pos + 2 <= file.size()) {
        size_t n = file[pos] | (file[pos + 1] << 8);
        blocks.push_back({pos + 2, n});
        pos += 2 + n;
    }
    EXPECT_EQ(pos, file.size());
    return blocks;
}

// Decodes each block with exactly one call into one fresh output area and
// reports whether any input had to be left over; our writer's blocks must
// never need more.
Bytes ExpandOneCallPerBlock(const Bytes& file, bool* leftOver) {
    BlockDecoder d;
    Bytes out, area(kVlrOutputArea);
    *leftOver = false;
    for (const Block& b : Blocks(file)) {
        // in and space go in as counts, and Decode lowers them by what it consumed and produced.
        size_t in = b.size, space = area.size();
        // Only the final block is passed as last.
        bool last = b.offset + b.size == file.size();
        d.Decode(file.data() + b.offset, in, area.data(), space, last);
        // Once the stream has ended, one unconsumed byte is allowed; any more is reported as left
        // over.
        if (in > (d.Ended() ? 1u : 0u)) *leftOver = true;
        // The bytes produced are area.size() minus the space still free.
        out.insert(out.end(), area.begin(), area.end() - static_cast<std::ptrdiff_t>(space));
    }
    return out;
}

// Expands with a fresh decoder through the library's whole-file path.
Bytes Expand(const Bytes& file) {
    BlockDecoder d;
    return ExpandVlrBytes(d, file.data(), file.size());
}

// True when part matches the start of whole. Damaged input is judged this way: it may end early
// but must not produce other bytes.
bool IsPrefix(const Bytes& part, const Bytes& whole) {
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

TEST(VlrFile, BlocksFitOneOutputAreaEach) {
    // The fixed seed gives the same random sample on every run.
    std::mt19937 rng(4);
    Bytes random(200000);
    for (auto& b : random) b = static_cast<uint8_t>(rng());
    // The last sample consists only of the byte that the run test below places before a count.
    const Bytes samples[] = {
        {},
        testing::PictureLikeData(1024, 1024),
        random,
        Bytes(3 << 20, 0),  // long runs: many output bytes from few stream bytes
        Bytes(100000, 0x90),
    };
    for (const Bytes& data : samples) {
        Bytes file = CompressToVlr(data.data(), data.size());
        EXPECT_EQ(Expand(file), data);
        bool leftOver = false;
        EXPECT_EQ(ExpandOneCallPerBlock(file, &leftOver), data);
        EXPECT_FALSE(leftOver);
        // Every block also stays within kVlrMaxBlock.
        for (const Block& b : Blocks(file)) EXPECT_LE(b.size, kVlrMaxBlock);
    }
}

TEST(VlrFile, ABlockDecodingToMoreThanOneAreaLosesNothing) {
    // One block whose runs decode to 200 x 254 + 1 bytes.
    BlockStreamBuilder b;
    b.Literal('P');
    // Each of the 200 pairs extends the run of 'P' by 254, as the expected bytes show, so this one
    // block yields far more than one output area.
    for (int i = 0; i < 200; ++i) {
        b.Literal(0x90);
        b.Literal(255);
    }
    b.Literal('Q');
    b.End();
    Bytes stream = b.Bytes();
    // The two-byte little-endian length is built by hand, so the stream must stay under 65536
    // bytes.
    Bytes file = {static_cast<uint8_t>(stream.size()), static_cast<uint8_t>(stream.size() >> 8)};
    file.insert(file.end(), stream.begin(), stream.end());
    Bytes expected(200 * 254 + 1, 'P');
    expected.push_back('Q');
    EXPECT_EQ(Expand(file), expected);

    // Cut in two blocks, the first of which alone decodes to more than two
    // areas.
    const size_t cut = 350;
    ASSERT_GT(stream.size(), cut);
    // The cut falls wherever byte 350 lands in the coded stream, so decoder state must carry from
    // the first block into the second.
    Bytes split = {static_cast<uint8_t>(cut), static_cast<uint8_t>(cut >> 8)};
    split.insert(split.end(), stream.begin(), stream.begin() + cut);
    size_t rest = stream.size() - cut;
    split.push_back(static_cast<uint8_t>(rest));
    split.push_back(static_cast<uint8_t>(rest >> 8));
    split.insert(split.end(), stream.begin() + cut, stream.end());
    EXPECT_EQ(Expand(split), expected);
}

TEST(VlrFile, EmptyBlocksChangeNothing) {
    Bytes data = testing::PictureLikeData(200, 150);
    Bytes file = CompressToVlr(data.data(), data.size());
    // Starts with an empty block and puts another empty block after each real one.
    Bytes padded = {0, 0};
    for (const Block& b : Blocks(file)) {
        padded.push_back(static_cast<uint8_t>(b.size));
        padded.push_back(static_cast<uint8_t>(b.size >> 8));
        padded.insert(padded.end(), file.begin() + static_cast<std::ptrdiff_t>(b.offset),
                      file.begin() + static_cast<std::ptrdiff_t>(b.offset + b.size));
        padded.push_back(0);
        padded.push_back(0);
    }
    EXPECT_EQ(Expand(padded), data);
    // An empty file, a lone empty block, and one byte too short to hold a length all give nothing.
    EXPECT_TRUE(Expand({}).empty());
    EXPECT_TRUE(Expand({0, 0}).empty());
    EXPECT_TRUE(Expand({7}).empty());
}

TEST(VlrFile, TruncatedFilesEndEarly) {
    Bytes data = testing::PictureLikeData(300, 200, 3);
    Bytes file = CompressToVlr(data.data(), data.size());
    ASSERT_GT(Blocks(file).size(), 1u);
    BlockDecoder d;
    // Every length up to 2000 is tried, then every 97th. The same decoder serves every call, and
    // each result must be a prefix of the original.
    for (size_t len = 0; len < file.size(); len += (len < 2000 ? 1 : 97)) {
        Bytes out = ExpandVlrBytes(d, file.data(), len);
        ASSERT_TRUE(IsPrefix(out, data)) << "cut at " << len;
    }
}

TEST(VlrFile, CountsPastTheEndTakeWhatIsThere) {
    Bytes data = testing::PictureLikeData(64, 64);
    Bytes file = CompressToVlr(data.data(), data.size());
    ASSERT_EQ(Blocks(file).size(), 1u);
    // The length is set to 65535, past the file's end. The decoder takes the bytes that exist and
    // still yields the whole picture.
    file[0] = 0xFF;
    file[1] = 0xFF;
    EXPECT_EQ(Expand(file), data);
}

// Random and damaged files must never crash or overrun (run this under the
// sanitizers); the output of a damaged file stays within what its codes can
// stand for.
TEST(VlrFile, RandomAndDamagedFilesAreSafe) {
    std::mt19937 rng(20240601);
    BlockDecoder d;
    for (int round = 0; round < 300; ++round) {
        Bytes file(rng() % 3000);
        for (auto& b : file) b = static_cast<uint8_t>(rng());
        // On even rounds the length header is made to cover exactly the rest, so the random bytes
        // reach the decoder as one framed block; odd rounds keep random framing.
        if (file.size() >= 2 && round % 2 == 0) {
            size_t n = file.size() - 2;
            file[0] = static_cast<uint8_t>(n);
            file[1] = static_cast<uint8_t>(n >> 8);
        }
        Bytes out = ExpandVlrBytes(d, file.data(), file.size());
        // No code stands for more than a dictionary string of runs.
        EXPECT_LE(out.size(), file.size() * 8 * static_cast<size_t>(block_code::kStackSize) * 255);
    }
    Bytes data = testing::PictureLikeData(120, 90, 5);
    Bytes file = CompressToVlr(data.data(), data.size());
    // In every third byte from 2 on, one bit is flipped, and a second byte is overwritten at
    // random; that byte may be a header byte. Only crashes and overruns are checked here.
    for (size_t i = 2; i < file.size(); i += 3) {
        Bytes damaged = file;
        damaged[i] ^= static_cast<uint8_t>(1u << (i % 8));
        damaged[(i * 7) % damaged.size()] = static_cast<uint8_t>(rng());
        ExpandVlrBytes(d, damaged.data(), damaged.size());
    }
}

// A raw stream with no block framing is fed in pieces of 1 to 50 bytes into an area of 1 to 300
// bytes, with eight guard bytes of 0xEE after it.
TEST(VlrFile, RandomStreamsIntoSmallAreasStayInside) {
    std::mt19937 rng(77);
    for (int round = 0; round < 200; ++round) {
        Bytes stream(1 + rng() % 4000);
        for (auto& b : stream) b = static_cast<uint8_t>(rng());
        BlockDecoder d;
        size_t area = 1 + rng() % 300;
        Bytes buf(area + 8, 0xEE);
        size_t offset = 0;
        // At most 5000 calls, so a decoder that never reports finished still ends the round.
        for (int calls = 0; calls < 5000; ++calls) {
            // Near the end the piece shrinks to what is left, and to zero once offset reaches the
            // end; final is then set.
            size_t piece = std::min<size_t>(1 + rng() % 50, stream.size() - offset);
            bool final = offset + piece == stream.size();
            size_t in = piece, space = area;
            bool finished = d.Decode(stream.data() + offset, in, buf.data(), space, final);
            // Decode may only lower in and space, and it must never write past the area.
            ASSERT_LE(space, area);
            ASSERT_LE(in, piece);
            for (size_t k = area; k < buf.size(); ++k) ASSERT_EQ(buf[k], 0xEE);
            // Unconsumed bytes are offered again at the start of the next piece.
            offset += piece - in;
            if (finished) break;
        }
    }
}

// FileLayer works through tp.platform, so tp is declared before files.
class VlrFiles : public ::testing::Test {
  protected:
    testing::TempDir tmp;
    testing::TestPlatform tp;
    FileLayer files{tp.platform};
    BlockDecoder decoder;
};

TEST_F(VlrFiles, CompressAndExpandThroughFiles) {
    Bytes data = testing::PictureLikeData(256, 128);
    std::string source = tmp.Write("pic.bmp", std::string(data.begin(), data.end()));
    ASSERT_TRUE(CompressPicture(files, source, tmp.File("I00000.VLR")));
    // The modification time set on the picture file must reach the expanded bitmap.
    ASSERT_TRUE(tp.fs.SetModified(tmp.File("I00000.VLR"), 900000000));
    // Names match without regard to case.
    ASSERT_TRUE(ExpandPicture(files, decoder, tmp.File("i00000.vlr"), tmp.File("out.bmp")));
    std::string out = tmp.Read("out.bmp");
    EXPECT_EQ(Bytes(out.begin(), out.end()), data);
    int64_t seconds = 0;
    ASSERT_TRUE(tp.fs.GetModified(tmp.File("out.bmp"), &seconds));
    EXPECT_EQ(seconds, 900000000);
    // Every file opened along the way has been closed again.
    EXPECT_EQ(files.OpenCount(), 0u);
}

TEST_F(VlrFiles, FailuresLeaveNoBitmap) {
    Bytes data = testing::PictureLikeData(256, 256);
    std::string vlr = tmp.File("p.vlr");
    std::string source = tmp.Write("p.bmp", std::string(data.begin(), data.end()));
    ASSERT_TRUE(CompressPicture(files, source, vlr));
    // A missing picture file gives false and creates no bitmap.
    EXPECT_FALSE(ExpandPicture(files, decoder, tmp.File("missing.vlr"), tmp.File("a.bmp")));
    EXPECT_FALSE(tp.fs.Exists(tmp.File("a.bmp")));

    // Failing the open of b.bmp gives false and leaves no handle open.
    tp.fs.FailNth(testing::FsOp::Open, 1, "b.bmp");
    EXPECT_FALSE(ExpandPicture(files, decoder, vlr, tmp.File("b.bmp")));
    EXPECT_EQ(files.OpenCount(), 0u);

    // The second write to c.bmp fails, and the partly written c.bmp is removed.
    tp.fs.FailNth(testing::FsOp::Write, 2, "c.bmp");
    EXPECT_FALSE(ExpandPicture(files, decoder, vlr, tmp.File("c.bmp")));
    EXPECT_FALSE(tp.fs.Exists(tmp.File("c.bmp")));
    EXPECT_EQ(files.OpenCount(), 0u);

    // Compression that fails on its first write leaves no d.vlr, and a missing source bitmap also
    // gives false.
    tp.fs.FailNth(testing::FsOp::Write, 1, "d.vlr");
    EXPECT_FALSE(CompressPicture(files, source, tmp.File("d.vlr")));
    EXPECT_FALSE(tp.fs.Exists(tmp.File("d.vlr")));
    EXPECT_FALSE(CompressPicture(files, tmp.File("nothing.bmp"), tmp.File("e.vlr")));
}

TEST_F(VlrFiles, DamagedEmptyOrForeignPictureIsAnError) {
    Bytes data = testing::PictureLikeData(256, 256);
    Bytes file = CompressToVlr(data.data(), data.size());
    Bytes half(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
    // In memory a damaged picture still shows what it holds.
    EXPECT_TRUE(IsPrefix(ExpandVlrBytes(decoder, half.data(), half.size()), data));
    // Drops the last three bytes, so the final block is cut short.
    Bytes cutAtBlock = file;
    cutAtBlock.resize(file.size() - 3);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"half", std::string(half.begin(), half.end())},
        {"last bytes missing", std::string(cutAtBlock.begin(), cutAtBlock.end())},
        {"empty", ""},
        {"foreign", "BM this is a plain text file, no picture\n"},
    };
    // Each bad picture gives false with a reason, leaves the old bad.bmp as it was, and leaves no
    // bad.bmp.$$$ beside it.
    for (const auto& c : cases) {
        const std::string vlr = tmp.Write("bad.vlr", c.bytes);
        tmp.Write("bad.bmp", "old bitmap");
        std::string why;
        EXPECT_FALSE(ExpandPicture(files, decoder, vlr, tmp.File("bad.bmp"), &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_EQ(tmp.Read("bad.bmp"), "old bitmap") << c.name;
        EXPECT_FALSE(tp.fs.Exists(tmp.File("bad.bmp.$$$"))) << c.name;
    }
}

TEST_F(VlrFiles, OnlyRegularFilesAreReplaced) {
    Bytes data = testing::PictureLikeData(64, 64);
    const std::string source = tmp.Write("p.bmp", std::string(data.begin(), data.end()));
    const std::string vlr = tmp.File("p.vlr");
    ASSERT_TRUE(CompressPicture(files, source, vlr));
    const std::string picture = tmp.Read("p.vlr");
    tmp.Write("target.txt", "linked to");
    ASSERT_EQ(symlink(tmp.File("target.txt").c_str(), tmp.File("link.bmp").c_str()), 0);
    ASSERT_EQ(mkfifo(tmp.File("fifo.bmp").c_str(), 0600), 0);
    // Both calls refuse a symbolic link and a named pipe as target, and the reason names the
    // target. Afterwards both entries, and the file the link points to, are unchanged.
    for (const char* name : {"link.bmp", "fifo.bmp"}) {
        std::string why;
        EXPECT_FALSE(ExpandPicture(files, decoder, vlr, tmp.File(name), &why)) << name;
        EXPECT_NE(why.find(name), std::string::npos) << why;
        EXPECT_FALSE(CompressPicture(files, source, tmp.File(name), &why)) << name;
    }
    EXPECT_EQ(tp.fs.KindOf(tmp.File("link.bmp")), EntryKind::Link);
    EXPECT_EQ(tp.fs.KindOf(tmp.File("fifo.bmp")), EntryKind::Special);
    EXPECT_EQ(tmp.Read("target.txt"), "linked to");
    // Onto itself, under its own name or another spelling of it.
    EXPECT_FALSE(ExpandPicture(files, decoder, vlr, vlr));
    EXPECT_FALSE(ExpandPicture(files, decoder, vlr, tmp.path() + "/./p.vlr"));
    EXPECT_FALSE(CompressPicture(files, source, source));
    // The refused self-targets leave both the picture and the bitmap unchanged.
    EXPECT_EQ(tmp.Read("p.vlr"), picture);
    EXPECT_EQ(tmp.Read("p.bmp"), std::string(data.begin(), data.end()));
    // An existing regular file is replaced whole.
    tmp.Write("old.bmp", "old");
    ASSERT_TRUE(ExpandPicture(files, decoder, vlr, tmp.File("old.bmp")));
    EXPECT_EQ(tmp.Read("old.bmp"), std::string(data.begin(), data.end()));
}

}  // namespace
}  // namespace velmora
