/*
 * Builds, for each of three legacy fonts, a 256-entry table from byte to Unicode code point,
 * starting from code page 1252 and overwriting the positions the font uses for letters and moved
 * punctuation. The tables are built together on first use and only read afterwards.
 * LegacyFontByName picks a table by font name, LegacyFontCodePoint looks up one byte, and
 * LegacyFontToUtf8 converts a whole string byte by byte.
 */
#include "platform/legacy_fonts.h"

#include <array>

#include "platform/path_util.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

using Table = std::array<char32_t, 256>;

// Punctuation that both the Greek and the Hebrew font keep in the high half
// (their low positions carry letters).
constexpr std::pair<unsigned char, char32_t> kSharedPunctuation[] = {
    {182, U'\u00B6'}, {185, U'"'}, {189, U'&'}, {191, U'('}, {192, U')'}, {196, U'-'},
    {198, U'/'},      {199, U':'}, {201, U'<'}, {203, U'>'}, {205, U'@'}, {206, U'['},
    {208, U']'},      {212, U'{'}, {213, U'|'}, {214, U'}'}, {215, U'~'},
};

// Serves as the base of every table, so any byte a font does not overwrite keeps its code page
// 1252 character.
Table Cp1252Table() {
    Table t{};
    for (int i = 0; i < 256; ++i) t[i] = Cp1252ToCodePoint(static_cast<unsigned char>(i));
    return t;
}

Table BuildGreek() {
    Table t = Cp1252Table();
    // Font letter -> small Greek letter; the capital is the same letter in upper case.
    constexpr std::pair<char, char32_t> kLetters[] = {
        {'a', U'\u03B1'}, {'b', U'\u03B2'}, {'g', U'\u03B3'}, {'d', U'\u03B4'}, {'e', U'\u03B5'},
        {'z', U'\u03B6'}, {'h', U'\u03B7'}, {'y', U'\u03B8'}, {'i', U'\u03B9'}, {'k', U'\u03BA'},
        {'l', U'\u03BB'}, {'m', U'\u03BC'}, {'n', U'\u03BD'}, {'c', U'\u03BE'}, {'o', U'\u03BF'},
        {'p', U'\u03C0'}, {'r', U'\u03C1'}, {'s', U'\u03C3'}, {'t', U'\u03C4'}, {'u', U'\u03C5'},
        {'f', U'\u03C6'}, {'x', U'\u03C7'}, {'q', U'\u03C8'}, {'w', U'\u03C9'}, {'j', U'\u03C2'},
        {'v', U'\u03DD'},
    };
    for (auto [latin, greek] : kLetters) {
        t[static_cast<unsigned char>(latin)] = greek;
        // Most capitals lie 0x20 below their small letter: U+03B1 gives U+0391. Final sigma has no
        // capital of its own and takes U+03A3, while digamma's capital is the code point just
        // below it.
        char32_t capital = greek == U'\u03C2'   ? U'\u03A3'
                           : greek == U'\u03DD' ? U'\u03DC'
                                                : greek - 0x20;
        // The Latin capital's position is the small letter's moved by 'A' − 'a', so the entry for
        // 'b' also fills 'B'.
        t[static_cast<unsigned char>(latin - 'a' + 'A')] = capital;
    }
    // Both the apostrophe and the backquote give the same right single quotation mark.
    t['\''] = U'\u2019';
    t['`'] = U'\u2019';
    // Written after the letters, at positions 182 and up, which no letter entry uses.
    for (auto [c, cp] : kSharedPunctuation) t[c] = cp;
    return t;
}

Table BuildHebrew() {
    Table t = Cp1252Table();
    constexpr std::pair<char, char32_t> kLetters[] = {
        {'a', U'\u05D0'},
        {'b', U'\u05D1'},
        {'g', U'\u05D2'},
        {'d', U'\u05D3'},
        {'h', U'\u05D4'},
        {'w', U'\u05D5'},
        {'z', U'\u05D6'},
        {'x', U'\u05D7'},
        {'j', U'\u05D8'},
        {'y', U'\u05D9'},
        {'k', U'\u05DB'},
        {'l', U'\u05DC'},
        {'m', U'\u05DE'},
        {'n', U'\u05E0'},
        {'s', U'\u05E1'},
        {'[', U'\u05E2'},
        {'p', U'\u05E4'},
        {'c', U'\u05E6'},
        {'q', U'\u05E7'},
        {'r', U'\u05E8'},
        {'v', U'\u05E9'},
        {'f', U'\uFB2B'},
        {'t', U'\u05EA'},
        // Final forms.
        {'$', U'\u05DA'},
        {'~', U'\u05DD'},
        {'!', U'\u05DF'},
        {'@', U'\u05E3'},
        {'#', U'\u05E5'},
    };
    for (auto [latin, hebrew] : kLetters) {
        t[static_cast<unsigned char>(latin)] = hebrew;
        // Hebrew letters have no case, so the Latin capital position gets the same letter; entries
        // on punctuation positions such as '[' or '$' fill only their own byte.
        if (latin >= 'a' && latin <= 'z') t[static_cast<unsigned char>(latin - 'a' + 'A')] = hebrew;
    }
    for (auto [c, cp] : kSharedPunctuation) t[c] = cp;
    return t;
}

Table BuildCyrillic() {
    Table t = Cp1252Table();
    // Font positions of the capital and the small letter, in alphabet order А .. Я.
    constexpr std::pair<unsigned char, unsigned char> kPairs[] = {
        {65, 97},  {66, 98},  {86, 118}, {71, 103}, {68, 100}, {69, 101}, {55, 56},  {90, 122},
        {73, 105}, {74, 106}, {75, 107}, {76, 108}, {77, 109}, {78, 110}, {79, 111}, {80, 112},
        {82, 114}, {83, 115}, {84, 116}, {85, 117}, {70, 102}, {88, 120}, {67, 99},  {72, 104},
        {87, 119}, {53, 54},  {92, 48},  {89, 121}, {172, 57}, {51, 52},  {49, 50},  {81, 113},
    };
    // The k-th pair gets the k-th capital counting up from U+0410, and its small letter 0x20
    // higher: the first pair gets U+0410 and U+0430.
    char32_t capital = U'\u0410';
    for (auto [big, small] : kPairs) {
        t[big] = capital;
        t[small] = capital + 0x20;
        ++capital;
    }
    t[96] = U'\u0451';  // ё
    return t;
}

struct Tables {
    Table greek = BuildGreek();
    Table hebrew = BuildHebrew();
    Table cyrillic = BuildCyrillic();
};

const Tables& AllTables() {
    // A function-local static is built once, on the first call, and its initialisation is
    // thread-safe in C++11 and later.
    static const Tables tables;  // constant after construction
    return tables;
}

}  // namespace

LegacyFont LegacyFontByName(std::string_view fontName) {
    // Names are compared with ASCII case folded, so any mix of upper and lower case selects the
    // same table; an empty name gives None.
    if (EqualsNoCase(fontName, "ZURovi")) return LegacyFont::Greek;
    if (EqualsNoCase(fontName, "VUDeva")) return LegacyFont::Hebrew;
    if (EqualsNoCase(fontName, "Natasha")) return LegacyFont::Cyrillic;
    return LegacyFont::None;
}

char32_t LegacyFontCodePoint(LegacyFont font, unsigned char c) {
    switch (font) {
        case LegacyFont::Greek:
            return AllTables().greek[c];
        case LegacyFont::Hebrew:
            return AllTables().hebrew[c];
        case LegacyFont::Cyrillic:
            return AllTables().cyrillic[c];
        case LegacyFont::None:
            break;
    }
    // Reached for None and for any value outside the enumeration; the byte is then read as code
    // page 1252.
    return Cp1252ToCodePoint(c);
}

std::string LegacyFontToUtf8(LegacyFont font, std::string_view text) {
    std::string out;
    // Only a capacity hint: some of these code points take three bytes in UTF-8, and the string
    // grows as needed.
    out.reserve(text.size() * 2);
    // Iterating as unsigned char keeps bytes 128–255 valid as table indexes rather than negative
    // values.
    for (unsigned char c : text) AppendUtf8(out, LegacyFontCodePoint(font, c));
    return out;
}

}  // namespace velmora
