#include "notes/record_charset.h"

#include "notes/record_view.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

// The byte of a code point in the character set, -1 when it has none.
int ByteOf(char32_t cp, RecordCharset charset) {
    if (charset == RecordCharset::Dos) return CodePointToCp437(cp);
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int b = 0x80; b < 0xA0; ++b) {
        if (Cp1252ToCodePoint(static_cast<unsigned char>(b)) == cp) return b;
    }
    return -1;
}

}  // namespace

RecordCharset RecordCharsetOf(int kind, int index, bool translateNotes) {
    return RecordShownTranslated(kind, index, translateNotes) ? RecordCharset::Dos
                                                              : RecordCharset::Windows;
}

std::string RecordToUtf8(std::string_view line, RecordCharset charset) {
    return charset == RecordCharset::Dos ? Cp437ToUtf8(line) : Cp1252ToUtf8(line);
}

RecordLineResult Utf8ToRecord(std::string_view line, RecordCharset charset) {
    RecordLineResult r;
    r.text.reserve(line.size());
    size_t column = 0;
    for (size_t i = 0; i < line.size();) {
        const size_t start = i;
        bool bad = false;
        const char32_t cp = NextUtf8(line, i, &bad);
        ++column;
        const int b = bad ? -1 : ByteOf(cp, charset);
        if (b < 0) {
            r.ok = false;
            r.column = column;
            r.refused = bad ? std::string() : std::string(line.substr(start, i - start));
            r.text.clear();
            return r;
        }
        r.text.push_back(static_cast<char>(b));
    }
    return r;
}

}  // namespace velmora
