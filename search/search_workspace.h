#pragma once
// The search workspace: one array of 31103 signed 16-bit words shared by all
// lists, term descriptors and intermediate results of a search, with the
// search state beside it. One per program, allocated once (the owner keeps it
// for the whole run and hands it to the search by reference); nothing is
// allocated while a search runs.
//
// Lists (element 0 the count, -1 for "no list yet", then ascending verse
// numbers) grow upward from index 0. Term descriptors of 8 words are taken
// downward from the top: descriptor n (from 1) occupies words
// 31102 - 8n .. 31102 - 8n + 7:
//   0 link: workspace index of the next descriptor in the chain, 0 at its end
//   1 first token of the matched token range
//   2 last token of the range
//   3 term number (terms of different groups differ by more than 1)
//   4 flag byte of the occurrence list, sign-extended (-1 Hebrew, -2 Greek
//     Strong's numbers)
//   5, 6 byte offset of the occurrence list in xref.dat, low word first
//   7 entries of that occurrence list
//
// Beside the word array the workspace holds two scratch areas of its own: a
// bitmap of verses (one bit per verse number) through which a term's word
// lists are united, and the buffer occurrence list bytes are read through.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/standard_verses.h"
#include "search/occurrence_list.h"

namespace velmora {

namespace search_layout {
// The highest index of the word array: a list of every verse, its count in
// word 0, fills the whole array.
constexpr int kTop = kStandardVerses;
constexpr int kWords = kTop + 1;  // 31103
constexpr int kDescriptorWords = 8;
constexpr int kLink = 0;
constexpr int kFirstToken = 1;
constexpr int kLastToken = 2;
constexpr int kTermNumber = 3;
constexpr int kFlag = 4;
constexpr int kOffsetLow = 5;
constexpr int kOffsetHigh = 6;
constexpr int kEntries = 7;
constexpr int16_t kNoList = -1;
constexpr int16_t kFillWord = 0x7F7F;
// Term numbers of different groups are at least this far apart.
constexpr int kGroupStep = 1024;
// Flag bytes of Strong's lists.
constexpr int8_t kHebrewFlag = -1;  // 0xFF
constexpr int8_t kGreekFlag = -2;   // 0xFE
constexpr size_t kReadBufferSize = 16384;
constexpr int kBitmapVerses = 32768;
}  // namespace search_layout

// Operators between groups.
enum class SearchOperator : int { None = 0, And = 1, Or = 2, Not = 3, Within = 4 };

// The one search state of the program.
struct SearchState {
    int freeCounter = search_layout::kTop;
    // The search range: every occurrence list read is cut to it.
    int rangeFirst = 1;
    int rangeLast = 32767;
    SearchOperator op = SearchOperator::None;
    bool phrase = false;
    // Set when verification of the result was deferred to its display.
    bool verifyNow = false;
    int withinDistance = 0;
    int currentList = 0;        // workspace index of the current group list
    int chainHead = 0;          // workspace index of the first descriptor, 0: none
    int currentDescriptor = 0;  // the last descriptor of the chain, 0: none
    int verifiedUpTo = 0;
    int descriptorCount = 0;
    bool strongsSearch = false;
    bool highlightsDirty = false;
    std::string currentTerm;  // at most 255 characters
    std::string queryText;    // at most 255 characters
};

class SearchWorkspace {
  public:
    // The word array starts filled with 0x7F7F; the search engine's Reset
    // fills again what a search wrote. A workspace for one search in a short
    // process may start unfilled: a search never reads a word it has not
    // written, and filling 62 KB of fresh memory costs such a process more
    // than its search. The scratch areas are filled before each use.
    explicit SearchWorkspace(bool filled = true) {
        state.currentTerm.reserve(256);
        state.queryText.reserve(256);
        words[0] = search_layout::kNoList;
        if (filled) std::fill(words.begin() + 1, words.end(), search_layout::kFillWord);
    }
    SearchWorkspace(const SearchWorkspace&) = delete;
    SearchWorkspace& operator=(const SearchWorkspace&) = delete;

    std::array<int16_t, search_layout::kWords> words;
    SearchState state;
    // One past the highest word a list may have reached since the last fill:
    // lists only shrink in place, so the places that lengthen one note it.
    int listHighWater = 1;
    void NoteListEnd(int end) { listHighWater = std::max(listHighWater, end); }

    // Scratch: a bit per verse number 0..32767, and the read buffer.
    std::array<uint64_t, search_layout::kBitmapVerses / 64> bitmap;
    std::array<uint8_t, search_layout::kReadBufferSize> readBuffer;
    XrefWindow xref{readBuffer.data(), readBuffer.size()};

    void ClearBitmap() { bitmap.fill(0); }
    void SetVerse(int v) { bitmap[static_cast<size_t>(v) >> 6] |= uint64_t{1} << (v & 63); }
    bool HasVerse(int v) const { return (bitmap[static_cast<size_t>(v) >> 6] >> (v & 63)) & 1; }
};

}  // namespace velmora
