// libFuzzer entry point for the block decoder and the picture framing.
// The first input byte picks what is tried:
//   0..84    the rest as a raw stream, cut into pieces and output areas whose
//            sizes come from the input;
//   85..169  the rest as the contents of a picture file;
//   170..255 the rest as data that our encoder compresses and the decoder must
//            give back exactly.
// Build with clang (target block_decoder_fuzz) and run, for example:
//   ./block_decoder_fuzz -max_len=20000 -runs=2000000

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/block_decoder.h"
#include "engine/block_encoder.h"
#include "engine/vlr_file.h"

namespace {

// Damaged streams may stand for far more output than input; past this the
// rest is not worth the time.
constexpr uint64_t kOutputLimit = 64u << 20;

void RawStream(const uint8_t* data, size_t size) {
    if (size < 2) return;
    size_t piece = 1 + data[0] % 64;
    size_t area = 1 + data[1] * 37;
    data += 2;
    size -= 2;
    velmora::BlockDecoder decoder;
    std::vector<uint8_t> out(area);
    size_t offset = 0;
    uint64_t total = 0;
    while (total < kOutputLimit) {
        size_t n = piece < size - offset ? piece : size - offset;
        bool final = offset + n == size;
        size_t in = n, space = area;
        bool finished = decoder.Decode(data + offset, in, out.data(), space, final);
        if (in > n || space > area) std::abort();
        offset += n - in;
        total += area - space;
        if (finished) break;
    }
}

void PictureFile(const uint8_t* data, size_t size) {
    velmora::BlockDecoder decoder;
    std::vector<uint8_t> area;
    uint64_t total = 0;
    velmora::VlrOutput count = [&](const uint8_t*, size_t n) {
        total += n;
        return total < kOutputLimit;
    };
    size_t pos = 0;
    bool ended = false;
    while (!ended && pos + 2 <= size) {
        size_t n = static_cast<size_t>(data[pos] | (data[pos + 1] << 8));
        pos += 2;
        n = n < size - pos ? n : size - pos;
        const uint8_t* block = data + pos;
        pos += n;
        if (!velmora::DecodeVlrBlock(decoder, block, n, pos + 2 > size, area, count, &ended)) {
            break;
        }
    }
}

void RoundTrip(const uint8_t* data, size_t size) {
    static velmora::BlockEncoder* encoder = new velmora::BlockEncoder();
    velmora::EncodedStream stream = encoder->Encode(data, size);
    velmora::BlockDecoder decoder;
    std::vector<uint8_t> out(size + 16);
    size_t in = stream.bytes.size(), space = out.size();
    decoder.Decode(stream.bytes.data(), in, out.data(), space, true);
    if (out.size() - space != size) std::abort();
    for (size_t i = 0; i < size; ++i) {
        if (out[i] != data[i]) std::abort();
    }
    std::vector<uint8_t> file = velmora::FrameVlrBlocks(stream);
    if (velmora::ExpandVlrBytes(decoder, file.data(), file.size()) !=
        std::vector<uint8_t>(data, data + size)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    uint8_t mode = data[0];
    if (mode < 85) {
        RawStream(data + 1, size - 1);
    } else if (mode < 170) {
        PictureFile(data + 1, size - 1);
    } else {
        RoundTrip(data + 1, size - 1);
    }
    return 0;
}
