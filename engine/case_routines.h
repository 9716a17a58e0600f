#pragma once
// Case conversion on a version's character tables (EngineContext::tables), so
// the result depends on the version that is current: a Greek or Cyrillic
// version lowers its own letters, a version without letters of its own lowers
// nothing but ASCII, or nothing at all.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/font_map.h"

namespace velmora {

uint8_t ToLower(const CharTables& tables, uint8_t c);
uint8_t ToUpper(const CharTables& tables, uint8_t c);
// True when c is a small letter of the version: it lowers to itself and
// raises to something else.
bool IsSmallLetter(const CharTables& tables, uint8_t c);

// The text mapped through the lower or upper map (at most 255 characters).
std::string LowerString(const CharTables& tables, std::string_view s);
std::string UpperString(const CharTables& tables, std::string_view s);

// The text passed byte by byte through one of the 256-entry maps (map 0, map 1,
// the key map or a program-wide character-set map), at most 255 characters.
std::string MapString(const std::array<uint8_t, 256>& map, std::string_view s);

}  // namespace velmora
