#include "engine/verse_decoder.h"

#include "engine/engine.h"
#include "engine/fatal.h"

namespace velmora {
namespace {

constexpr int kStrongsSpan = 8853;
// The module whose text lies past the first 8 MB of its text.dat from this verse on.
constexpr int kTopicsHighVerse = 1856;
constexpr uint32_t kTopicsHighOffset = 8388608;

// Decides which tokens of a verse are kept, by the variant marking of the
// version's text kind and the variant options.
class VariantFilter {
  public:
    VariantFilter(EngineContext& c, const VersionHeader& h)
        : c_(c), kind_(h.textKind()), threeMarkers_(h.controlTokens() == 3) {
        c_.variantStateA = 0;
        c_.variantStateB = 0;
    }

    bool Keep(uint16_t t) {
        const uint8_t options = c_.variantOptions;
        uint8_t& a = c_.variantStateA;
        if (kind_ < 4) {
            const bool marker = t == 0 || (kind_ == 2 && (t == 3 || t == 4));
            if (marker) {
                a = (threeMarkers_ && a == 0) ? 2 : static_cast<uint8_t>((a + 1) % 3);
                return false;
            }
            if (a == 0) return true;
            return (options & 1) ? a == 2 : a == 1;
        }
        uint8_t& b = c_.variantStateB;
        if (t == 4) {
            b = static_cast<uint8_t>((b + 1) % 3);
            return false;
        }
        if (b != 0 && !((options & 2) ? b == 2 : b == 1)) return false;
        if (t == 0) {
            a = a == 0 ? 1 : 0;
            return false;
        }
        return a == 0 || (options & 1);
    }

  private:
    EngineContext& c_;
    const uint8_t kind_;
    const bool threeMarkers_;
};

}  // namespace

void GETEXT(Engine& engine, int16_t n) {
    EngineContext& c = engine.ctx();
    const VersionHeader& h = engine.header();
    DecoderState& d = engine.decoder();
    VerseBuffer& v = d.verse;
    Platform& platform = engine.platform();
    v.currentVerse = n;
    v.count = 0;

    IndexEntry where;
    if (n < 1 || !engine.ReadNdx(kSlotTextIndex, static_cast<uint32_t>(n), false, where)) return;
    uint64_t offset = where.offset;
    uint64_t length = where.length;
    if (h.revision() == 7 && h.ShortName() == "4Topics" && h.Date() == "4/29/98" &&
        h.ModuleFlag() == 0 && n > kTopicsHighVerse) {
        offset += kTopicsHighOffset;
    }
    if (c.textIn16BitUnits) {
        offset *= 2;
        length *= 2;
    }
    if (length > static_cast<uint64_t>(kMaxVerseBytes))
        FatalMessage(platform, "Getext Verse Overflow 1001");
    uint8_t* bytes = d.textBytes.data();
    const int size = static_cast<int>(length);
    engine.DREAD(kSlotText, size, bytes, static_cast<int64_t>(offset));

    const uint8_t switches = c.subText;
    VariantFilter filter(c, h);
    const bool wordTokens = h.wordTokens();
    const int firstStrongs = h.firstStrongs();
    const int wordLimit = c.extraWordTokens + 256;
    const uint16_t separator = c.segmentSeparator;
    int count = 0;
    int segmentStart = 0;
    int segment = 0;
    auto segmentOn = [&](int s) { return s < 3 && ((switches >> s) & 1) != 0; };

    // A token cut off by the end of the verse takes 0 for its missing byte.
    int i = 0;
    while (i < size) {
        int t;
        if (wordTokens) {
            t = bytes[i] | (i + 1 < size ? bytes[i + 1] << 8 : 0);
            i += 2;
        } else {
            const int b = bytes[i++];
            if (b < 128) {
                t = b;
            } else {
                const int high = i < size ? bytes[i++] : 0;
                t = (b - 128) + 128 * high;
            }
        }
        if (t < firstStrongs) {
            if (t > wordLimit) FatalMessage(platform, "GETEXT-Word Number too large");
            if (t >= 128 && t <= 255) FatalMessage(platform, "GETEXT-Word Number > 127 & < 256");
        } else {
            if (t > firstStrongs + kStrongsSpan)
                FatalMessage(platform, "GETEXT-Strongs number > 8853");
            if (c.strongsOption != 1) continue;
        }
        if (!filter.Keep(static_cast<uint16_t>(t))) continue;
        if (count >= kMaxVerseTokens) FatalMessage(platform, "Getext Verse Overflow 1002");
        v.tokens[count++] = static_cast<uint16_t>(t);
        if (t == separator) {
            if (!segmentOn(segment)) count = segmentStart;
            segmentStart = count;
            ++segment;
        }
    }
    if (!segmentOn(segment)) count = segmentStart;
    if (count > 0 && v.tokens[count - 1] == separator) --count;
    v.count = static_cast<uint16_t>(count);
}

}  // namespace velmora
