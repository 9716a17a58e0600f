#include "engine/block_encoder.h"

#include <algorithm>

namespace velmora {

using namespace block_code;

namespace {

// Packs values least significant bit first.
class BitWriter {
  public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void Put(uint32_t value, int bits) {
        acc_ |= static_cast<uint64_t>(value & ((1u << bits) - 1)) << count_;
        count_ += bits;
        total_ += static_cast<uint64_t>(bits);
        while (count_ >= 8) {
            out_.push_back(static_cast<uint8_t>(acc_));
            acc_ >>= 8;
            count_ -= 8;
        }
    }
    void Finish() {
        if (count_ > 0) out_.push_back(static_cast<uint8_t>(acc_));
        acc_ = 0;
        count_ = 0;
    }
    uint64_t bitsWritten() const { return total_; }

  private:
    std::vector<uint8_t>& out_;
    uint64_t acc_ = 0;
    int count_ = 0;
    uint64_t total_ = 0;
};

// Output bytes of one run-length token, given whether an escape came before.
uint32_t TokenOutput(uint8_t token, bool& runPending) {
    if (runPending) {
        runPending = false;
        return token == 0 ? 1u : static_cast<uint32_t>(token) - 1;
    }
    if (token == kRunEscape) {
        runPending = true;
        return 0;
    }
    return 1;
}

void PutCode(BitWriter& w, const BlockCodeModel& m, int code) {
    if (m.flagMode) {
        if (code < 0) {
            w.Put(0, 1);
            w.Put(static_cast<uint32_t>(-1 - code), 8);
        } else {
            w.Put(1, 1);
            w.Put(static_cast<uint32_t>(code), m.width);
        }
    } else {
        w.Put(static_cast<uint32_t>(code + kPlainBias), m.width);
    }
}

}  // namespace

BlockEncoder::BlockEncoder() : children_(static_cast<size_t>(kMaxCode + 1 + kPlainBias) * 256, 0) {}

std::vector<uint8_t> BlockEncoder::RunLengthTokens(const uint8_t* data, size_t size) {
    std::vector<uint8_t> tokens;
    tokens.reserve(size + size / 16 + 16);
    size_t i = 0;
    while (i < size) {
        uint8_t b = data[i];
        if (b == kRunEscape) {
            // The escape itself is written as escape + count 0; it does not
            // become the byte that later runs repeat, so it is never run.
            tokens.push_back(kRunEscape);
            tokens.push_back(0);
            ++i;
            continue;
        }
        size_t run = 1;
        while (i + run < size && data[i + run] == b) ++run;
        i += run;
        tokens.push_back(b);
        // Escape + n repeats the last byte n - 1 more times (n up to 255);
        // one or two repeats are cheaper as bytes.
        size_t more = run - 1;
        while (more >= 3) {
            size_t n = std::min<size_t>(more, 254);
            tokens.push_back(kRunEscape);
            tokens.push_back(static_cast<uint8_t>(n + 1));
            more -= n;
        }
        tokens.insert(tokens.end(), more, b);
    }
    return tokens;
}

void BlockEncoder::Follow(const BlockCodeModel::Change& change) {
    if (change.entry == 0) return;
    if (change.reused) {
        int16_t& old = children_[SlotIndex(change.oldPrefix, change.oldSuffix)];
        if (old == change.entry) old = 0;
    }
    // A string the dictionary already holds keeps its first entry.
    uint32_t index = SlotIndex(model_.prefix[change.entry], model_.suffix[change.entry]);
    if (children_[index] == 0) {
        children_[index] = static_cast<int16_t>(change.entry);
        used_.push_back(index);
    }
}

EncodedStream BlockEncoder::Encode(const uint8_t* data, size_t size) {
    for (uint32_t index : used_) children_[index] = 0;
    used_.clear();
    model_.Start();
    std::vector<uint8_t> tokens = RunLengthTokens(data, size);
    EncodedStream result;
    result.bytes.reserve(tokens.size() / 2 + 16);
    BitWriter writer(result.bytes);
    bool runPending = false;  // the decoder's run state before the next code
    size_t i = 0;
    const size_t n = tokens.size();
    while (i < n) {
        // The longest string the dictionary holds that the current width can
        // name and that stays within the output limit; a single byte always
        // qualifies.
        bool pending = runPending;
        uint32_t output = TokenOutput(tokens[i], pending);
        int best = -1 - tokens[i];
        size_t bestLength = 1;
        uint32_t bestOutput = output;
        bool bestPending = pending;
        int node = best;
        for (size_t j = i + 1; j < n; ++j) {
            int child = Lookup(node, tokens[j]);
            if (child == 0) break;
            node = child;
            output += TokenOutput(tokens[j], pending);
            if (output > kMaxCodeOutput) break;
            if (model_.Representable(node)) {
                best = node;
                bestLength = j - i + 1;
                bestOutput = output;
                bestPending = pending;
            }
        }
        PutCode(writer, model_, best);
        result.codes.push_back({writer.bitsWritten(), bestOutput});
        runPending = bestPending;
        if (best > 0) model_.TouchChain(best);
        Follow(model_.AfterCode(best, tokens[i]));
        i += bestLength;
    }
    PutCode(writer, model_, 0);
    result.codes.push_back({writer.bitsWritten(), 0});
    writer.Finish();
    return result;
}

}  // namespace velmora
