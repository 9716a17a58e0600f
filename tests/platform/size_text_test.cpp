/*
 * Sizes below 1024 are whole bytes, with negatives shown as 0. Above that, a value that would
 * round to 1024.0 moves to the next unit, so 1048575 shows 1.0 MB, and 5 << 50 still shows in TB.
 */
#include "platform/size_text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(SizeText, BytesUpToAKilobyteThenOneDecimalOfTheLargestUnit) {
    const struct {
        int64_t bytes;
        const char* text;
    } cases[] = {
        {-5, "0 bytes"},
        {0, "0 bytes"},
        {1, "1 byte"},
        {1023, "1023 bytes"},
        {1024, "1.0 KB"},
        {1000000, "976.6 KB"},
        {1048575, "1.0 MB"},  // not "1024.0 KB"
        {81852481536, "76.2 GB"},
        {int64_t{5} << 50, "5120.0 TB"},
    };
    for (const auto& c : cases) EXPECT_EQ(SizeText(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace velmora
