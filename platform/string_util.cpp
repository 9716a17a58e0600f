/*
 * The trims return views into the caller's text, so they are valid only as long as that text is.
 * ParseInteger accumulates digits in 64 bits and checks the caller's limits last.
 */
#include "platform/string_util.h"

namespace velmora {

std::string_view TrimLeft(std::string_view s, std::string_view chars) {
    const size_t first = s.find_first_not_of(chars);
    // A string made only of trimmed characters gives an empty view.
    return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

std::string_view TrimRight(std::string_view s, std::string_view chars) {
    const size_t last = s.find_last_not_of(chars);
    return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

std::string_view Trim(std::string_view s, std::string_view chars) {
    return TrimRight(TrimLeft(s, chars), chars);
}

bool ParseInteger(std::string_view s, int32_t& value, int32_t min, int32_t max) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i >= s.size()) return false;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        // 2147483648 is let through so that "-2147483648" can be read; the same digits without a
        // minus then fail the max test.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v < min || v > max) return false;
    value = static_cast<int32_t>(v);
    return true;
}

int32_t IntegerValue(std::string_view s) {
    int32_t v = 0;
    // A number outside the int32 range also counts as 0.
    return ParseInteger(s, v) ? v : 0;
}

}  // namespace velmora
