/*
 * Fills in first-start defaults: function keys without a command get the default codes, and on a
 * dark theme the untouched default colours become light ones.
 */
#include "app/first_start.h"

namespace velmora {

std::array<uint8_t, kFunctionKeys> DefaultFunctionKeys() {
    return {97, 32, 29, 28, 38, 39, 35, 34, 22, 12, 14, 40};
}

void SeedFirstStart(UserOptions& options, bool darkTheme) {
    const auto keys = DefaultFunctionKeys();
    for (int k = 0; k < kFunctionKeys; ++k) {
        // A key that already holds a command keeps it.
        if (options.FunctionKey[k] == 0) options.FunctionKey[k] = keys[k];
    }
    if (darkTheme && options.TextColour == kDefaultTextColour &&
        options.BackgroundColour == kDefaultBackgroundColour) {
        options.TextColour = 15;       // white
        options.HighlightColour = 10;  // lime
    }
}

}  // namespace velmora
