/*
 * Tests the index record format through EncodeIndexRecord and DecodeIndexItem. A record holds a
 * 3-byte base offset and 32 lengths of 8, 12 or 16 bits, which gives record sizes of 35, 51 and 67
 * bytes. Item n (from 1) lies in record (n - 1) / 32 + 1, since record 0 is not used for items.
 * Its offset is the base plus the lengths before it in the record. Passing true keeps only the low
 * 5 bits of the length.
 */
#include "engine/index_record.h"

#include <gtest/gtest.h>

#include <numeric>

namespace velmora {
namespace {

TEST(IndexRecord, ItemPlacement) {
    // Verse 33 lies in record 2 at position 0; verse 32 in record 1 at position 31.
    std::vector<uint8_t> file(3 * 35, 0);
    uint32_t lens1[32], lens2[32];
    for (int i = 0; i < 32; ++i) lens1[i] = static_cast<uint32_t>(i + 1), lens2[i] = 7;
    auto r1 = EncodeIndexRecord(35, 1000, lens1);
    auto r2 = EncodeIndexRecord(35, 5000, lens2);
    std::copy(r1.begin(), r1.end(), file.begin() + 35);
    std::copy(r2.begin(), r2.end(), file.begin() + 70);
    IndexEntry e;
    // Item 32 is the last of record 1: its offset is 1000 plus lengths 1 to 31, 1000 + 496, and
    // its length is 32.
    ASSERT_TRUE(DecodeIndexItem(file.data(), file.size(), 35, 32, false, e));
    EXPECT_EQ(e.offset, 1000u + 31 * 32 / 2);
    EXPECT_EQ(e.length, 32u);
    ASSERT_TRUE(DecodeIndexItem(file.data(), file.size(), 35, 33, false, e));
    EXPECT_EQ(e.offset, 5000u);
    EXPECT_EQ(e.length, 7u);
    // Item 65 would need record 3, past the end of the 3-record file, and item 0 is never valid.
    EXPECT_FALSE(DecodeIndexItem(file.data(), file.size(), 35, 65, false, e));
    EXPECT_FALSE(DecodeIndexItem(file.data(), file.size(), 35, 0, false, e));
}

TEST(IndexRecord, TwelveBitLengthsUnpackAsDocumented) {
    std::vector<uint8_t> file(2 * 51, 0);
    // Bytes 3 to 5 hold the first two 12-bit lengths: 0x34 and the low nibble of 0x12 give 0x234,
    // and 0xAB with the high nibble of 0x12 gives 0xAB1. The base bytes are zero, so item 2's
    // offset equals item 1's length.
    file[51 + 3] = 0x34;
    file[51 + 4] = 0x12;
    file[51 + 5] = 0xAB;
    IndexEntry e;
    ASSERT_TRUE(DecodeIndexItem(file.data(), file.size(), 51, 1, false, e));
    EXPECT_EQ(e.length, 0x234u);
    ASSERT_TRUE(DecodeIndexItem(file.data(), file.size(), 51, 2, false, e));
    EXPECT_EQ(e.offset, 0x234u);
    EXPECT_EQ(e.length, 0xAB1u);
}

TEST(IndexRecord, EncodeDecodeEveryWidth) {
    for (int size : {35, 51, 67}) {
        SCOPED_TRACE(size);
        uint32_t max = size == 35 ? 255 : size == 51 ? 4095 : 65535;
        uint32_t lens[32];
        // Multiplying by a large odd constant spreads the lengths over the whole width, and the
        // modulo keeps each within max; the base 0x123456 fills all 24 bits.
        for (int i = 0; i < 32; ++i) lens[i] = (static_cast<uint32_t>(i) * 2654435761u) % (max + 1);
        std::vector<uint8_t> file(static_cast<size_t>(size), 0);
        auto rec = EncodeIndexRecord(size, 0x123456, lens);
        file.insert(file.end(), rec.begin(), rec.end());
        uint32_t offset = 0x123456;
        for (uint32_t n = 1; n <= 32; ++n) {
            IndexEntry e;
            ASSERT_TRUE(DecodeIndexItem(file.data(), file.size(), size, n, false, e));
            EXPECT_EQ(e.offset, offset);
            EXPECT_EQ(e.length, lens[n - 1]);
            offset += lens[n - 1];
            ASSERT_TRUE(DecodeIndexItem(file.data(), file.size(), size, n, true, e));
            EXPECT_EQ(e.length, lens[n - 1] & 31);
        }
    }
}

}  // namespace
}  // namespace velmora
