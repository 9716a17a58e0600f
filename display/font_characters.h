#pragma once
// Verse lines hold the version's internal character codes; the screen shows
// the characters of the version's font. This passes the text of a rich-text
// line through the version's map 0 (internal code -> font character) and
// leaves the rich-text syntax (control words, escapes, braces) alone.

#include <array>
#include <cstdint>
#include <string>

#include "engine/engine_interface.h"

namespace velmora {

std::string ToFontCharacters(const std::string& line, const std::array<uint8_t, 256>& map0);

// ShowsThroughMap0 (engine/engine_interface.h) tells which character sets.

}  // namespace velmora
