#pragma once
// The program-wide options record: fonts, colours, printer layout, default
// modules, the version and note-set lists and the function-key codes. One
// instance lives in ProgramSettings; its field names follow the keys of the
// desktop files.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// A font style as the desktop files store it: bold 1, italic 2, underline 4,
// strike-out 8.
enum FontStyleBit : uint8_t {
    kFontBold = 1,
    kFontItalic = 2,
    kFontUnderline = 4,
    kFontStrikeOut = 8,
};

// Capacities of the string fields (assignment cuts to them).
constexpr size_t kFontNameCapacity = 32;
constexpr size_t kPrinterNameCapacity = 16;
constexpr int kListSlots = 26;          // Versions and Notes: slots 0 to 25
constexpr int kDefaultModuleTypes = 5;  // DefaultNotes: module types 0 to 4
constexpr int kFunctionKeys = 12;
constexpr size_t kSpeedKeyLimit = 100;  // speed keys kept at most

// A key combination the user gave a command (Options > Speed Keys), in the
// portable text of a key sequence ("Ctrl+G").
struct SpeedKey {
    std::string keys;
    uint8_t code = 0;  // command code 1..100
    bool operator==(const SpeedKey&) const = default;
};

// Colour indices of the colour table (defaults of a fresh installation).
constexpr int32_t kDefaultBackgroundColour = 21;
constexpr int32_t kDefaultTextColour = 0;
constexpr int32_t kDefaultHighlightColour = 2;
constexpr int32_t kColourIndexLast = 36;  // 0..15 basic colours, 16..36 system colours

// A colour index outside the table is taken as the nearest end.
constexpr int32_t ClampColourIndex(int32_t index) {
    return index < 0 ? 0 : index > kColourIndexLast ? kColourIndexLast : index;
}

// Font sizes in points: a size that is not given (0 or less) is the default
// 10; others are kept within what the font dialog offers.
constexpr int32_t kDefaultFontSize = 10;
constexpr int32_t kSmallestFontSize = 6;
constexpr int32_t kLargestFontSize = 72;
constexpr int32_t FontSizeInRange(int32_t points) {
    if (points <= 0) return kDefaultFontSize;
    return points < kSmallestFontSize ? kSmallestFontSize
           : points > kLargestFontSize ? kLargestFontSize
                                       : points;
}

struct UserOptions {
    std::string Language;  // 3 characters; kept in Davuv.Ira, not in desktop files

    std::string FontName;
    int32_t FontSize = 10;
    uint8_t FontStyle = 0;
    std::string FixedFontName;
    int32_t FixedFontSize = 10;
    std::string PrinterFontName;
    int32_t PrinterFontSize = 10;
    uint8_t PrinterFontStyle = 0;
    std::string PrinterFixedFontName;
    std::string EditorFontName;
    int32_t EditorFontSize = 10;
    uint8_t EditorFontStyle = 0;

    int32_t BackgroundColour = kDefaultBackgroundColour;
    int32_t TextColour = kDefaultTextColour;
    int32_t HighlightColour = kDefaultHighlightColour;

    int32_t PrinterLeftMargin = 0;
    int32_t PrinterTopMargin = 0;
    int32_t PrinterLineSize = 0;
    int32_t PrinterPageSize = 0;
    std::string Printer = "PRN";

    // The default module of module types 0 to 4.
    std::array<int32_t, kDefaultModuleTypes> DefaultNotes{};
    // Note-set ids (type 4) and version ids (type 5); an empty slot holds -1.
    std::array<int32_t, kListSlots> Notes{};
    std::array<int32_t, kListSlots> Versions{};
    // The command code on F1 to F12 (index 0 is F1; 0 = none).
    std::array<uint8_t, kFunctionKeys> FunctionKey{};
    // The speed keys, in the order they were added; one per key combination.
    std::vector<SpeedKey> SpeedKeys;

    UserOptions() {
        Notes.fill(-1);
        Versions.fill(-1);
    }
};

}  // namespace velmora
