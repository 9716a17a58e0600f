#pragma once
// The index record shared by textndx.dat and the other index files: a 24-bit
// base offset followed by 32 lengths of 8 bits (record size 35), 12 bits
// packed (51) or 16 bits (67). Item n (from 1) lies in record (n + 31) div 32
// at position (n - 1) mod 32.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

namespace index_layout {
constexpr int kHeaderSize = 7;
constexpr int kItemsPerRecord = 32;
constexpr int kBaseSize = 3;
}  // namespace index_layout

struct IndexEntry {
    uint32_t offset = 0;
    uint32_t length = 0;
};

bool IsValidIndexRecordSize(int recordSize);

// Decodes item n from an index file held in memory. lowFiveBits keeps only the
// low 5 bits of each length (word texts). False when the record lies outside
// the data or the size is not 35, 51 or 67.
bool DecodeIndexItem(const uint8_t* data, size_t size, int recordSize, uint32_t n,
                     bool lowFiveBits, IndexEntry& out);

// Decodes position p (0..31) of one record that starts at rec (recordSize
// bytes, 35, 51 or 67, already checked by the caller).
IndexEntry DecodeIndexRecordAt(const uint8_t* rec, int recordSize, int p, bool lowFiveBits);

// The writer's side: one record from a base and 32 lengths (each must fit
// the record's width).
std::vector<uint8_t> EncodeIndexRecord(int recordSize, uint32_t base, const uint32_t* lengths);

}  // namespace velmora
