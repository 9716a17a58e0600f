#pragma once
// The compressed block format shared by the decoder and our encoder: code
// values, the limits of the work area, and the adaptive dictionary whose
// updates both sides must make in exactly the same order.
//
// A stream is a sequence of codes packed least significant bit first. A code
// is a signed 16-bit value: 0 ends the stream, -1 - c stands for the byte c and
// a positive k for dictionary entry k (1..kMaxCode). In flag mode every code
// is preceded by one bit: 0 = an 8-bit literal byte follows, 1 = a code of
// `width` bits follows (0 = end). In plain mode every code takes `width` bits
// and the raw value r stands for the code r - 256.
//
// The decoded bytes pass through a run-length rule: kRunEscape is not written;
// the byte after it is a count n, 0 writes one kRunEscape, otherwise the last
// byte written is repeated n - 1 more times.

#include <array>
#include <cstdint>

namespace velmora {

namespace block_code {

constexpr int kMaxCode = 7935;        // last dictionary entry
constexpr int kStackSize = 7936;      // longest string a code can stand for
constexpr int kHistorySize = 500;     // codes remembered for the mode choice
constexpr int kPlainModeHits = 375;   // dictionary codes among the last 500 for plain mode
constexpr int kPlainBias = 256;       // plain raw value = code + 256
constexpr uint8_t kFill = 0x7F;       // the work area's fill byte before a stream
constexpr uint8_t kRunEscape = 0x90;  // run-length escape of the decoded bytes
constexpr uint8_t kWalkAge = 4;       // age of entries a decoded code walked through
constexpr uint8_t kNewAge = 2;        // age of a newly defined entry
constexpr int kMaxWidth = 13;         // widest code the dictionary size allows

}  // namespace block_code

// The adaptive part of the work area: code width, mode, the dictionary with
// its ages and the history of the last 500 codes. After each code the decoder
// (and the encoder, to stay in step) walks the code's chain (TouchChain or the
// decoder's own walk) and then calls AfterCode.
struct BlockCodeModel {
    int width = 1;         // current code width in bits
    int threshold = 2;     // dictionary size at which the width grows
    bool flagMode = true;  // every code preceded by a flag bit
    int highest = 0;       // highest dictionary entry defined so far
    int previous = 0;      // the code before the current one (0: none)
    int replacement = 1;   // where the search for an entry to reuse goes on
    int hitCount = 0;      // dictionary codes among the last 500 (may start below 0)
    int historyIndex = 0;  // 0..499

    // Index 0 is unused; entries 1..kMaxCode.
    std::array<int16_t, block_code::kMaxCode + 1> prefix{};
    std::array<uint8_t, block_code::kMaxCode + 1> suffix{};
    std::array<uint8_t, block_code::kMaxCode + 1> age{};
    std::array<uint8_t, block_code::kHistorySize + 1> history{};

    // Fills the tables with the fill byte and sets the start values.
    void Start();

    // What AfterCode changed in the dictionary: the entry (0 when none) with
    // its prefix and suffix before the change, so an encoder can keep its
    // lookup of (prefix, suffix) pairs in step.
    struct Change {
        int entry = 0;
        bool reused = false;
        int16_t oldPrefix = 0;
        uint8_t oldSuffix = 0;
    };

    // Steps after a code has been decoded: history and mode, a new dictionary
    // entry (previous code + first byte of the current string) when there is
    // a previous code; then the current code becomes the previous one.
    Change AfterCode(int code, uint8_t firstByte);

    // Sets the age of every entry on the chain of a (valid, positive) code.
    void TouchChain(int code);

    bool IsDefined(int code) const { return code > 0 && code <= highest; }
    // Whether the code can be written at the current width and mode.
    bool Representable(int code) const;

  private:
    void UpdateHistory(int code);
    int ChooseEntryToReuse();
};

}  // namespace velmora
