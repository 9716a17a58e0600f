#pragma once
// xref.dat holds the occurrence list of every dictionary word (located by
// xrefndx.dat, see dictionary_layout.h and ReadWord) and of every Strong's
// number (located by xrefndxs.dat). This is the one description of both, for
// the module compiler and the word index / search readers.
//
// An occurrence list is the ascending list of verses in which a word (or a
// Strong's number) occurs, in one of two encodings told apart by its first
// byte:
// - bit 7 clear: raw, the verse numbers as 16-bit little-endian values;
//   entries = byte length / 2.
// - bit 7 set: compressed. A running verse number starts at 0; a byte below
//   0x80 is a gap added to it; a byte b of 0x80 or more and the byte after it
//   set it to (next x 128) + (b and 0x7F). Every step appends the running
//   number, so the first verse is always written absolute.
// The writer uses the compressed form when it is shorter, and also when a raw
// list would begin with a byte that has bit 7 set.
//
// xrefndxs.dat: a 7-byte header (byte 0 format, 1; byte 1 record size 35, 51
// or 67), then index records (index_record.h, record k at k x record size):
// item n + 1 locates the list of Strong's number n (token first Strong's
// token + n), 0..8853; offset into xref.dat and byte length (0: none).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/index_record.h"

namespace velmora {

class Engine;

namespace xref_layout {
constexpr uint8_t kCompressed = 0x80;
constexpr int kStrongsHeaderSize = 7;
constexpr uint8_t kStrongsFormat = 1;
constexpr int kStrongsNumbers = 8854;  // 0..8853
}  // namespace xref_layout

// Encodes ascending verse numbers (1..32767).
std::vector<uint8_t> EncodeOccurrenceList(const std::vector<int>& verses);

// Results of DecodeOccurrenceList.
constexpr int kListOk = 0;
constexpr int kListTooLong = 1;   // more than maxEntries verses
constexpr int kListBadVerse = 2;  // a verse outside 1..maxVerse (the list stops before it)

// Decodes a list into verses (appended); never reads outside data[0..size).
int DecodeOccurrenceList(const uint8_t* data, size_t size, int maxVerse, size_t maxEntries,
                         std::vector<int16_t>& verses);

// xrefndxs.dat for lists that lie contiguously in xref.dat from start, with
// the byte length of each Strong's number's list (8854 entries).
std::vector<uint8_t> BuildStrongsIndex(const std::vector<uint32_t>& lengths, uint32_t start,
                                       int recordSize);

// Where the current version keeps the occurrence list of Strong's number n;
// false when the version has no xrefndxs.dat, n is outside 0..8853 or the
// index does not reach it.
bool ReadStrongsListLocation(Engine& engine, int n, IndexEntry& out);

}  // namespace velmora
