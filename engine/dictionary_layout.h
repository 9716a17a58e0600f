#pragma once
// The word dictionary of a version: tokens.dat holds the word texts,
// xrefndx.dat locates each word's text and its occurrence list in xref.dat.
// Word w (from 0) is token 257 + w. The reader (ReadWord, dictionary_reader.h)
// and the writer below share this description.
//
// xrefndx.dat header (7 bytes): byte 0 format; bytes 1 and 2 the sizes of the
// two parts of a record (text part, occurrence part), whose sum is the record
// size; format 2 only: bytes 3..4 the number of words W (GETEXT accepts word
// tokens up to 256 + W), bytes 5..6 the token work area per record in 16-bit
// words (at most 256).
//
// Three layouts:
//
// Front (format 2, parts 35 + 35/51/67, work area > 0): record k (from 1, at
// byte k x record size; the header sits in record 0) covers words
// 32(k-1)..32(k-1)+31. Text part: a 24-bit offset into tokens.dat where the
// block's work area starts, then one byte per word: (kept << 5) | new, i.e.
// keep that many leading characters (0..7) of the previous word of the block
// and append the next new characters (0..31) of the work area. The words are
// stored as the display wants them before the case rules; a word stored with a
// small first letter reads back with that letter raised (the index's
// normalised form) and a negative text length. Occurrence part: an index
// record (index_record.h) of the 32 occurrence lists.
//
// Plain (format 2, parts 35 + 35/51/67, work area 0): as Front, but the text
// part is an 8-bit index record: base offset into tokens.dat and per word its
// text length (low 5 bits). Words read back exactly as stored.
//
// Flat (format 2, parts 7 + 0): 7-byte entries, entry w at byte 7w: 24-bit
// occurrence offset, a flag byte, 24-bit text offset. Lengths are the
// differences to entry w + 1 (an end entry follows the last word). Entry 0
// overlaps the header, so word 0's occurrence list starts at byte 1794 of
// xref.dat (0x02 + 7 x 256) and its text at byte W div 256 of tokens.dat;
// the writer pads both files to match.
//
// In every layout each block's (or the whole dictionary's) occurrence lists
// lie contiguously in xref.dat in word order.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

namespace dictionary_layout {
constexpr int kHeaderSize = 7;
constexpr int kFormat = 0;
constexpr int kTextPartSize = 1;
constexpr int kOccurrencePartSize = 2;
constexpr int kWordCount = 3;
constexpr int kWorkWords = 5;
constexpr uint8_t kFormatWithWordCount = 2;
constexpr int kWordsPerBlock = 32;
constexpr int kBlockTextPartSize = 35;
constexpr int kFlatEntrySize = 7;
constexpr int kMaxKept = 7;
constexpr int kMaxNew = 31;
constexpr int kMaxStoredWord = 31;
constexpr int kMaxWorkBytes = 512;
// Word 0's occurrence list in the flat layout (header bytes 0..2 read as an offset).
constexpr uint32_t kFlatFirstOccurrence = 0x02 + 7 * 256;
constexpr int kFirstWordToken = 257;
}  // namespace dictionary_layout

enum class DictionaryLayout { Front, Plain, Flat };

struct DictionaryFiles {
    std::vector<uint8_t> tokens;   // tokens.dat
    std::vector<uint8_t> xrefndx;  // xrefndx.dat
};

// Where in xref.dat the first word's occurrence list must start (the flat
// layout fixes it; the others take any offset, 0 here).
uint32_t RequiredOccurrenceStart(DictionaryLayout layout);

// The smallest index record size (35, 51, 67) whose lengths hold every value
// of lengths; 0 when none does.
int SmallestRecordSizeFor(const std::vector<uint32_t>& lengths);

// Builds tokens.dat and xrefndx.dat for the stored words (in dictionary order,
// each at most 31 characters) whose occurrence lists lie contiguously in
// xref.dat from occurrenceStart with the given lengths. occurrencePartSize is
// 35, 51 or 67 (ignored by the flat layout). False with *error set when the
// words do not fit the layout.
bool BuildDictionaryFiles(DictionaryLayout layout, const std::vector<std::string>& words,
                          const std::vector<uint32_t>& occurrenceLengths, uint32_t occurrenceStart,
                          int occurrencePartSize, DictionaryFiles& out, std::string* error);

// The front coding of one block: for each word, the (kept << 5) | new byte,
// and the block's work area characters appended to work.
void FrontCodeBlock(const std::vector<std::string>& block, std::vector<uint8_t>& codes,
                    std::string& work);

}  // namespace velmora
