#pragma once
// Which lexicon a typed Strong's number belongs to.

#include <string_view>

namespace velmora {

constexpr int kStrongsGreek = 0;
constexpr int kStrongsHebrew = 1;
constexpr int kStrongsInvalid = -1;

// 0 Greek, 1 Hebrew, -1 not a valid number. A number written with a leading
// "0", or above 5999, is Hebrew up to 8853; other numbers are Greek, except
// 2717 and 3203..3302, which the Greek lexicon does not use.
int StrongsKind(std::string_view text);

}  // namespace velmora
