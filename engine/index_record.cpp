/*
 * Reads and writes the packed index records, where item n's offset is the record's base plus the
 * lengths of the items before it in the same record. DecodeIndexItem finds the record and the
 * position within it, and DecodeIndexRecordAt sums the lengths using LengthAt for the record's
 * width. EncodeIndexRecord writes the same layout back.
 */
#include "engine/index_record.h"

namespace velmora {
namespace {

// In size 51, two 12-bit lengths share three bytes: for even p, t[0] is the low byte and the low
// nibble of t[1] the high bits; for odd p, the high nibble of t[1] is the low bits and t[2] the
// high byte.
uint32_t LengthAt(const uint8_t* rec, int recordSize, int p) {
    const uint8_t* lens = rec + index_layout::kBaseSize;
    switch (recordSize) {
        case 35: return lens[p];
        case 67: return static_cast<uint32_t>(lens[2 * p] | (lens[2 * p + 1] << 8));
        default: {
            const uint8_t* t = lens + 3 * (p / 2);
            if (p % 2 == 0) return static_cast<uint32_t>(t[0] + 256 * (t[1] & 15));
            return static_cast<uint32_t>((t[1] >> 4) + 16 * t[2]);
        }
    }
}

}  // namespace

bool IsValidIndexRecordSize(int recordSize) {
    return recordSize == 35 || recordSize == 51 || recordSize == 67;
}

bool DecodeIndexItem(const uint8_t* data, size_t size, int recordSize, uint32_t n,
                     bool lowFiveBits, IndexEntry& out) {
    if (!data || n == 0 || !IsValidIndexRecordSize(recordSize)) return false;
    // n = 1 gives record 1, position 0, and n = 33 gives record 2, position 0; records start at k
    // * recordSize, so the first recordSize bytes hold no item.
    const uint64_t k = (static_cast<uint64_t>(n) + 31) / 32;
    const int p = static_cast<int>((n - 1) % 32);
    const uint64_t start = k * static_cast<uint64_t>(recordSize);
    // Computed in 64 bits so it cannot wrap; the whole record must lie inside the data.
    if (start + static_cast<uint64_t>(recordSize) > size) return false;
    out = DecodeIndexRecordAt(data + start, recordSize, p, lowFiveBits);
    return true;
}

IndexEntry DecodeIndexRecordAt(const uint8_t* rec, int recordSize, int p, bool lowFiveBits) {
    uint32_t offset = static_cast<uint32_t>(rec[0] | (rec[1] << 8) | (rec[2] << 16));
    // With lowFiveBits, the mask applies to every summed length as well as to the item's own.
    for (int i = 0; i < p; ++i) {
        uint32_t len = LengthAt(rec, recordSize, i);
        offset += lowFiveBits ? (len & 31) : len;
    }
    uint32_t len = LengthAt(rec, recordSize, p);
    IndexEntry out;
    out.offset = offset;
    out.length = lowFiveBits ? (len & 31) : len;
    return out;
}

// Any size other than 35 and 67 is written in the 12-bit layout, and bits beyond a length's width
// are dropped.
std::vector<uint8_t> EncodeIndexRecord(int recordSize, uint32_t base, const uint32_t* lengths) {
    std::vector<uint8_t> rec(static_cast<size_t>(recordSize), 0);
    rec[0] = static_cast<uint8_t>(base & 0xFF);
    rec[1] = static_cast<uint8_t>((base >> 8) & 0xFF);
    rec[2] = static_cast<uint8_t>((base >> 16) & 0xFF);
    uint8_t* lens = rec.data() + index_layout::kBaseSize;
    for (int p = 0; p < 32; ++p) {
        uint32_t v = lengths[p];
        if (recordSize == 35) {
            lens[p] = static_cast<uint8_t>(v);
        } else if (recordSize == 67) {
            lens[2 * p] = static_cast<uint8_t>(v & 0xFF);
            lens[2 * p + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
        } else {
            uint8_t* t = lens + 3 * (p / 2);
            if (p % 2 == 0) {
                t[0] = static_cast<uint8_t>(v & 0xFF);
                t[1] = static_cast<uint8_t>((t[1] & 0xF0) | ((v >> 8) & 0x0F));
            } else {
                // Each half keeps the other half's nibble of the shared byte, so the order of
                // writing positions does not matter.
                t[1] = static_cast<uint8_t>((t[1] & 0x0F) | ((v & 0x0F) << 4));
                t[2] = static_cast<uint8_t>((v >> 4) & 0xFF);
            }
        }
    }
    return rec;
}

}  // namespace velmora
