#pragma once
// Our encoder of the compressed block format (block_code_model.h): the bytes
// go through the run-length rule first, then through a greedy longest-match
// dictionary coder that keeps the decoder's dictionary, ages, history and mode
// in step with its own, so every code it writes is one the decoder can read.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/block_code_model.h"

namespace velmora {

// Where each code ends in the stream and how many bytes it decodes to; the
// picture framing cuts its blocks by these.
struct EncodedCode {
    uint64_t endBit = 0;
    uint32_t outputBytes = 0;
};

struct EncodedStream {
    std::vector<uint8_t> bytes;      // the stream, end code included, padded to a byte
    std::vector<EncodedCode> codes;  // in stream order; the last one is the end code
};

class BlockEncoder {
  public:
    // No code is made to stand for more output bytes than this, so that a
    // single code always fits into one output area of the decoder.
    static constexpr uint32_t kMaxCodeOutput = 32760;

    BlockEncoder();
    EncodedStream Encode(const uint8_t* data, size_t size);

    // The run-length form of the bytes, as the decoder's rule reads it back.
    static std::vector<uint8_t> RunLengthTokens(const uint8_t* data, size_t size);

  private:
    int Lookup(int prefix, uint8_t suffix) const {
        return children_[static_cast<size_t>(prefix + block_code::kPlainBias) * 256 + suffix];
    }
    static uint32_t SlotIndex(int prefix, uint8_t suffix) {
        return static_cast<uint32_t>(prefix + block_code::kPlainBias) * 256 + suffix;
    }
    void Follow(const BlockCodeModel::Change& change);

    BlockCodeModel model_;
    // (prefix code, suffix byte) -> the entry standing for that string, 0: none.
    std::vector<int16_t> children_;
    std::vector<uint32_t> used_;  // slots of children_ set since the last clearing
};

}  // namespace velmora
