#include "engine/soundex.h"

#include <string>

#include "engine/case_routines.h"

namespace velmora {
namespace {

// Vowels, h, w, y, the apostrophe, colon, hyphen and blank carry no sound;
// every other letter of the table belongs to one of six consonant groups.
constexpr std::string_view kFrom = "':-aeiouhwy bfpv cgjkqszx dt l mn r";
constexpr std::string_view kTo = "            1111 22222222 33 4 55 6";
static_assert(kFrom.size() == kTo.size());

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char SoundOf(char c) {
    size_t at = kFrom.find(c);
    return at == std::string_view::npos ? c : kTo[at];
}

}  // namespace

uint16_t Soundex(const CharTables& tables, std::string_view word) {
    size_t first = 0;
    while (first < word.size() && !IsAsciiLetter(word[first])) ++first;
    if (first >= word.size()) return 0;
    std::string w = LowerString(tables, word.substr(first));
    if (static_cast<uint8_t>(w[0]) < 'a') return 0;
    uint32_t code = static_cast<uint8_t>(w[0]) - 96u;
    int digits = 0;
    char previous = SoundOf(w[0]);
    for (size_t i = 1; i < w.size() && digits < 3; ++i) {
        char sound = SoundOf(w[i]);
        if (sound != previous && sound != w[i] && sound != ' ') {
            code = code * 8 + static_cast<uint32_t>(sound - '0');
            ++digits;
        }
        previous = sound;
    }
    for (; digits < 3; ++digits) code *= 8;
    return static_cast<uint16_t>(code);
}

}  // namespace velmora
