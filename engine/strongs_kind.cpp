#include "engine/strongs_kind.h"

#include <algorithm>
#include <cstdint>

#include "engine/text_utils.h"

namespace velmora {

int StrongsKind(std::string_view text) {
    int32_t n = IntegerValue(text);
    // A value of 0 only stands for itself when it was written as zeros.
    if (n == 0 &&
        (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; }))) {
        return kStrongsInvalid;
    }
    if (n < 0) return kStrongsInvalid;
    if ((!text.empty() && text.front() == '0') || n > 5999) {
        return n < 8854 ? kStrongsHebrew : kStrongsInvalid;
    }
    if (n == 2717 || (n >= 3203 && n <= 3302)) return kStrongsInvalid;
    return kStrongsGreek;
}

}  // namespace velmora
