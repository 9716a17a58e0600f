#pragma once
// textopt.dat: the text option table of a version, 11650 bytes, the frequent
// dictionary words whose text the decoder takes without reading tokens.dat.
// Offset 0: signed 16-bit N, the entries are numbered 128..N (none when
// N < 128). Offset 2: the entries' tokens, 16-bit, ascending. Offset 1794: a
// case flag per entry (0: lower the first letter in versions with the case
// rules). Offset 2690: per entry a string of up to 9 characters in 10 bytes.
// Scrambled like version.dat in revision 7 versions.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

namespace text_option_layout {
constexpr int kCount = 0;
constexpr int kTokens = 2;
constexpr int kFlags = 1794;
constexpr int kTexts = 2690;
constexpr int kTextStride = 10;
constexpr int kMaxText = 9;
constexpr int kFirstEntry = 128;
constexpr int kMaxEntries = (kFlags - kTokens) / 2;  // 896
}  // namespace text_option_layout

constexpr int kTextOptionSize = 11650;
using TextOptionArea = std::array<uint8_t, kTextOptionSize>;

// A version's table: it starts with no entries, and the rest of its bytes are
// left alone until a version's textopt.dat is read into it, so that an engine
// context costs no memory it does not use.
struct TextOptionTable : TextOptionArea {
    TextOptionTable() { (*this)[0] = (*this)[1] = 0; }
};

// The number of entries (0 when none; never more than the area holds).
int TextOptionCount(const TextOptionArea& area);
// The entry (from 0) holding token t, -1 when t has none (binary search).
int FindTextOption(const TextOptionArea& area, uint16_t t);
std::string TextOptionText(const TextOptionArea& area, int entry);
uint8_t TextOptionFlag(const TextOptionArea& area, int entry);

struct TextOptionEntry {
    uint16_t token = 0;
    uint8_t flag = 0;
    std::string text;  // at most 9 characters
};

// The area for the entries (sorted by token; at most 896, the rest are left out).
TextOptionArea BuildTextOptions(const std::vector<TextOptionEntry>& entries);

}  // namespace velmora
