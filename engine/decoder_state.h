#pragma once
// The decoder's program-wide records: the decoded verse with its highlight
// flags, the dictionary entry ReadWord filled last and the Strong's numbers
// met. The engine owns one (Engine::decoder()); every decoding call works on
// it, so a caller uses a result before the next call that fills it.

#include <array>
#include <cstdint>

#include "engine/strongs_sets.h"
#include "engine/verse_buffer.h"

namespace velmora {

// The dictionary entry of one word (ReadWord).
struct WordEntry {
    uint32_t occurrenceOffset = 0;  // of its occurrence list in xref.dat
    uint16_t occurrenceLength = 0;  // bytes
    // Characters of the text; negative when the stored word begins with a
    // small letter (front-coded dictionaries only).
    int16_t textLength = 0;
    uint32_t textOffset = 0;  // in tokens.dat
};

struct DecoderState {
    VerseBuffer verse;
    WordEntry word;
    StrongsSets strongs;
    // The raw bytes of the verse being decoded.
    std::array<uint8_t, kMaxVerseBytes> textBytes{};
};

}  // namespace velmora
