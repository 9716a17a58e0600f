#pragma once
// The two fixed maps between the DOS character set (code page 437, in which
// the internal codes of character set 0 are written) and the Windows
// character set (code page 1252). They are not exact inverses.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

const std::array<uint8_t, 256>& DosToWindowsMap();
const std::array<uint8_t, 256>& WindowsToDosMap();

std::string DosToWindows(std::string_view text);
std::string WindowsToDos(std::string_view text);

}  // namespace velmora
