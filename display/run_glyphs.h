#pragma once
// Greek and Hebrew runs of a verse line are stored in the program's internal
// codes; the Greek and Hebrew fonts put their letters and punctuation at other
// positions. Before the formatting table translates a line for a rich-text
// form, the characters inside the runs are rewritten into those positions.

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// The run markers.
constexpr char kGreekRun[] = "\\~";
constexpr char kHebrewRun[] = "\\^";
// A "[" produced by the rewriting is held as this character until the
// formatting table has translated the line (so that it cannot be taken for
// the translators' bracket), then turned back into "[".
constexpr char kBracketStandIn = 28;

using GlyphMap = std::array<uint8_t, 256>;

// Rewrites every character inside a "\~" run through greek and inside a "\^"
// run through hebrew. Two-character markers ("\" and the character after it)
// are left as they are; the run markers open and close their runs.
void RemapRunGlyphs(std::string& line, const GlyphMap& greek, const GlyphMap& hebrew);

}  // namespace velmora
