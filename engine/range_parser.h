#pragma once
// Typed ranges: "gen 3:4-6:2", "gen 3-5", "jn 3" for passages of the current
// version, and "12-20" style number ranges for topics, lexicon entries and
// notes.

#include <cstdint>
#include <string_view>

#include "engine/engine.h"
#include "engine/reference_problem.h"

namespace velmora {

// Modes of ParseRange: 0..3 read numbers, 4..6 read verse references.
constexpr int kRangeStrongs = 0;  // numbers; a leading "0" marks a Hebrew number
constexpr int kRangeNumbers = 1;  // numbers
constexpr int kRangeShort = 2;    // numbers up to 32767 (kinds up to 3)
constexpr int kRangeClamped = 3;  // numbers, both ends clamped to 1999
constexpr int kRangeVerses = 4;   // verse references (5 and 6 read the same way)

// Failing steps.
constexpr int kRangeBadFrom = 1;     // the start is not a verse of the version
constexpr int kRangeBadTo = 2;       // the end is not a verse of the version
constexpr int kRangeReversed = 4;    // the end lies before the start
constexpr int kRangeOutOfRange = 5;  // a number below 0 or beyond what the mode allows
constexpr int kRangeNotNumber = 6;   // a numeric mode was given something else

constexpr int32_t kRangeFailFrom = 65535;
constexpr int32_t kRangeFailTo = 65534;

struct RangeResult {
    int step = 0;  // 0: success; otherwise the failing step
    int32_t from = kRangeFailFrom;
    int32_t to = kRangeFailTo;
    // Numeric modes: a number from 100000 up is split into a kind
    // (number div 100000 - 1) and the remainder; -1 when not split.
    int fromKind = -1;
    int toKind = -1;
    // Mode 0: the range was written with a leading "0" (Hebrew numbers);
    // from and to then come back negative.
    bool zeroPrefixed = false;
    // References: what is wrong with the part that failed (steps 1, 2, 4).
    ReferenceProblem problem;

    bool ok() const { return step == 0; }
};

// Parses text in the given mode. References are resolved in the current
// version of engine; the current reference is left on the end of the range.
RangeResult ParseRange(Engine& engine, std::string_view text, int mode);

}  // namespace velmora
