#pragma once
// The platform's system colours 0 to 20, as the colour settings name them
// (16 + n is system colour n): scroll bar, desktop, active caption, inactive
// caption, menu, window, window frame, menu text, window text, caption text,
// active border, inactive border, application workspace, highlight,
// highlight text, button face, button shadow, grey text, button text,
// inactive caption text, button highlight. Values are RGB with red in the
// low byte. The desktop program takes them from its toolkit's palette, so
// that the system colours follow the desktop's light or dark theme; without
// a screen they keep the classic light scheme.

#include <array>
#include <cstdint>

namespace velmora {

constexpr int kSystemColourCount = 21;

struct SystemColours {
    std::array<uint32_t, kSystemColourCount> rgb = {
        0xC0C0C0, 0x808000, 0x800000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000,
        0x000000, 0x000000, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x800000,
        0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080, 0x000000, 0xC0C0C0, 0xFFFFFF,
    };
};

}  // namespace velmora
