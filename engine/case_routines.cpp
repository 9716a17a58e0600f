/*
 * Looks characters up in the version's lower and upper maps; the string forms cut the text to
 * kMaxText bytes before mapping each byte.
 */
#include "engine/case_routines.h"

#include <algorithm>

#include "engine/text_utils.h"

namespace velmora {

uint8_t ToLower(const CharTables& tables, uint8_t c) {
    return tables.lower[c];
}

uint8_t ToUpper(const CharTables& tables, uint8_t c) {
    return tables.upper[c];
}

bool IsSmallLetter(const CharTables& tables, uint8_t c) {
    // A byte that maps to itself both ways, such as a digit, is no letter.
    return tables.lower[c] == c && tables.upper[c] != c;
}

std::string MapString(const std::array<uint8_t, 256>& map, std::string_view s) {
    std::string out(s.substr(0, std::min(s.size(), kMaxText)));
    for (char& c : out) c = static_cast<char>(map[static_cast<uint8_t>(c)]);
    return out;
}

std::string LowerString(const CharTables& tables, std::string_view s) {
    return MapString(tables.lower, s);
}

std::string UpperString(const CharTables& tables, std::string_view s) {
    return MapString(tables.upper, s);
}

}  // namespace velmora
