#pragma once
#include <string_view>

namespace velmora {

// File-name pattern match with "*" and "?", without regard to case.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace velmora
