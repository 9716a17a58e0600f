/*
 * Inserts "\r\n" after blanks at offsets 200, 400, … of texts over 256 bytes, offsets counted
 * after earlier insertions.
 */
#include "display/long_lines.h"

namespace velmora {

void BreakLongLines(std::string& text) {
    if (text.size() <= 256) return;
    const size_t breaks = text.size() / 200 + 1;
    for (size_t k = 1; k <= breaks; ++k) {
        const size_t at = 200 * k;
        if (at < text.size() && text[at] == ' ') text.insert(at + 1, "\r\n");
    }
}

}  // namespace velmora
