#pragma once
// Long rich-text paragraphs broken into short source lines, so that no line
// of a document passes 255 bytes (the printer reads the source line by line).

#include <string>

namespace velmora {

// Breaks a paragraph longer than 256 bytes into lines of about 200: at each
// multiple of 200 bytes that holds a blank, a line break goes after the blank.
void BreakLongLines(std::string& text);

}  // namespace velmora
