/*
 * Reseed sets where the byte stream starts from a fixed seed; the two block transforms undo each
 * other only when both run from the same generator state.
 */
#include "engine/scrambler.h"

#include <algorithm>

namespace velmora {

void Scrambler::Reseed(uint8_t skip) {
    state_ = kScrambleSeed;
    for (int i = 0; i <= skip; ++i) Next();
}

void Scrambler::DescrambleBlock(uint8_t* buffer, size_t length) {
    for (size_t i = 0; i < length; ++i) buffer[i] ^= Next();
    std::reverse(buffer, buffer + length);
}

void Scrambler::ScrambleBlock(uint8_t* buffer, size_t length) {
    std::reverse(buffer, buffer + length);
    for (size_t i = 0; i < length; ++i) buffer[i] ^= Next();
}

}  // namespace velmora
