#include "config/settings_values.h"

#include <limits>

namespace velmora {

std::string KeyOf(std::string_view line) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return {};
    return std::string(line.substr(0, eq + 1));
}

std::string ValueOf(std::string_view line) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::string(line);
    return std::string(line.substr(eq + 1));
}

std::string Cut(std::string_view text, size_t capacity) {
    return std::string(text.substr(0, capacity));
}

bool ParseStrictInt(std::string_view text, int32_t& out) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size()) return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

int32_t LooseIntValue(std::string_view line) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return 0;
    int32_t n = 0;
    return ParseStrictInt(line.substr(eq + 1), n) ? n : 0;
}

}  // namespace velmora
