/*
 * Opens verse n for VerseTokens: its offset and length come from the text index, doubled for text
 * stored in 16-bit units, and its bytes are viewed in place in the text slot or, failing that,
 * read into the decoder's textBytes buffer.
 */
#include "engine/verse_tokens.h"

namespace velmora {
namespace {

// The module whose text lies past the first 8 MB of its text.dat from this verse on.
constexpr int kTopicsHighVerse = 1856;
constexpr uint32_t kTopicsHighOffset = 8388608;

}  // namespace

VerseTokens::VerseTokens(Engine& engine, int16_t n)
    : platform_(engine.platform()),
      filter_(engine.ctx(), engine.header()),
      wordTokens_(engine.header().wordTokens()),
      firstStrongs_(engine.header().firstStrongs()),
      wordLimit_(engine.ctx().extraWordTokens + 256),
      keepStrongs_(engine.ctx().strongsOption == 1) {
    EngineContext& c = engine.ctx();
    const VersionHeader& h = engine.header();
    IndexEntry where;
    // A verse below 1 or missing from the index keeps size_ 0, so Next returns false at once.
    if (n < 1 || !engine.ReadNdx(kSlotTextIndex, static_cast<uint32_t>(n), false, where)) return;
    uint64_t offset = where.offset;
    uint64_t length = where.length;
    if (h.revision() == 7 && h.ShortName() == "4Topics" && h.Date() == "4/29/98" &&
        h.ModuleFlag() == 0 && n > kTopicsHighVerse) {
        // The offset is added before the 16-bit doubling.
        offset += kTopicsHighOffset;
    }
    if (c.textIn16BitUnits) {
        offset *= 2;
        length *= 2;
    }
    if (length > static_cast<uint64_t>(kMaxVerseBytes)) {
        FatalMessage(platform_, "Getext Verse Overflow 1001");
    }
    size_ = static_cast<int>(length);
    // Read where the file lies in memory; copied out otherwise.
    bytes_ = c.slots.View(kSlotText, static_cast<int64_t>(offset), size_);
    if (bytes_ == nullptr) {
        uint8_t* copy = engine.decoder().textBytes.data();
        engine.DREAD(kSlotText, size_, copy, static_cast<int64_t>(offset));
        bytes_ = copy;
    }
}

}  // namespace velmora
