#include "display/colour_index.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

constexpr uint32_t Rgb(uint32_t rrggbb) {
    return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

constexpr std::array<uint32_t, kColourIndexCount> kTable = {
    // The sixteen basic colours.
    Rgb(0x000000),
    Rgb(0x800000),
    Rgb(0x008000),
    Rgb(0x808000),
    Rgb(0x000080),
    Rgb(0x800080),
    Rgb(0x008080),
    Rgb(0x808080),
    Rgb(0xC0C0C0),
    Rgb(0xFF0000),
    Rgb(0x00FF00),
    Rgb(0xFFFF00),
    Rgb(0x0000FF),
    Rgb(0xFF00FF),
    Rgb(0x00FFFF),
    Rgb(0xFFFFFF),
    // System colours 0..20: scroll bar, desktop, active caption, inactive
    // caption, menu, window, window frame, menu text, window text, caption
    // text, active border, inactive border, application workspace, highlight,
    // highlight text, button face, button shadow, grey text, button text,
    // inactive caption text, button highlight.
    Rgb(0xC0C0C0),
    Rgb(0x008080),
    Rgb(0x000080),
    Rgb(0x808080),
    Rgb(0xC0C0C0),
    Rgb(0xFFFFFF),
    Rgb(0x000000),
    Rgb(0x000000),
    Rgb(0x000000),
    Rgb(0xFFFFFF),
    Rgb(0xC0C0C0),
    Rgb(0xC0C0C0),
    Rgb(0x808080),
    Rgb(0x000080),
    Rgb(0xFFFFFF),
    Rgb(0xC0C0C0),
    Rgb(0x808080),
    Rgb(0x808080),
    Rgb(0x000000),
    Rgb(0xC0C0C0),
    Rgb(0xFFFFFF),
};

}  // namespace

uint32_t ColourIndexRgb(int index) {
    return kTable[std::clamp(index, 0, kColourIndexCount - 1)];
}

}  // namespace velmora
