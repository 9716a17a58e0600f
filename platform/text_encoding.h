#pragma once
// Conversions between the program's 8-bit text and UTF-8, used only where text
// leaves the program (screen, clipboard, command-line output) or enters it.

#include <string>
#include <string_view>

namespace velmora {

// Code page 1252 (the "Windows" character set) to UTF-8.
std::string Cp1252ToUtf8(std::string_view text);
// UTF-8 to code page 1252; characters without a place become '?'. *valid is
// set false when the input is not well-formed UTF-8.
std::string Utf8ToCp1252(std::string_view text, bool* valid = nullptr);
// Code page 437 (the "DOS" character set) to UTF-8 and back; characters
// without a place become '?' (and *valid, when given, false).
std::string Cp437ToUtf8(std::string_view text);
std::string Utf8ToCp437(std::string_view text, bool* valid = nullptr);
// The code page 437 byte of a code point, or -1 when it has none.
int CodePointToCp437(char32_t cp);
// Decodes one UTF-8 sequence at text[i]; advances i. Returns U+FFFD (and sets
// *bad) for malformed input.
char32_t NextUtf8(std::string_view text, size_t& i, bool* bad = nullptr);
// The Unicode code point of a code page 1252 byte.
char32_t Cp1252ToCodePoint(unsigned char c);
// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);

// The rich-text escape of a character as a UTF-16 unit at text[i]: "\u", a
// signed decimal number, an optional blank and the one character that stands
// in for it where the escape is not known ("\u8220?"). On success *unit
// receives the unit and i moves past the escape; otherwise nothing changes.
bool ReadUnicodeEscape(std::string_view text, size_t& i, char16_t* unit);
// Text of the display stream as UTF-8: code page 1252 bytes and the
// characters of "\uN?" escapes (pairs of UTF-16 halves joined).
std::string DisplayTextToUtf8(std::string_view text);

}  // namespace velmora
