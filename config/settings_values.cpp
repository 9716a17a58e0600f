/*
 * Helpers that split a settings line at its first "=" and read its value; each returns a new
 * std::string, so none keeps a view into the line.
 */
#include "config/settings_values.h"

#include "platform/string_util.h"

namespace velmora {

std::string KeyOf(std::string_view line) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return {};
    // The "=" stays in the key: "Size=12" gives "Size=", so key plus value rebuilds the line.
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
    return ParseInteger(TrimLeft(text), out);
}

int32_t LooseIntValue(std::string_view line) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return 0;
    int32_t n = 0;
    // Any value ParseStrictInt rejects gives 0, the same as a line without "=".
    return ParseStrictInt(line.substr(eq + 1), n) ? n : 0;
}

}  // namespace velmora
