/*
 * Decides which character set a store's records use, and converts record lines between that set
 * and UTF-8 or the display stream. StoreCharset checks the store's UTF-8 mark before the
 * setting-based RecordCharsetOf. Utf8ToRecord walks the line one code point at a time and stops at
 * the first character the target set cannot hold. It reports that character's column and form,
 * which RefusedCharacterText turns into message text. RecordToDisplay passes Windows text through,
 * translates DOS text, and rewrites UTF-8 text as code page 1252 bytes plus rich-text escapes.
 */
#include "notes/record_charset.h"

#include <cstdio>

#include "engine/charset_maps.h"
#include "notes/note_store.h"
#include "notes/record_view.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

// The code page 1252 byte of a code point, -1 when it has none.
int WindowsByteOf(char32_t cp) {
    // ASCII and U+00A0..U+00FF have the same byte in code page 1252, so é (U+00E9) gives 0xE9
    // directly. Only bytes 0x80..0x9F differ, and those are searched in the table.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int b = 0x80; b < 0xA0; ++b) {
        if (Cp1252ToCodePoint(static_cast<unsigned char>(b)) == cp) return b;
    }
    return -1;
}

// C0 and C1 controls and DEL; a tab is text.
bool IsControl(char32_t cp) {
    // A tab is excluded so that tabs pass Utf8ToRecord in a UTF-8 set.
    return (cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp < 0xA0);
}

// The byte of a code point in a single-byte character set, -1 when it has none.
int ByteOf(char32_t cp, RecordCharset charset) {
    return charset == RecordCharset::Dos ? CodePointToCp437(cp) : WindowsByteOf(cp);
}

}  // namespace

RecordCharset RecordCharsetOf(int kind, int index, bool translateNotes) {
    // Records shown untranslated use the Windows set; all others use DOS.
    return RecordShownTranslated(kind, index, translateNotes) ? RecordCharset::Dos
                                                              : RecordCharset::Windows;
}

RecordCharset StoreCharset(NoteStore& store, int kind, int index, bool translateNotes) {
    return store.Utf8Records(kind, index) ? RecordCharset::Utf8
                                          : RecordCharsetOf(kind, index, translateNotes);
}

std::string RecordToUtf8(std::string_view line, RecordCharset charset) {
    switch (charset) {
        case RecordCharset::Dos:
            return Cp437ToUtf8(line);
        case RecordCharset::Windows:
            return Cp1252ToUtf8(line);
        case RecordCharset::Utf8:
            break;
    }
    // UTF-8 records are already UTF-8, so the line is returned as it is.
    return std::string(line);
}

RecordLineResult Utf8ToRecord(std::string_view line, RecordCharset charset) {
    RecordLineResult r;
    r.text.reserve(line.size());
    // column counts code points, not bytes. In DOS, "aé€" is refused at column 3, although €
    // begins at the fourth byte.
    size_t column = 0;
    for (size_t i = 0; i < line.size();) {
        const size_t start = i;
        bool bad = false;
        // NextUtf8 moves i past the sequence it reads, so start..i is that character's bytes.
        const char32_t cp = NextUtf8(line, i, &bad);
        ++column;
        const bool kept = !bad && (charset == RecordCharset::Utf8 ? !IsControl(cp)
                                                                   : ByteOf(cp, charset) >= 0);
        if (!kept) {
            r.ok = false;
            r.column = column;
            // Malformed input leaves refused empty and codePoint 0, which RefusedCharacterText
            // reads as text that is not UTF-8.
            r.refused = bad ? std::string() : std::string(line.substr(start, i - start));
            r.codePoint = bad ? 0 : cp;
            // The partial text is dropped, so a refused line never produces half a record line.
            r.text.clear();
            return r;
        }
        if (charset == RecordCharset::Utf8) {
            // A UTF-8 record keeps the character's original bytes.
            r.text.append(line.substr(start, i - start));
        } else {
            r.text.push_back(static_cast<char>(ByteOf(cp, charset)));
        }
    }
    return r;
}

std::string RefusedCharacterText(const RecordLineResult& refused, bool asUtf8) {
    if (refused.refused.empty()) return "text that is not UTF-8";
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(refused.codePoint));
    // Controls, including a tab, are named by code alone, for example "U+0009".
    if (IsControl(refused.codePoint) || refused.codePoint == '\t') return code;
    if (asUtf8) return "\"" + refused.refused + "\" " + code;
    // Outside UTF-8 the quoted character must be a byte of code page 1252, the set of the
    // messages. A character without such a byte is named by code only.
    const int b = WindowsByteOf(refused.codePoint);
    if (b < 0) return code;
    return std::string("\"") + static_cast<char>(b) + "\" " + code;
}

std::string RecordToDisplay(std::string_view line, RecordCharset charset) {
    switch (charset) {
        case RecordCharset::Dos:
            return DosToWindows(line);
        case RecordCharset::Windows:
            return std::string(line);
        case RecordCharset::Utf8:
            break;
    }
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size();) {
        const size_t start = i;
        bool bad = false;
        const char32_t cp = NextUtf8(line, i, &bad);
        if (bad) {
            // Bytes that are not UTF-8 are copied unchanged.
            out.append(line.substr(start, i - start));
            continue;
        }
        const int b = WindowsByteOf(cp);
        if (b >= 0) {
            out.push_back(static_cast<char>(b));
        } else if (cp <= 0xFFFF) {
            // Rich text takes a signed 16-bit number, then one character
            // for readers that do not know the escape.
            const int n = cp > 0x7FFF ? static_cast<int>(cp) - 0x10000 : static_cast<int>(cp);
            out += "\\u" + std::to_string(n) + "?";
        } else {
            // Beyond the 16-bit plane: the two halves of its UTF-16 pair.
            const char32_t v = cp - 0x10000;
            const int high = static_cast<int>(0xD800 + (v >> 10)) - 0x10000;
            const int low = static_cast<int>(0xDC00 + (v & 0x3FF)) - 0x10000;
            out += "\\u" + std::to_string(high) + "?\\u" + std::to_string(low) + "?";
        }
    }
    return out;
}

}  // namespace velmora
