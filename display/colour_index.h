#pragma once
// The colour settings are indices into a fixed table: 0 to 15 the sixteen
// basic colours, 16 to 36 the platform's system colours 0 to 20 (21 is the
// window background). Values are RGB with red in the low byte.

#include <cstdint>

#include "platform/system_colours.h"

namespace velmora {

constexpr int kColourIndexCount = 37;

// The RGB value (red in the low byte) of a colour index; indices outside
// 0..36 are clamped to the nearest end. System colours come from `system`,
// else from the classic light scheme.
uint32_t ColourIndexRgb(int index, const SystemColours* system = nullptr);

}  // namespace velmora
