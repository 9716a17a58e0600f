#pragma once
// The three legacy screen fonts of the module collection put Greek, Hebrew and
// Cyrillic letters on the positions of Latin letters and move punctuation up
// into the high half of the code page. These tables are ours: they give, for
// each byte of such a font, the Unicode character it stands for, so that the
// text can be shown in any font the system has (docs/legacy-fonts.md).

#include <string>
#include <string_view>

namespace velmora {

enum class LegacyFont {
    None,      // an ordinary font: bytes are code page 1252
    Greek,     // "ZURovi"
    Hebrew,    // "VUDeva", written right to left
    Cyrillic,  // "Natasha"
};

// The legacy font of a font name (compared without regard to case), None for
// any other name.
LegacyFont LegacyFontByName(std::string_view fontName);

// The Unicode character of a byte shown in the font; bytes the font leaves
// alone are code page 1252.
char32_t LegacyFontCodePoint(LegacyFont font, unsigned char c);

// The whole text as UTF-8.
std::string LegacyFontToUtf8(LegacyFont font, std::string_view text);

}  // namespace velmora
