#pragma once
// The generator behind scrambled module files (revision 7) and the block
// transform that hides their bytes.

#include <cstddef>
#include <cstdint>

namespace velmora {

constexpr uint32_t kScrambleSeed = 0x5A3C6E1Du;

class Scrambler {
public:
    // Back to the start-up state.
    void Reset() { state_ = kScrambleSeed; }
    // Sets the state to the seed and discards skip + 1 values.
    void Reseed(uint8_t skip);
    uint8_t Next() {
        state_ *= kScrambleSeed;
        return static_cast<uint8_t>((state_ >> 11) & 0xFF);
    }
    // XORs byte i with the i-th value drawn, then reverses the whole block.
    void DescrambleBlock(uint8_t* buffer, size_t length);
    // The inverse of DescrambleBlock for the same generator state.
    void ScrambleBlock(uint8_t* buffer, size_t length);

private:
    uint32_t state_ = kScrambleSeed;
};

}  // namespace velmora
