#pragma once
// The tokens of a stored verse that the display options keep, one by one:
// text.dat read through the text index, tokens taken apart, Strong's numbers
// dropped unless the Strong's option keeps them, and variant readings
// filtered by the version's marking and the variant options. GETEXT builds
// the verse buffer from them; a search that only asks whether a word stands
// in a verse reads them up to the first match.

#include <cstdint>

#include "engine/engine.h"
#include "engine/fatal.h"

namespace velmora {

// Decides which tokens of a verse are kept, by the variant marking of the
// version's text kind and the variant options. The state counters are kept
// here while the verse is read and left in the context at the end.
class VariantFilter {
  public:
    VariantFilter(EngineContext& c, const VersionHeader& h)
        : c_(&c),
          kind_(h.textKind()),
          threeMarkers_(h.controlTokens() == 3),
          options_(c.variantOptions) {}
    // A filter of its own, outside any version's context.
    VariantFilter(int textKind, int controlTokens, uint8_t options)
        : kind_(static_cast<uint8_t>(textKind)),
          threeMarkers_(controlTokens == 3),
          options_(options) {}
    ~VariantFilter() {
        if (c_ == nullptr) return;
        c_->variantStateA = a_;
        c_->variantStateB = b_;
    }
    VariantFilter(const VariantFilter&) = delete;
    VariantFilter& operator=(const VariantFilter&) = delete;

    bool Keep(uint16_t t) {
        if (kind_ < 4) {
            const bool marker = t == 0 || (kind_ == 2 && (t == 3 || t == 4));
            if (marker) {
                if (a_ == 0) firstReading_ = false;
                a_ = (threeMarkers_ && a_ == 0) ? 2 : static_cast<uint8_t>((a_ + 1) % 3);
                return false;
            }
            if (a_ == 0) return true;
            if (a_ == 1) firstReading_ = true;
            return (options_ & 1) ? a_ == 2 : a_ == 1;
        }
        if (t == 4) {
            b_ = static_cast<uint8_t>((b_ + 1) % 3);
            return false;
        }
        if (b_ != 0 && !((options_ & 2) ? b_ == 2 : b_ == 1)) return false;
        if (t == 0) {
            a_ = a_ == 0 ? 1 : 0;
            return false;
        }
        return a_ == 0 || (options_ & 1);
    }

    // Whether the token kept last belongs to a footnote the first-kind option
    // brought in: an addition, not a reading in place of another.
    bool ShownReading() const {
        if (!(options_ & 1)) return false;
        return kind_ < 4 ? a_ == 2 && !firstReading_ : a_ == 1;
    }

  private:
    EngineContext* c_ = nullptr;
    const uint8_t kind_;
    const bool threeMarkers_;
    const uint8_t options_;
    uint8_t a_ = 0;
    uint8_t b_ = 0;
    bool firstReading_ = false;  // the marked stretch has a first reading
};

class VerseTokens {
  public:
    // Verse n of the current version. A verse the text index does not hold
    // has no tokens; one longer than 16002 bytes is fatal ("Getext Verse
    // Overflow 1001").
    VerseTokens(Engine& engine, int16_t n);

    // The next kept token; false after the last. Tokens that cannot stand in
    // the version are fatal ("GETEXT-Word Number too large", "GETEXT-Word
    // Number > 127 & < 256", "GETEXT-Strongs number > 8853").
    bool Next(uint16_t& token) {
        while (i_ < size_) {
            int t;
            if (wordTokens_) {
                t = bytes_[i_] | (i_ + 1 < size_ ? bytes_[i_ + 1] << 8 : 0);
                i_ += 2;
            } else {
                const int b = bytes_[i_++];
                if (b < 128) {
                    t = b;
                } else {
                    // A token cut off by the end of the verse takes 0 for its missing byte.
                    const int high = i_ < size_ ? bytes_[i_++] : 0;
                    t = (b - 128) + 128 * high;
                }
            }
            if (t < firstStrongs_) {
                if (t > wordLimit_) FatalMessage(platform_, "GETEXT-Word Number too large");
                if (t >= 128 && t <= 255) {
                    FatalMessage(platform_, "GETEXT-Word Number > 127 & < 256");
                }
            } else {
                if (t > firstStrongs_ + kStrongsSpan) {
                    FatalMessage(platform_, "GETEXT-Strongs number > 8853");
                }
                if (!keepStrongs_) continue;
            }
            if (!filter_.Keep(static_cast<uint16_t>(t))) continue;
            token = static_cast<uint16_t>(t);
            return true;
        }
        return false;
    }
    // Whether the token given last comes from a shown footnote.
    bool Footnote() const { return filter_.ShownReading(); }

  private:
    static constexpr int kStrongsSpan = 8853;

    Platform& platform_;
    VariantFilter filter_;
    const uint8_t* bytes_ = nullptr;
    int size_ = 0;
    int i_ = 0;
    const bool wordTokens_;
    const int firstStrongs_;
    const int wordLimit_;
    const bool keepStrongs_;
};

}  // namespace velmora
