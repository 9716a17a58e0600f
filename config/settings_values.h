#pragma once
// Small helpers on the "key=value" lines of the settings files.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Lines of the settings files are read and written up to this length.
constexpr size_t kSettingsLineCapacity = 255;

// The key part of a line: everything up to and including the first "=";
// empty when the line has none.
std::string KeyOf(std::string_view line);
// The value of a line: everything after the first "=" (the whole line when
// it has none).
std::string ValueOf(std::string_view line);
// The text cut to a capacity, as fixed-capacity strings assign.
std::string Cut(std::string_view text, size_t capacity);

// A strict decimal 32-bit integer: optional leading blanks, an optional sign,
// at least one digit and nothing after. False for anything else or overflow.
bool ParseStrictInt(std::string_view text, int32_t& out);
// The integer after the first "=" of a line, 0 when there is no "=" or the
// value is not a number.
int32_t LooseIntValue(std::string_view line);

}  // namespace velmora
