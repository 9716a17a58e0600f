#pragma once
// version.dat: the header of a Bible version. The reader and the writer both
// go through this one description of the layout: 4300 bytes, little-endian
// numbers, strings as a length byte followed by the characters.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

namespace header_layout {
constexpr int kSize = 4300;
constexpr int kRevision = 0;
constexpr int kTextKind = 1;
constexpr int kCharset = 2;
constexpr int kFlags = 3;
constexpr int kRightToLeft = 4;
constexpr int kWordTokens = 5;
constexpr int kCaseRule = 6;
constexpr int kFirstStrongs = 7;
constexpr int kVerseCount = 9;
constexpr int kNtStart = 11;
constexpr int kBookCount = 13;
constexpr int kChapterCount = 15;
constexpr int kControlTokens = 17;
constexpr int kSmallTokenCase = 19;   // 128 bytes
constexpr int kSmallTokenText = 147;  // 10 bytes per token, strings of up to 9
constexpr int kSmallTokenStride = 10;
constexpr int kBookNames = 1427;      // 16 bytes per book, strings of up to 15
constexpr int kBookNameStride = 16;
constexpr int kBookAbbrevs = 2483;    // 4 bytes per book, padded with spaces
constexpr int kBookFirstVerse = 2747;    // B + 1 words
constexpr int kBookFirstChapter = 2881;  // B + 1 words
constexpr int kChapterMode = 3015;
constexpr int kChapterWords = 3016;      // word mode, chapters 1..594
constexpr int kChapterBytes = 3015;      // byte mode, chapters 1..1189
constexpr int kMaxWordChapters = 594;
constexpr int kMaxByteChapters = 1189;
constexpr int kShortName = 4261;   // string of up to 10
constexpr int kModuleFlag = 4272;
constexpr int kDate = 4273;        // string of up to 25
constexpr int kSkipCount = 4299;
constexpr int kMaxBooks = 66;

// Flag bits of byte 3.
constexpr uint8_t kFlagStrongs = 0x80;
constexpr uint8_t kFlagVariantsA = 0x01;
constexpr uint8_t kFlagVariantsB = 0x08;
}  // namespace header_layout

// Capability flags of the current version.
constexpr uint8_t kCapStrongs = 0x01;
constexpr uint8_t kCapRightToLeft = 0x02;
constexpr uint8_t kCapCaseRule = 0x04;
constexpr uint8_t kCapVariantsA = 0x08;
constexpr uint8_t kCapVariantsB = 0x10;

class VersionHeader {
public:
    std::array<uint8_t, header_layout::kSize> raw{};

    void Clear() { raw.fill(0); }

    uint8_t Byte(int offset) const { return InRange(offset, 1) ? raw[offset] : 0; }
    uint16_t Word(int offset) const {
        return InRange(offset, 2) ? static_cast<uint16_t>(raw[offset] | (raw[offset + 1] << 8)) : 0;
    }
    // A length-prefixed string; the length is cut to the capacity and to the header.
    std::string String(int offset, int capacity) const;
    void SetByte(int offset, uint8_t value) {
        if (InRange(offset, 1)) raw[offset] = value;
    }
    void SetWord(int offset, uint16_t value) {
        if (!InRange(offset, 2)) return;
        raw[offset] = static_cast<uint8_t>(value & 0xFF);
        raw[offset + 1] = static_cast<uint8_t>(value >> 8);
    }
    void SetString(int offset, int capacity, std::string_view text);

    uint8_t revision() const { return raw[header_layout::kRevision]; }
    uint8_t textKind() const { return raw[header_layout::kTextKind]; }
    uint8_t charset() const { return raw[header_layout::kCharset]; }
    uint8_t flags() const { return raw[header_layout::kFlags]; }
    bool rightToLeft() const { return raw[header_layout::kRightToLeft] != 0; }
    bool wordTokens() const { return raw[header_layout::kWordTokens] != 0; }
    uint8_t caseRule() const { return raw[header_layout::kCaseRule]; }
    uint16_t firstStrongs() const { return Word(header_layout::kFirstStrongs); }
    uint16_t verseCount() const { return Word(header_layout::kVerseCount); }
    uint16_t ntStart() const { return Word(header_layout::kNtStart); }
    // The book count as stored; BookCount() is the usable one (at most 66).
    uint16_t storedBookCount() const { return Word(header_layout::kBookCount); }
    int BookCount() const;
    uint16_t chapterCount() const { return Word(header_layout::kChapterCount); }
    uint16_t controlTokens() const { return Word(header_layout::kControlTokens); }

    uint8_t SmallTokenCase(int token) const;
    std::string SmallTokenText(int token) const;
    // Books are indexed from 0; out-of-range books give empty names and 0.
    std::string BookName(int book) const;
    std::string BookAbbrev(int book) const;  // the 4 bytes with trailing blanks removed
    uint16_t BookFirstVerse(int book) const;    // book 0..B
    uint16_t BookFirstChapter(int book) const;  // book 0..B
    bool ChapterWordMode() const { return raw[header_layout::kChapterMode] == 0; }
    // Verses in chapter c (1-based, across the version); 0 outside the table.
    int ChapterVerses(int chapter) const;
    std::string ShortName() const { return String(header_layout::kShortName, 10); }
    uint8_t ModuleFlag() const { return raw[header_layout::kModuleFlag]; }
    std::string Date() const { return String(header_layout::kDate, 25); }
    uint8_t SkipCount() const { return raw[header_layout::kSkipCount]; }

    // Capability flags (kCap*).
    uint8_t Capabilities() const;

private:
    static bool InRange(int offset, int size) {
        return offset >= 0 && offset + size <= header_layout::kSize;
    }
};

}  // namespace velmora
