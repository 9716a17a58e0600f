#pragma once
// The decoder's program-wide records: the decoded verse with its highlight
// flags, the dictionary entry ReadWord filled last and the Strong's numbers
// met. The engine owns one (Engine::decoder()); every decoding call works on
// it, so a caller uses a result before the next call that fills it.

#include <array>
#include <cstdint>

#include "engine/strongs_sets.h"
#include "engine/verse_buffer.h"
#include "engine/word_cache.h"

namespace velmora {

struct DecoderState {
    VerseBuffer verse;
    WordEntry word;
    StrongsSets strongs;
    // The raw bytes of the verse being decoded.
    std::array<uint8_t, kMaxVerseBytes> textBytes;  // filled before each use
};

}  // namespace velmora
