#pragma once
// The header of a rich-text document made from verse lines: the colour table
// (text and highlight colour), the font table (body font, the Hebrew and Greek
// fonts, the fixed-pitch font and, for versions in a script of their own, the
// version's font) and the starting paragraph format. The codes the
// formatting table emits (\f1..\f5, \cf1, \cf2) refer to these tables.

#include <cstdint>
#include <string>

#include "platform/font_metrics.h"

namespace velmora {

class EngineInterface;

constexpr size_t kRtfHeaderCapacity = 512;
constexpr size_t kRtfFontEntryCapacity = 64;

struct RtfHeaderSettings {
    bool bold = false;
    int sizePoints = 10;
    std::string bodyFontName;
    std::string fixedFontName;
    // The program-wide display font: the font of a script for which neither
    // the version nor the font table names one.
    std::string defaultFontName;
    // Colours as RGB values, red in the low byte.
    uint32_t textColour = 0x000000;
    uint32_t highlightColour = 0x008000;
};

// "\red" r "\green" g "\blue" b ";".
std::string RtfColourEntry(uint32_t colour);

// The family, character set and pitch of the font as the platform measures
// it, then a blank and the name; a blank and the name alone when the font
// cannot be measured. At most 64 characters.
std::string RtfFontEntry(FontMetrics& metrics, const std::string& fontName);

// The font of character-set code charset: the current version's own font when
// the version is of that code and names one, else the font table's entry for
// the code, else the default display font.
std::string CharsetFontName(EngineInterface& ops, uint8_t charset,
                            const std::string& defaultFontName);

// The whole header (at most 512 characters) for the current version.
std::string BuildRtfHeader(EngineInterface& ops, FontMetrics& metrics,
                           const RtfHeaderSettings& settings);

}  // namespace velmora
