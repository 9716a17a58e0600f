/*
 * Maps a colour index to an RGB value from the sixteen fixed colours or a system-colour set.
 */
#include "display/colour_index.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

constexpr uint32_t Rgb(uint32_t rrggbb) {
    // Swaps the outer bytes, so 0x800000 becomes 0x000080, putting red in the low byte.
    return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

// The sixteen basic colours.
constexpr std::array<uint32_t, 16> kBasic = {
    Rgb(0x000000), Rgb(0x800000), Rgb(0x008000), Rgb(0x808000), Rgb(0x000080), Rgb(0x800080),
    Rgb(0x008080), Rgb(0x808080), Rgb(0xC0C0C0), Rgb(0xFF0000), Rgb(0x00FF00), Rgb(0xFFFF00),
    Rgb(0x0000FF), Rgb(0xFF00FF), Rgb(0x00FFFF), Rgb(0xFFFFFF),
};

}  // namespace

uint32_t ColourIndexRgb(int index, const SystemColours* system) {
    index = std::clamp(index, 0, kColourIndexCount - 1);
    if (index < 16) return kBasic[index];
    // Without a `system` set, one default SystemColours, built once, supplies indices 16 to 36.
    static const SystemColours kClassic;
    return (system ? *system : kClassic).rgb[index - 16];
}

}  // namespace velmora
