#pragma once
// The first start of the program in a data directory: no desktop of the
// user's exists yet. The program then opens a Bible at its beginning, puts
// the commands a reader uses most on the function keys, and, on a dark
// desktop theme, writes light text on the theme's dark window colour. A
// desktop the user has is never changed by this.

#include <array>
#include <cstdint>

#include "config/user_options.h"

namespace velmora {

// F1 Getting Started, F2 Passage, F3 Word search, F4 Phrase search, F5 Next,
// F6 Previous, F7 Definition (the lexicon), F8 Note, F9 Edit Note, F10 Copy
// Verses, F11 Print Passage, F12 Select Versions. A key whose command is not
// available stays disabled like its menu item.
std::array<uint8_t, kFunctionKeys> DefaultFunctionKeys();

// Binds the function keys that hold no command yet and chooses colours that
// read on the theme (dark: white text, lime highlight on the window colour).
void SeedFirstStart(UserOptions& options, bool darkTheme);

}  // namespace velmora
