#pragma once
// Character tables of a version: case maps, character classes and the maps
// between internal codes, typed keys and font characters, built from the
// version's Fonts.Map or from the defaults of its character set.

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

class FileLayer;

// Character classes.
constexpr uint8_t kClassCapital = 1;
constexpr uint8_t kClassSmall = 2;
constexpr uint8_t kClassDigit = 4;
constexpr uint8_t kClassOther = 8;
constexpr uint8_t kClassSpecial = 16;

struct CharTables {
    std::array<uint8_t, 256> lower{};
    std::array<uint8_t, 256> upper{};
    std::array<uint8_t, 256> cls{};
    std::array<uint8_t, 256> keyMap{};
    std::array<uint8_t, 256> map0{};  // internal code -> font character
    std::array<uint8_t, 256> map1{};  // font character -> internal code

    // Identity maps, class 8, digits class 4.
    void Reset();
    // Lower/upper of ASCII letters, classes of digits, letters and "#".
    void AsciiDefaults();
};

// The font of each character-set code, set by the last "DefaultFont" line read
// for that code. Owned by the engine.
struct FontNameTable {
    std::array<std::string, 256> names;
};

// Builds the tables for the version directory dir (ending in "/") whose
// character set is charset; fontName receives the version's font.
// A duplicate internal code ends in FatalMessage.
void LoadFontMap(FileLayer& files, const std::string& dir, uint8_t charset, CharTables& tables,
                 std::string& fontName, FontNameTable& fontNames);

// The built-in tables of a character set, as used when there is no Fonts.Map.
void ApplyCharsetDefaults(uint8_t charset, CharTables& tables, std::string& fontName);

}  // namespace velmora
