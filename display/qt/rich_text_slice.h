#pragma once
// A piece of a document as rich text of its own: the source the document
// was read from, with the characters outside the piece left out. The header,
// the groups and the control words all stay, so the piece keeps the fonts,
// letters and looks it has on the screen.

#include <string>
#include <string_view>

#include "display/qt/rich_text_reader.h"

namespace velmora {

// The source of the document characters [docBegin, docEnd); map is the one
// the reader made of source.
std::string RichTextSlice(std::string_view source, const RichTextMap& map, int docBegin,
                          int docEnd);

}  // namespace velmora
