#pragma once
// GETEXT: a verse of the current version into the engine's verse buffer
// (decoder().verse), filtered by the options SetVOpt set: the sub-text
// selection, the variant readings shown and whether Strong's numbers stay.

#include <cstdint>

namespace velmora {

class Engine;

// Decodes verse n and records it as the current verse. A verse that the text
// index does not hold decodes as empty. Inconsistent module data ends in
// FatalMessage: "Getext Verse Overflow 1001" (more than 16002 bytes),
// "Getext Verse Overflow 1002" (more than 8000 tokens kept),
// "GETEXT-Word Number too large", "GETEXT-Word Number > 127 & < 256",
// "GETEXT-Strongs number > 8853".
void GETEXT(Engine& engine, int16_t n);

}  // namespace velmora
