#pragma once
// The decoded verse: the filtered token list GETEXT leaves behind, the
// highlight flag of each token position (set by search, read by NextWord)
// and the verse it belongs to. One per program, owned by the engine's
// DecoderState; valid until the next GETEXT.

#include <array>
#include <cstdint>

namespace velmora {

constexpr int kMaxVerseTokens = 8000;
// text.dat bytes one verse may take.
constexpr int kMaxVerseBytes = 16002;

struct VerseBuffer {
    uint16_t count = 0;
    std::array<uint16_t, kMaxVerseTokens> tokens;  // valid below count
    // One more than the token positions, as search expects.
    std::array<uint8_t, kMaxVerseTokens + 1> highlight{};
    // Whether the token at each position belongs to a reading shown only
    // with the footnotes option (set by GETEXT, read by NextWord).
    std::array<uint8_t, kMaxVerseTokens> footnote{};
    // The verse GETEXT decoded last (0 before the first).
    int16_t currentVerse = 0;

    void ClearHighlights() { highlight.fill(0); }
    void MarkHighlight(int position) {
        if (position >= 0 && position <= kMaxVerseTokens) highlight[position] = 1;
    }
    bool Highlighted(int position) const {
        return position >= 0 && position <= kMaxVerseTokens && highlight[position] != 0;
    }
    bool Footnote(int position) const {
        return position >= 0 && position < kMaxVerseTokens && footnote[position] != 0;
    }
};

}  // namespace velmora
