#pragma once
// Letters with accents and the plain letters they are written with when a
// keyboard has no accents: a search for "corazon" finds "corazón", "senor"
// finds "señor". Character set 0 (internal codes of code page 437) folds its
// accented Latin letters (and the cedilla and tilde letters); the other
// character sets fold nothing.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Whether the character set has letters with accents to fold.
bool FoldsAccents(uint8_t charset);

// The plain letter of internal code c in the character set; c itself when it
// carries no accent.
uint8_t FoldAccent(uint8_t charset, uint8_t c);

// Whether some letter with an accent is written c when made plain ("e" for
// "é", "è", ...).
bool HasAccentedForms(uint8_t charset, uint8_t c);

// Whether the text holds a letter with an accent, and the text with every
// such letter made plain.
bool HasAccents(uint8_t charset, std::string_view text);
std::string FoldAccents(uint8_t charset, std::string_view text);

}  // namespace velmora
