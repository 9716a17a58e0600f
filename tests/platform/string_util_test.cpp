/*
 * Table cases for trimming a chosen set of characters from either end, and for reading a whole
 * text as a bounded 32-bit integer.
 */
#include "platform/string_util.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Only characters in the given set are removed, working from the outside in. So a tab survives a
// blank-only set, and the inner blank of "a b" stays.
TEST(Trim, RemovesTheNamedCharactersAtEitherEnd) {
    struct Case {
        std::string_view text, chars, left, right, both;
    };
    const Case cases[] = {
        {"", " ", "", "", ""},
        {"   ", " ", "", "", ""},
        {"  a b  ", " ", "a b  ", "  a b", "a b"},
        {"\ta\t", " ", "\ta\t", "\ta\t", "\ta\t"},  // blanks only unless told
        {" \tword\r", " \t\r", "word\r", " \tword", "word"},
        {"[<1:2>],", " <>[]{},;\t", "1:2>],", "[<1:2", "1:2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimLeft(c.text, c.chars), c.left) << c.text;
        EXPECT_EQ(TrimRight(c.text, c.chars), c.right) << c.text;
        EXPECT_EQ(Trim(c.text, c.chars), c.both) << c.text;
    }
    EXPECT_EQ(Trim("  x "), "x");  // blanks by default
}

// A valid text is an optional sign followed by decimal digits only, with leading zeros allowed.
// Blanks, hex, a point or a second sign all fail, as does any value outside [min, max] or beyond
// 32 bits.
TEST(ParseInteger, ReadsTheWholeTextWithinTheLimits) {
    struct Case {
        std::string_view text;
        int32_t min, max;
        bool ok;
        int32_t value;
    };
    constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        {"0", kLow, kHigh, true, 0},
        {"42", kLow, kHigh, true, 42},
        {"+42", kLow, kHigh, true, 42},
        {"-42", kLow, kHigh, true, -42},
        {"007", kLow, kHigh, true, 7},
        {"2147483647", kLow, kHigh, true, kHigh},
        {"-2147483648", kLow, kHigh, true, kLow},
        {"2147483648", kLow, kHigh, false, 0},
        {"-2147483649", kLow, kHigh, false, 0},
        {"99999999999999999999", kLow, kHigh, false, 0},
        {"", kLow, kHigh, false, 0},
        {"-", kLow, kHigh, false, 0},
        {"+-1", kLow, kHigh, false, 0},
        {" 1", kLow, kHigh, false, 0},
        {"1 ", kLow, kHigh, false, 0},
        {"12a", kLow, kHigh, false, 0},
        {"0x10", kLow, kHigh, false, 0},
        {"1.5", kLow, kHigh, false, 0},
        {"255", 0, 255, true, 255},
        {"256", 0, 255, false, 0},
        {"-1", 0, 255, false, 0},
        {"-32768", -32768, 32767, true, -32768},
        {"32768", -32768, 32767, false, 0},
    };
    for (const Case& c : cases) {
        // 12345 is a value no case expects, so any write made on a failure would show.
        int32_t value = 12345;
        EXPECT_EQ(ParseInteger(c.text, value, c.min, c.max), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 12345) << c.text;  // untouched on failure
        // IntegerValue takes no limits, so it is compared only on the full-range cases, where a
        // failure yields 0.
        if (c.min == kLow && c.max == kHigh) {
            EXPECT_EQ(IntegerValue(c.text), c.ok ? c.value : 0) << c.text;
        }
    }
}

}  // namespace
}  // namespace velmora
