/*
 * Copies a rich-text line one character at a time, mapping text bytes through map0 and copying
 * control words, escapes, braces and line ends unchanged.
 */
#include "display/font_characters.h"

namespace velmora {
namespace {
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::string ToFontCharacters(const std::string& line, const std::array<uint8_t, 256>& map0) {
    std::string out;
    out.reserve(line.size());
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '\\') {
            // A control word is letters, an optional "-", digits and one trailing blank, copied as
            // is: in "\fs-20 x" only "x" is mapped.
            size_t end = i + 1;
            if (end < line.size() && IsLetter(line[end])) {
                while (end < line.size() && IsLetter(line[end])) ++end;
                if (end < line.size() && line[end] == '-') ++end;
                while (end < line.size() && IsDigit(line[end])) ++end;
                if (end < line.size() && line[end] == ' ') ++end;
            } else if (end < line.size()) {
                // Any other character after the backslash is copied with it; a backslash ending
                // the line is copied alone.
                ++end;  // an escaped character or a control symbol
            }
            out.append(line, i, end - i);
            i = end;
        } else if (c == '{' || c == '}' || c == '\r' || c == '\n') {
            out.push_back(c);
            ++i;
        } else {
            out.push_back(static_cast<char>(map0[static_cast<unsigned char>(c)]));
            ++i;
        }
    }
    return out;
}

}  // namespace velmora
