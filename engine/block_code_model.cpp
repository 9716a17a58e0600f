/*
 * Holds the adaptive dictionary state that decoder and encoder must change in the same way. Start
 * resets it. After each code, the code's chain is walked to refresh ages, and then AfterCode runs.
 * AfterCode updates the 500-code history and the mode, grows the width or reuses an old entry, and
 * defines the entry "previous code plus first byte".
 */
#include "engine/block_code_model.h"

namespace velmora {

using namespace block_code;

void BlockCodeModel::Start() {
    // Both bytes of every prefix hold the fill byte.
    prefix.fill(static_cast<int16_t>(kFill << 8 | kFill));
    suffix.fill(kFill);
    age.fill(kFill);
    // The history starts empty except for entry 0, which keeps the fill byte:
    // its first visit lowers the hit count.
    history.fill(0);
    history[0] = kFill;
    width = 1;
    threshold = 2;
    flagMode = true;
    highest = 0;
    previous = 0;
    replacement = 1;
    hitCount = 0;
    historyIndex = 0;
}

bool BlockCodeModel::Representable(int code) const {
    // In flag mode any byte code fits, and a dictionary code needs width bits. In plain mode the
    // raw value code + 256 must fit, so at width 10 codes -256..767 qualify.
    if (flagMode) return code <= 0 || code < (1 << width);
    return code + kPlainBias >= 0 && code + kPlainBias < (1 << width);
}

void BlockCodeModel::TouchChain(int code) {
    // Chains of codes an encoder sends always end in a byte; the step limit
    // only guards against a damaged dictionary.
    for (int steps = 0; code > 0 && code <= kMaxCode && steps < kStackSize; ++steps) {
        age[code] = kWalkAge;
        code = prefix[code];
    }
}

void BlockCodeModel::UpdateHistory(int code) {
    if (history[historyIndex] != 0) --hitCount;
    bool hit = code > 0;
    history[historyIndex] = hit ? 1 : 0;
    if (hit) ++hitCount;
    historyIndex = historyIndex == kHistorySize - 1 ? 0 : historyIndex + 1;
    bool wantFlag = hitCount < kPlainModeHits;
    if (wantFlag != flagMode) {
        flagMode = wantFlag;
        // Plain mode keeps raw values 0..255 for bytes, so the width grows 256 entries earlier:
        // width 10 grows at 1024 in flag mode and at 768 in plain mode.
        threshold = (1 << width) - (flagMode ? 0 : kPlainBias);
    }
}

int BlockCodeModel::ChooseEntryToReuse() {
    int start = replacement;
    // 257 exceeds every age, so the first entry visited is always a candidate. With ages 3 then 1
    // ahead, the second is picked; its age falls to 0, which stops the search.
    int bestAge = 257;
    int chosen = replacement;
    for (;;) {
        replacement = replacement == kMaxCode ? 1 : replacement + 1;
        uint8_t& a = age[replacement];
        if (a < bestAge) {
            chosen = replacement;
            bestAge = a;
        }
        a = static_cast<uint8_t>(a - 1);  // 0 wraps to 255
        if (a == 0 || replacement == start) break;
    }
    return chosen;
}

BlockCodeModel::Change BlockCodeModel::AfterCode(int code, uint8_t firstByte) {
    Change change;
    // The first code of a stream defines no entry.
    if (previous != 0) {
        UpdateHistory(code);
        int entry;
        if (highest == kMaxCode) {
            entry = ChooseEntryToReuse();
            change.reused = true;
        } else {
            entry = ++highest;
            if (highest >= threshold) {
                ++width;
                threshold = (1 << width) - (flagMode ? 0 : kPlainBias);
            }
        }
        change.entry = entry;
        change.oldPrefix = prefix[entry];
        change.oldSuffix = suffix[entry];
        prefix[entry] = static_cast<int16_t>(previous);
        suffix[entry] = firstByte;
        age[entry] = kNewAge;
    }
    previous = code;
    return change;
}

}  // namespace velmora
