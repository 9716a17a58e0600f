#pragma once
// Small string routines shared by the engine and the dialogs. They work on
// strings of at most 255 characters (kMaxText): longer input is cut first, as
// an assignment to the program's fixed-capacity strings would.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/string_util.h"

namespace velmora {

constexpr size_t kMaxText = 255;

// The n-th token of s (n from 1); empty when there is none. Blanks, carriage
// returns and line feeds separate tokens; a token that begins with a double
// quote runs to the next double quote or to the end of the text, without the
// quotes. n below 1 ends in FatalMessage ("Token - Tokenid < 1").
std::string Token(Platform& platform, std::string_view s, int n);

// Position (from 1) of the first character of s that is not in set; 0 when
// every character is in it.
int Verify(std::string_view s, std::string_view set);

// s with every character found in from replaced by the character at the same
// position of to (first occurrence in from wins). from and to of different
// lengths end in FatalMessage ("Invalid Translate Lengths *from**to*").
std::string Translate(Platform& platform, std::string_view s, std::string_view from,
                      std::string_view to);

// s without any character of set.
std::string RemoveChars(std::string_view s, std::string_view set);

// The characters of s in reverse order.
std::string Reverse(std::string_view s);
// A word of a right-to-left version as it is laid out left to right: its
// characters in reverse order, with "{" and "}" swapped so that a brace still
// opens before what it encloses. No length limit.
void MirrorWord(std::string& word);

// Leading and trailing blanks removed (Trim on the text cut to kMaxText).
std::string TrimBlanks(std::string_view s);
// Trimmed, with every run of blanks inside cut to one blank.
std::string SqueezeBlanks(std::string_view s);

// True when s is not empty and holds only the digits 0..9.
bool AllDigits(std::string_view s);

// The last element of a "/"-separated path without its extension; trailing
// "/"s are ignored first ("/data/kjv/" -> "kjv", "/data/Notes.map" -> "Notes").
std::string PathBaseName(std::string_view path);
// The number written with at least five digits, leading zeros ("00042").
std::string FiveDigitNumber(int32_t number);

}  // namespace velmora
