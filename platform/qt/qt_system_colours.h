#pragma once
// The system colours of the program's colour table taken from a Qt palette,
// so that colour indices 16 to 36 follow the desktop's theme.

#include <QPalette>

#include "platform/system_colours.h"

namespace velmora {

SystemColours SystemColoursFromPalette(const QPalette& palette);

// True when the palette's window colour is dark (a dark theme).
bool IsDarkPalette(const QPalette& palette);

}  // namespace velmora
