/*
 * Prepares verse text for output: a line is adjusted by the current version's character-set code,
 * and printer header settings come from the program settings with fallbacks for empty or unset
 * values.
 */
#include "display/copied_verse.h"

#include "display/colour_index.h"

namespace velmora {
namespace {

// Character-set codes: a right-to-left script, Greek, Hebrew.
constexpr uint8_t kCharsetRightToLeft = 1;
constexpr uint8_t kCharsetGreek = 4;
constexpr uint8_t kCharsetHebrew = 5;

}  // namespace

void AdjustCopiedLine(EngineInterface& ops, std::string& line) {
    const uint8_t charset = ops.CharsetCode();
    // Code 1 converts the line with the character tables, Greek 4 and Hebrew 5 are left as they
    // are, and every other code goes through map 0.
    if (charset == kCharsetRightToLeft) {
        ConvertCharsetOneLine(ops.CharacterTables(), line);
    } else if (charset != kCharsetGreek && charset != kCharsetHebrew) {
        ops.TranslateInPlace(line, kTranslateMap0);
    }
}

RtfHeaderSettings PrinterHeaderSettings(const ProgramSettings& s) {
    RtfHeaderSettings h;
    h.defaultFontName = s.DisplayFontName.empty() ? "DejaVu Sans" : s.DisplayFontName;
    h.bodyFontName =
        s.options.PrinterFontName.empty() ? h.defaultFontName : s.options.PrinterFontName;
    h.fixedFontName = s.options.PrinterFixedFontName.empty() ? "DejaVu Sans Mono"
                                                             : s.options.PrinterFixedFontName;
    // A printer size of 0 or less gives 10; other sizes pass unchanged.
    h.sizePoints = s.options.PrinterFontSize > 0 ? s.options.PrinterFontSize : 10;
    h.bold = s.options.PrinterFontStyle & kFontBold;
    h.textColour = ColourIndexRgb(s.options.TextColour, &s.systemColours);
    h.highlightColour = ColourIndexRgb(s.options.HighlightColour, &s.systemColours);
    return h;
}

}  // namespace velmora
