/*
 * Builds compressed block streams bit by bit for tests. Code writes one code, as a flag bit plus a
 * literal or a dictionary code, or as a biased fixed-width value. It then advances the
 * BlockCodeModel with the first byte of that code's chain, so the widths of later codes match what
 * a decoder would expect. Raw packs bits least significant first into an accumulator and flushes
 * whole bytes; Bytes copies the stream and pads the final partial byte.
 */
#include "tests/support/block_stream_builder.h"

namespace velmora::testing {

using namespace block_code;

// The value is masked to its bits and placed above the count_ pending bits, and each whole byte is
// then flushed. Example: Raw(5, 3) and then Raw(1, 1) leave acc_ at 0b1101 with count_ 4, and
// nothing is flushed until 8 bits are pending.
void BlockStreamBuilder::Raw(uint32_t value, int bits) {
    acc_ |= static_cast<uint64_t>(value & ((1u << bits) - 1)) << count_;
    count_ += bits;
    while (count_ >= 8) {
        bytes_.push_back(static_cast<uint8_t>(acc_));
        acc_ >>= 8;
        count_ -= 8;
    }
}

// Follows the prefix links from a dictionary code down to its literal (a negative code) and
// returns that byte, -1 - code: code -66 gives byte 65. A chain longer than kStackSize returns 0,
// and a positive code above model.highest returns 255.
uint8_t BlockStreamBuilder::FirstByte(int code) const {
    for (int steps = 0; code > 0 && code <= model.highest; ++steps) {
        if (steps == kStackSize) return 0;  // a loop: the decoder ends the stream
        code = model.prefix[code];
    }
    if (code > 0) return 255;
    return static_cast<uint8_t>(-1 - code);
}

// In flag mode a 0 bit is followed by the 8-bit literal byte, and a 1 bit by the code at
// model.width bits. Otherwise the code is written as code + kPlainBias at model.width bits.
void BlockStreamBuilder::Code(int code) {
    if (model.flagMode) {
        if (code < 0) {
            Raw(0, 1);
            Raw(static_cast<uint32_t>(-1 - code), 8);
        } else {
            Raw(1, 1);
            Raw(static_cast<uint32_t>(code), model.width);
        }
    } else {
        Raw(static_cast<uint32_t>(code + kPlainBias), model.width);
    }
    // Code 0 ends the stream, so the model is not advanced.
    if (code == 0) return;
    uint8_t first = FirstByte(code);
    // Only codes already in the dictionary have a chain to touch; literals and the code being
    // defined are passed over.
    if (code > 0 && code <= model.highest) model.TouchChain(code);
    model.AfterCode(code, first);
}

void BlockStreamBuilder::End() {
    Code(0);
}

// The stream is copied so the builder can go on writing; the pending bits make up the low end of
// one last byte, and its upper bits are zero.
std::vector<uint8_t> BlockStreamBuilder::Bytes() const {
    std::vector<uint8_t> out = bytes_;
    if (count_ > 0) out.push_back(static_cast<uint8_t>(acc_));
    return out;
}

}  // namespace velmora::testing
