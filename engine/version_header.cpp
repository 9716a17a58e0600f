/*
 * Reads and writes the raw 4300-byte header through offsets checked against its size, so an offset
 * or index outside the tables gives an empty string or 0, and a write there changes nothing.
 */
#include "engine/version_header.h"

#include <algorithm>

namespace velmora {

using namespace header_layout;

std::string VersionHeader::String(int offset, int capacity) const {
    if (!InRange(offset, 1)) return {};
    // The length byte is cut to the capacity and to the bytes left: a stored 20 with capacity 15
    // reads 15 characters.
    int len = std::min<int>(raw[offset], capacity);
    len = std::min(len, kSize - offset - 1);
    return std::string(reinterpret_cast<const char*>(raw.data() + offset + 1),
                       static_cast<size_t>(len));
}

void VersionHeader::SetString(int offset, int capacity, std::string_view text) {
    if (!InRange(offset, capacity + 1)) return;
    size_t len = std::min<size_t>(text.size(), static_cast<size_t>(capacity));
    raw[offset] = static_cast<uint8_t>(len);
    std::copy_n(text.begin(), len, raw.begin() + offset + 1);
    // The unused rest of the field is zeroed, so no tail of a longer earlier string remains.
    std::fill(raw.begin() + offset + 1 + static_cast<int>(len), raw.begin() + offset + 1 + capacity, 0);
}

int VersionHeader::BookCount() const { return std::min<int>(storedBookCount(), kMaxBooks); }

uint8_t VersionHeader::SmallTokenCase(int token) const {
    return token >= 0 && token < 128 ? raw[kSmallTokenCase + token] : 0;
}

std::string VersionHeader::SmallTokenText(int token) const {
    if (token < 0 || token >= 128) return {};
    return String(kSmallTokenText + token * kSmallTokenStride, 9);
}

std::string VersionHeader::BookName(int book) const {
    if (book < 0 || book >= BookCount()) return {};
    return String(kBookNames + book * kBookNameStride, 15);
}

std::string VersionHeader::BookAbbrev(int book) const {
    if (book < 0 || book >= BookCount()) return {};
    std::string out(reinterpret_cast<const char*>(raw.data() + kBookAbbrevs + book * 4), 4);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\0')) out.pop_back();
    return out;
}

uint16_t VersionHeader::BookFirstVerse(int book) const {
    // Book B itself is allowed, as these tables hold B + 1 words.
    if (book < 0 || book > BookCount()) return 0;
    return Word(kBookFirstVerse + 2 * book);
}

uint16_t VersionHeader::BookFirstChapter(int book) const {
    if (book < 0 || book > BookCount()) return 0;
    return Word(kBookFirstChapter + 2 * book);
}

int VersionHeader::ChapterVerses(int chapter) const {
    if (chapter < 1) return 0;
    if (ChapterWordMode()) {
        if (chapter > kMaxWordChapters) return 0;
        return Word(kChapterWords + 2 * (chapter - 1));
    }
    if (chapter > kMaxByteChapters) return 0;
    // Byte mode stores the count less 100 as a signed byte: a stored -69 gives 31 verses, so
    // counts run from -28 to 227.
    return static_cast<int8_t>(raw[kChapterBytes + chapter - 1]) + 100;
}

uint8_t VersionHeader::Capabilities() const {
    // Each header flag bit, the right-to-left byte and a non-zero case rule set their kCap bits.
    uint8_t caps = 0;
    if (flags() & kFlagStrongs) caps |= kCapStrongs;
    if (flags() & kFlagVariantsA) caps |= kCapVariantsA;
    if (flags() & kFlagVariantsB) caps |= kCapVariantsB;
    if (rightToLeft()) caps |= kCapRightToLeft;
    if (caseRule() > 0) caps |= kCapCaseRule;
    return caps;
}

}  // namespace velmora
