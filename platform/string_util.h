#pragma once
// The program's one set of trims and one decimal integer reader. Each caller
// names the characters its text is padded with; numbers are read the same
// way everywhere, with the caller's limits.

#include <cstdint>
#include <limits>
#include <string_view>

namespace velmora {

// What the trims remove unless told otherwise.
inline constexpr std::string_view kBlank = " ";

// s without the characters of chars at its start, at its end, or at both.
std::string_view TrimLeft(std::string_view s, std::string_view chars = kBlank);
std::string_view TrimRight(std::string_view s, std::string_view chars = kBlank);
std::string_view Trim(std::string_view s, std::string_view chars = kBlank);

// The whole of s as a decimal integer: an optional sign ("+" or "-"), at
// least one digit and nothing else (no blanks). False, value untouched, for
// anything else or a value outside min..max.
bool ParseInteger(std::string_view s, int32_t& value,
                  int32_t min = std::numeric_limits<int32_t>::min(),
                  int32_t max = std::numeric_limits<int32_t>::max());
// ParseInteger, with a non-number counting as 0.
int32_t IntegerValue(std::string_view s);

}  // namespace velmora
