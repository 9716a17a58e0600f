/*
 * Rewrites, in place, the characters inside the Greek and Hebrew runs of a line through the given
 * tables, switching each run on and off at its markers.
 */
#include "display/run_glyphs.h"

namespace velmora {

void RemapRunGlyphs(std::string& line, const GlyphMap& greek, const GlyphMap& hebrew) {
    // Nothing before the first run marker changes.
    size_t start = 0;
    for (;;) {
        // Finds the first run marker; other escapes are skipped two bytes at a time, and a line
        // without a marker returns unchanged.
        start = line.find('\\', start);
        if (start == std::string::npos || start + 1 >= line.size()) return;
        const char next = line[start + 1];
        if (next == kGreekRun[1] || next == kHebrewRun[1]) break;
        start += 2;
    }
    bool inGreek = false;
    bool inHebrew = false;
    const size_t n = line.size();
    for (size_t i = start; i < n; ++i) {
        char c = line[i];
        if (c == '\\' && i + 1 < n) {
            char next = line[++i];
            if (next == kGreekRun[1]) inGreek = !inGreek;
            if (next == kHebrewRun[1]) inHebrew = !inHebrew;
            continue;
        }
        if (!inGreek && !inHebrew) continue;
        // Inside both runs at once, the Greek table is used.
        const GlyphMap& map = inGreek ? greek : hebrew;
        uint8_t mapped = map[static_cast<uint8_t>(c)];
        line[i] = mapped == '[' ? kBracketStandIn : static_cast<char>(mapped);
    }
}

}  // namespace velmora
