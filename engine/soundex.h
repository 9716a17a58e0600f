#pragma once
// The sound code of a word, used to offer words that sound like the typed one.

#include <cstdint>
#include <string_view>

#include "engine/font_map.h"

namespace velmora {

// The letter number of the word's first letter ("a" = 1) times 512 plus three
// octal digits for the following consonant groups; words that differ only in
// vowels, h, w, y and doubled consonants share a code. 0 when the word has no
// letter. The word is lowered with the version's lower map.
uint16_t Soundex(const CharTables& tables, std::string_view word);

}  // namespace velmora
