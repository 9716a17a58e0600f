/*
 * Decodes a stream as a state machine that keeps every partial step in members. Each pass through
 * the loop first empties pending output, then reads a code's flag bit and bits. Code 0 ends the
 * stream; any other code is walked onto the stack, applied to the model, and emitted through the
 * run-length rule. A resume point lets a pass stop wherever input runs out or output fills, and go
 * on from there on the next call.
 */
#include "engine/block_decoder.h"

#include <algorithm>
#include <cstring>

namespace velmora {

using namespace block_code;

void BlockDecoder::Start() {
    model_.Start();
    stack_.fill(kFill);
    stackDepth_ = 0;
    firstByte_ = kFill;
    runPending_ = false;
    runCount_ = 0;
    lastByte_ = kFill;
    bitPosition_ = 0;
    flagBit_ = 0;
    bitsNeeded_ = 0;
    bitsRead_ = 0;
    value_ = 0;
    resume_ = kCodeStart;
    ended_ = false;
}

void BlockDecoder::Walk(int code) {
    stackDepth_ = 0;
    int k = code;
    // Suffixes are pushed from the last byte backwards. The chain's literal end, a code k ≤ 0
    // standing for byte -1 - k, therefore lands on top as the string's first byte.
    while (k > 0) {
        if (k > model_.highest) {
            // Not (yet) defined: stands for the byte 255. Only damaged streams
            // get here.
            k = -1 - 255;
            break;
        }
        if (stackDepth_ == kStackSize - 1) {
            // A chain longer than the dictionary: the entries form a loop,
            // which only a damaged stream can build. The stream ends here.
            stackDepth_ = 0;
            ended_ = true;
            return;
        }
        // The same age TouchChain sets on the encoder side, so both dictionaries age alike.
        model_.age[k] = kWalkAge;
        Push(model_.suffix[k]);
        k = model_.prefix[k];
    }
    firstByte_ = static_cast<uint8_t>(-1 - k);
    Push(firstByte_);
}

bool BlockDecoder::Emit(uint8_t*& out, uint8_t* outEnd) {
    // The usual case: no run under way, no escape in the string and room for
    // all of it.
    if (!runPending_ && runCount_ == 0 && stackDepth_ <= outEnd - out &&
        std::memchr(stack_.data(), kRunEscape, static_cast<size_t>(stackDepth_)) == nullptr) {
        for (int i = stackDepth_ - 1; i >= 0; --i) *out++ = stack_[static_cast<size_t>(i)];
        // stack_[0] is the string's last byte, the one later runs repeat.
        if (stackDepth_ > 0) lastByte_ = stack_[0];
        stackDepth_ = 0;
        resume_ = kCodeStart;
        return true;
    }
    for (;;) {
        // A run found in this or an earlier call is written first; if the area fills, the
        // remaining count waits for the next call.
        if (runCount_ > 0) {
            size_t n = std::min(static_cast<size_t>(runCount_), static_cast<size_t>(outEnd - out));
            std::memset(out, lastByte_, n);
            out += n;
            runCount_ -= static_cast<int>(n);
            if (runCount_ > 0) {
                resume_ = kRun;
                return false;
            }
        }
        while (stackDepth_ > 0) {
            uint8_t b = stack_[stackDepth_ - 1];
            // An escape may end one string and its count begin the next, so runPending_ carries
            // over between codes.
            if (runPending_) {
                if (b == 0) {
                    // With no room, runPending_ stays set and the count byte stays on the stack,
                    // so both are read again next time.
                    if (out == outEnd) {
                        resume_ = kStack;
                        return false;
                    }
                    *out++ = kRunEscape;
                } else {
                    // A count n repeats lastByte_ n - 1 more times; a count of 1 writes nothing
                    // more.
                    runCount_ = b - 1;
                }
                runPending_ = false;
                --stackDepth_;
                if (runCount_ > 0) break;
            } else if (b == kRunEscape) {
                runPending_ = true;
                --stackDepth_;
            } else {
                if (out == outEnd) {
                    resume_ = kStack;
                    return false;
                }
                *out++ = b;
                lastByte_ = b;
                --stackDepth_;
            }
        }
        if (runCount_ == 0 && stackDepth_ == 0) {
            resume_ = kCodeStart;
            return true;
        }
    }
}

bool BlockDecoder::Decode(const uint8_t* input, size_t& inputCount, uint8_t* output,
                          size_t& outputSpace, bool final) {
    const uint8_t* in = input;
    const uint8_t* const inEnd = input + inputCount;
    uint8_t* out = output;
    uint8_t* const outEnd = output + outputSpace;
    while (!ended_) {
        if (resume_ == kStack || resume_ == kRun) {
            if (!Emit(out, outEnd)) break;
        }
        if (resume_ == kCodeStart) {
            value_ = 0;
            bitsRead_ = 0;
            if (model_.flagMode) {
                resume_ = kFlagBit;
            } else {
                bitsNeeded_ = model_.width;
                resume_ = kCodeBits;
            }
        }
        if (resume_ == kFlagBit) {
            if (in == inEnd) break;
            flagBit_ = (*in >> bitPosition_) & 1;
            if (++bitPosition_ == 8) {
                bitPosition_ = 0;
                ++in;
            }
            bitsNeeded_ = flagBit_ ? model_.width : 8;
            resume_ = kCodeBits;
        }
        // Bits come least significant first; the first bits read are the low bits.
        while (bitsRead_ < bitsNeeded_ && in != inEnd) {
            // The bit position survives across calls, so a code may start mid-byte and span
            // several input bytes.
            int take = std::min(8 - bitPosition_, bitsNeeded_ - bitsRead_);
            uint32_t bits = (static_cast<uint32_t>(*in) >> bitPosition_) & ((1u << take) - 1);
            value_ |= bits << bitsRead_;
            bitsRead_ += take;
            bitPosition_ += take;
            if (bitPosition_ == 8) {
                bitPosition_ = 0;
                ++in;
            }
        }
        if (bitsRead_ < bitsNeeded_) break;

        int raw = static_cast<int>(value_);
        int code;
        if (model_.flagMode) {
            // In flag mode, flag 0 with raw 65 gives code -66, the byte 65. In plain mode, raw 65
            // gives code -191, the byte 190.
            code = flagBit_ ? raw : -1 - raw;
        } else {
            code = raw - kPlainBias;
        }
        // In flag mode this is flag 1 with all-zero bits; in plain mode it is raw 256.
        if (code == 0) {
            ended_ = true;
            resume_ = kCodeStart;
            break;
        }
        Walk(code);
        if (ended_) break;
        // The dictionary does not depend on the output, so it is brought up
        // to date before the string is written out.
        model_.AfterCode(code, firstByte_);
        resume_ = kStack;
    }
    // A partly read byte has not advanced in, so it is still counted as unconsumed.
    inputCount = static_cast<size_t>(inEnd - in);
    outputSpace = static_cast<size_t>(outEnd - out);
    if (ended_) return true;
    // Without the end code, the stream counts as finished only once the final piece is used up and
    // nothing waits for space.
    return final && in == inEnd && !HasPendingOutput();
}

}  // namespace velmora
