#pragma once
// The text format of a record file: a key line (five digits, for verse notes
// followed by "-" and the reference), then text lines that each begin with one
// blank; the last line of a file is the key line "99999".

#include <string>
#include <string_view>
#include <vector>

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

// The characters that make a two-character escape after "\": the display's
// codes (Greek, Hebrew, italics, underline, highlight, found words) and "\/",
// a backslash as written.
constexpr char kRecordEscapes[] = "^~@%\\_/";

// Backslash escapes: "\" followed by one of kRecordEscapes stays; "\"
// followed by anything else (or at the end of the line) becomes "|".
void NormaliseEscapes(std::string& line);

// Text a person writes, made safe for a record file so that it reads back as
// written: a line break inside a line (CR, LF, CR LF) splits it into lines,
// the other characters a reader takes for structure (NUL, 0x1F the buffer
// line separator, 0x1A end of file) become blanks, and every backslash that
// NormaliseEscapes would turn into "|" is written "\/" ("C:\x" is stored as
// "C:\/x"), which every view shows as one backslash. Two-character escapes
// are kept, so the result of an earlier call comes through unchanged.
std::vector<std::string> PersonTextLines(const std::vector<std::string>& text);

// Record text as a person edits it (the editor, export files, plain-text
// views): "\/" becomes one backslash; the display's codes stay.
std::string PlainRecordText(std::string_view line);

// Where a stored piece of `text` that starts at `pos` ends: at most
// kRecordTextWidth bytes, never between the two characters of an escape and,
// for UTF-8 text, never inside a character's byte sequence.
size_t RecordPieceEnd(std::string_view text, size_t pos, bool utf8 = false);

// The stored form of one line of new text: a blank in front; an empty line
// stays empty (it reads back as a single blank).
std::string StoredTextLine(std::string_view text);

}  // namespace velmora
