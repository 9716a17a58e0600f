#pragma once
// Reading the word dictionary (layouts in dictionary_layout.h).

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace velmora {

class Engine;

// Rebuilds the word at position p (0..31) of a front-coded block from the
// block's 32 code bytes and its work area, of which the first workSize bytes
// may be used. A code that keeps more characters than the previous word has,
// or runs past the work area, shows "RDTOKEN Overflow" through FatalMessage.
std::string RDTOKEN(Platform& platform, const uint8_t* work, int workSize, int p,
                    const uint8_t* codes);

// Fills the engine's dictionary entry (decoder().word) for word w (token
// 257 + w) of the current version and puts its text into the context's
// current-token string (front-coded dictionaries raise a small first letter
// in versions with the case rules, the text length turning negative).
// A word outside the index shows "GETEXT-Word Number too large", an entry
// pointing outside tokens.dat "ReadWord - Invalid Token Offset".
// The entry is kept in the version's word cache unless keep is false: a
// search probing the dictionary reads many words it never shows.
void ReadWord(Engine& engine, int w, bool keep = true);

}  // namespace velmora
