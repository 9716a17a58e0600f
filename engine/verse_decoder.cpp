/*
 * Decodes one verse into the engine's verse buffer, keeping only the separator-delimited segments
 * whose bit in the sub-text switches is set and recording each kept token's footnote flag.
 */
#include "engine/verse_decoder.h"

#include "engine/engine.h"
#include "engine/fatal.h"
#include "engine/verse_tokens.h"

namespace velmora {

void GETEXT(Engine& engine, int16_t n) {
    EngineContext& c = engine.ctx();
    VerseBuffer& v = engine.decoder().verse;
    Platform& platform = engine.platform();
    // The verse is recorded and the buffer emptied before the check, so n below 1 leaves an empty
    // buffer.
    v.currentVerse = n;
    v.count = 0;
    if (n < 1) return;

    VerseTokens tokens(engine, n);
    const uint8_t switches = c.subText;
    const uint16_t separator = c.segmentSeparator;
    uint16_t* out = v.tokens.data();
    int count = 0;
    int segmentStart = 0;
    int segment = 0;
    // Segments 0 to 2 follow bits 0 to 2 of subText; any later segment counts as off.
    auto segmentOn = [&](int s) { return s < 3 && ((switches >> s) & 1) != 0; };

    uint16_t t;
    while (tokens.Next(t)) {
        if (count >= kMaxVerseTokens) FatalMessage(platform, "Getext Verse Overflow 1002");
        v.footnote[static_cast<size_t>(count)] = tokens.Footnote() ? 1 : 0;
        out[count++] = t;
        if (t == separator) {
            // An off segment is dropped, its closing separator with it, by rewinding to its start:
            // switches 0b101 and tokens A | B | C keep A | C.
            if (!segmentOn(segment)) count = segmentStart;
            segmentStart = count;
            ++segment;
        }
    }
    if (!segmentOn(segment)) count = segmentStart;
    // A separator left at the very end is not kept.
    if (count > 0 && out[count - 1] == separator) --count;
    v.count = static_cast<uint16_t>(count);
}

}  // namespace velmora
