#pragma once
// The text format of a record file: a key line (five digits, for verse notes
// followed by "-" and the reference), then text lines that each begin with one
// blank; the last line of a file is the key line "99999".

#include <string>
#include <string_view>

namespace velmora {

constexpr int kEndKey = 99999;
constexpr size_t kRecordTextWidth = 254;  // characters of text after the leading blank
constexpr char kBufferLineSeparator = 0x1F;

// A key line begins with a digit.
inline bool IsKeyLine(std::string_view line) {
    return !line.empty() && line[0] >= '0' && line[0] <= '9';
}
// The key of a key line: the number its first five characters start with.
int KeyOfLine(std::string_view line);

// "00012" or, for verse notes, "00012-Ge 1.3" (the reference's ":" as ".").
std::string MakeKeyLine(int key, const std::string& reference);

// Backslash escapes: "\" followed by one of ^~@%\_ stays; "\" followed by
// anything else (or at the end of the line) becomes "|".
void NormaliseEscapes(std::string& line);

// The stored form of one line of new text: a blank in front; an empty line
// stays empty (it reads back as a single blank).
std::string StoredTextLine(std::string_view text);

}  // namespace velmora
