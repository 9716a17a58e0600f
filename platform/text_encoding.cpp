/*
 * Converts between UTF-8 and two 8-bit code pages by table. Code page 1252 maps each byte to the
 * code point of equal value except at 0x80..0x9F, while code page 437 uses a table for all of
 * 0x80..0xFF. Decoding goes through NextUtf8, or through an inline decoder in Utf8ToCp1252, and
 * encoding goes through AppendUtf8. DisplayTextToUtf8 joins the UTF-16 units that
 * ReadUnicodeEscape returns into code points before writing them as UTF-8.
 */
#include "platform/text_encoding.h"

namespace velmora {
namespace {

// 0x80..0x9F of code page 1252; undefined places keep their C1 code.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// 0x80..0xFF of code page 437.
constexpr char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

// i must be below text.size(). The high bits of the lead byte give the length (0xxxxxxx 1,
// 110xxxxx 2, 1110xxxx 3, 11110xxx 4); any other lead byte, or a sequence running past the end,
// gives U+FFFD and moves on by one byte.
char32_t NextUtf8(std::string_view text, size_t& i, bool* bad) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
        ++i;
        if (bad) *bad = true;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) {
        unsigned char d = static_cast<unsigned char>(text[i + k]);
        if ((d & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the offending byte is read again as the start of
            // the next character.
            ++i;
            if (bad) *bad = true;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += len;
    return cp;
}

int CodePointToCp437(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    // A linear search over the 128 upper places, where the first matching place wins.
    for (int k = 0; k < 128; ++k) {
        if (kCp437High[k] == cp) return 0x80 + k;
    }
    return -1;
}

std::string Cp437ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) AppendUtf8(out, c < 0x80 ? c : kCp437High[c - 0x80]);
    return out;
}

std::string Utf8ToCp437(std::string_view text, bool* valid) {
    std::string out;
    out.reserve(text.size());
    bool ok = true;
    for (size_t i = 0; i < text.size();) {
        bool bad = false;
        char32_t cp = NextUtf8(text, i, &bad);
        // Malformed input and code points without a place both give '?' and clear *valid.
        int b = bad ? -1 : CodePointToCp437(cp);
        if (b < 0) ok = false;
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    if (valid) *valid = ok;
    return out;
}

char32_t Cp1252ToCodePoint(unsigned char c) {
    // Only 0x80..0x9F go through the table; every other byte is its own code point.
    if (c >= 0x80 && c < 0xA0) return kHigh[c - 0x80];
    return c;
}

// Example: U+00E9 needs two bytes, 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) AppendUtf8(out, Cp1252ToCodePoint(c));
    return out;
}

std::string Utf8ToCp1252(std::string_view text, bool* valid) {
    std::string out;
    out.reserve(text.size());
    bool ok = true;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F, len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, len = 4;
        } else {
            ok = false;
            out.push_back('?');
            ++i;
            continue;
        }
        // A sequence cut short by the end of the text gives one '?' and ends the loop, since fewer
        // than len bytes remain.
        if (i + len > text.size()) {
            ok = false;
            out.push_back('?');
            break;
        }
        bool seqOk = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) seqOk = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!seqOk) {
            ok = false;
            out.push_back('?');
            ++i;
            continue;
        }
        i += len;
        char mapped = '?';
        // Code points below 0x80 and from 0xA0 to 0xFF are their own bytes; others are looked up
        // among the 32 places of 0x80..0x9F. A code point found nowhere gives '?' without clearing
        // *valid, unlike in Utf8ToCp437.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            mapped = static_cast<char>(cp);
        } else {
            for (int k = 0; k < 32; ++k) {
                if (kHigh[k] == cp) mapped = static_cast<char>(0x80 + k);
            }
        }
        out.push_back(mapped);
    }
    if (valid) *valid = ok;
    return out;
}

bool ReadUnicodeEscape(std::string_view text, size_t& i, char16_t* unit) {
    if (text.substr(i, 2) != "\\u") return false;
    size_t k = i + 2;
    const bool negative = k < text.size() && text[k] == '-';
    if (negative) ++k;
    long n = 0;
    const size_t digits = k;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9' && k - digits < 6) {
        n = n * 10 + (text[k] - '0');
        ++k;
    }
    if (k == digits || n > 65535) return false;
    if (negative) n = 65536 - n;
    if (k < text.size() && text[k] == ' ') ++k;
    // The stand-in character, unless the text goes on with markup.
    if (k < text.size() && text[k] != '\\' && text[k] != '{' && text[k] != '}' &&
        text[k] != '\r' && text[k] != '\n') {
        ++k;
    }
    if (unit) *unit = static_cast<char16_t>(n & 0xFFFF);
    i = k;
    return true;
}

std::string DisplayTextToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char16_t high = 0;  // the first half of a pair, waiting for its second
    for (size_t i = 0; i < text.size();) {
        char16_t unit = 0;
        // Any byte that does not start a valid escape, including the backslash of other markup, is
        // read as code page 1252; it also ends a waiting first half, which becomes U+FFFD.
        if (!ReadUnicodeEscape(text, i, &unit)) {
            if (high) AppendUtf8(out, 0xFFFD);
            high = 0;
            AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(text[i++])));
            continue;
        }
        if (unit >= 0xD800 && unit < 0xDC00) {
            if (high) AppendUtf8(out, 0xFFFD);
            high = unit;
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            AppendUtf8(out, high ? 0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00)
                                 : 0xFFFD);
            high = 0;
        } else {
            if (high) AppendUtf8(out, 0xFFFD);
            high = 0;
            AppendUtf8(out, unit);
        }
    }
    // A first half still waiting at the end of the text also becomes U+FFFD.
    if (high) AppendUtf8(out, 0xFFFD);
    return out;
}

}  // namespace velmora
