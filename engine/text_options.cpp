/*
 * Reads and builds the fixed-layout option area in place. The count comes from the signed word at
 * offset 0, lookups binary-search the token words, and each entry's flag and text sit at the same
 * entry index in their own regions.
 */
#include "engine/text_options.h"

#include <algorithm>

namespace velmora {

using namespace text_option_layout;

namespace {

// The word is little-endian: the byte at at is the low half.
uint16_t WordAt(const TextOptionArea& a, int at) {
    return static_cast<uint16_t>(a[at] | (a[at + 1] << 8));
}

}  // namespace

int TextOptionCount(const TextOptionArea& area) {
    const int n = static_cast<int16_t>(WordAt(area, kCount));
    if (n < kFirstEntry) return 0;
    // An N of 130 gives entries 128, 129 and 130, so 3. The cap keeps a large N inside the token
    // region.
    return std::min(n - kFirstEntry + 1, kMaxEntries);
}

int FindTextOption(const TextOptionArea& area, uint16_t t) {
    int lo = 0;
    int hi = TextOptionCount(area) - 1;
    // The search relies on the tokens being ascending, which is the order BuildTextOptions takes
    // its entries in.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const uint16_t v = WordAt(area, kTokens + 2 * mid);
        if (v == t) return mid;
        if (v < t) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return -1;
}

std::string TextOptionText(const TextOptionArea& area, int entry) {
    if (entry < 0 || entry >= kMaxEntries) return {};
    const int at = kTexts + kTextStride * entry;
    // The length byte is capped at 9, so a larger byte cannot reach into the next entry's 10-byte
    // slot.
    const int len = std::min<int>(area[at], kMaxText);
    return std::string(reinterpret_cast<const char*>(area.data() + at + 1),
                       static_cast<size_t>(len));
}

uint8_t TextOptionFlag(const TextOptionArea& area, int entry) {
    return entry >= 0 && entry < kMaxEntries ? area[kFlags + entry] : 0;
}

TextOptionArea BuildTextOptions(const std::vector<TextOptionEntry>& entries) {
    TextOptionArea a{};
    const int count = std::min<int>(static_cast<int>(entries.size()), kMaxEntries);
    // This is the inverse of TextOptionCount: 3 entries store 130, and no entries store 0, which
    // reads back as none.
    const int n = count == 0 ? 0 : kFirstEntry + count - 1;
    a[kCount] = static_cast<uint8_t>(n & 0xFF);
    a[kCount + 1] = static_cast<uint8_t>((n >> 8) & 0xFF);
    for (int i = 0; i < count; ++i) {
        const TextOptionEntry& e = entries[static_cast<size_t>(i)];
        a[kTokens + 2 * i] = static_cast<uint8_t>(e.token & 0xFF);
        a[kTokens + 2 * i + 1] = static_cast<uint8_t>(e.token >> 8);
        a[kFlags + i] = e.flag;
        const int at = kTexts + kTextStride * i;
        const int len = std::min<int>(static_cast<int>(e.text.size()), kMaxText);
        a[at] = static_cast<uint8_t>(len);
        std::copy_n(e.text.begin(), len, a.begin() + at + 1);
    }
    return a;
}

}  // namespace velmora
