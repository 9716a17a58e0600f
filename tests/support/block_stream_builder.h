#pragma once
// Writes compressed block streams code by code for tests, keeping the
// dictionary model in step the way the decoder will, so a test can place
// exactly the codes (or raw bit patterns) it wants.

#include <cstdint>
#include <vector>

#include "engine/block_code_model.h"

namespace velmora::testing {

class BlockStreamBuilder {
  public:
    BlockStreamBuilder() { model.Start(); }

    // A literal byte (code -1 - byte).
    void Literal(uint8_t byte) { Code(-1 - byte); }
    // Any code at the current width and mode, then the model's update.
    void Code(int code);
    // The end code.
    void End();
    // Bits as they stand, least significant first, without touching the model.
    void Raw(uint32_t value, int bits);
    // The stream so far, padded to a whole byte.
    std::vector<uint8_t> Bytes() const;

    BlockCodeModel model;

  private:
    uint8_t FirstByte(int code) const;
    std::vector<uint8_t> bytes_;
    uint64_t acc_ = 0;
    int count_ = 0;
};

}  // namespace velmora::testing
