#pragma once
// Font enumeration and text metrics of the platform, as the rich-text header
// needs them: the family and pitch of a font and its character set. The
// desktop program answers from Qt's font database; programs without a screen
// know no fonts.

#include <cstdint>
#include <string>

namespace velmora {

// The metrics of one font, in the platform-neutral form of the classic
// text-metrics record.
struct FontTextMetrics {
    // High nibble: family (0x10 serif, 0x20 sans serif, 0x30 fixed pitch
    // ("modern"), 0x40 script, 0x50 decorative, 0 unknown). Low nibble: bit 1
    // variable pitch, bit 2 vector font, bit 4 outline (TrueType) font, bit 8
    // device font.
    uint8_t pitchAndFamily = 0;
    // Character set number: 0 Western (ANSI), 1 default, 2 symbol, 161 Greek,
    // 177 Hebrew, 204 Cyrillic, ...
    uint8_t charSet = 0;
};

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    // The metrics of the font named fontName (8-bit Windows character set).
    // False when the font cannot be measured.
    virtual bool GetTextMetrics(const std::string& fontName, FontTextMetrics& out) = 0;
};

// For programs without a screen: no font can be measured.
class NoFontMetrics : public FontMetrics {
  public:
    bool GetTextMetrics(const std::string&, FontTextMetrics&) override { return false; }
};

}  // namespace velmora
