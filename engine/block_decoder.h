#pragma once
// The resumable decoder of the compressed block format (block_code_model.h).
// It is fed the stream in pieces and writes into output areas of limited size,
// keeping its whole state between calls, so a stream may be split at any byte
// and the output at any size. One decoder object is one work area: the owner
// keeps it (it is large) and calls Start before each new stream.
//
// Damaged input never makes it read or write outside its buffers: it decodes
// into wrong bytes or ends early.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/block_code_model.h"

namespace velmora {

class BlockDecoder {
  public:
    // Where the next call goes on.
    enum ResumePoint : uint8_t {
        kCodeStart = 0,  // at the start of a code
        kFlagBit = 1,    // the flag bit of a code is still to be read
        kCodeBits = 2,   // inside the bits of a code
        kStack = 3,      // the output stack is not yet emptied
        kRun = 4,        // a run is not yet finished
    };

    BlockDecoder() { Start(); }

    // Fills the work area and sets the start values.
    void Start();

    // Consumes input and produces output until the input is used up, the
    // output area is full or the stream has ended. On return inputCount holds
    // the bytes not consumed (the first of them may be partly read: pass the
    // same bytes again on the next call) and outputSpace the space left.
    // Returns true when the stream has ended (end code, or damage that ends
    // it) or when the final input has been used up and no output is pending.
    bool Decode(const uint8_t* input, size_t& inputCount, uint8_t* output, size_t& outputSpace,
                bool final);

    // Bytes of the last decoded string (or of a run) wait for output space.
    bool HasPendingOutput() const { return stackDepth_ > 0 || runCount_ > 0; }
    // The end code was met, or the stream was found damaged beyond going on.
    bool Ended() const { return ended_; }

    const BlockCodeModel& model() const { return model_; }
    ResumePoint resumePoint() const { return resume_; }
    int bitPosition() const { return bitPosition_; }

  private:
    // Pushes the string of a code on the stack (top = first byte).
    void Walk(int code);
    // Writes the stack through the run-length rule; false when the area filled.
    bool Emit(uint8_t*& out, uint8_t* outEnd);
    void Push(uint8_t byte) { stack_[stackDepth_++] = byte; }

    BlockCodeModel model_;
    std::array<uint8_t, block_code::kStackSize> stack_{};
    int stackDepth_ = 0;
    uint8_t firstByte_ = 0;  // first byte of the string decoded last
    bool runPending_ = false;
    int runCount_ = 0;
    uint8_t lastByte_ = 0;  // last plain byte written (repeated by runs)
    int bitPosition_ = 0;   // in the current input byte, 0..7
    int flagBit_ = 0;
    int bitsNeeded_ = 0;
    int bitsRead_ = 0;
    uint32_t value_ = 0;  // the bits of the code read so far
    ResumePoint resume_ = kCodeStart;
    bool ended_ = false;
};

}  // namespace velmora
