#pragma once
// The character set a store's records are kept in, and the conversions of
// record text to and from UTF-8, the form text takes outside the program
// (files the user reads or writes, the screen).
//
// Records are kept in the DOS character set (code page 437), except the first
// note set and the second topics module when the TranslateNotes setting is
// off: those hold the Windows character set (code page 1252), and a note set
// marked as UTF-8 (notes/store_keys.h), which holds any character a person
// types. The conversions are exact, so a record written out and read back is
// the same record.

#include <string>
#include <string_view>

namespace velmora {

enum class RecordCharset { Dos, Windows, Utf8 };

class NoteStore;

// The character set of the records of store (kind, index) by the setting
// alone (a set marked as UTF-8 is not seen here).
RecordCharset RecordCharsetOf(int kind, int index, bool translateNotes);
// The character set of the records of store (kind, index): UTF-8 for a note
// set marked so, otherwise as RecordCharsetOf.
RecordCharset StoreCharset(NoteStore& store, int kind, int index, bool translateNotes);

std::string RecordToUtf8(std::string_view line, RecordCharset charset);

struct RecordLineResult {
    bool ok = true;
    std::string text;    // the line in the record's character set (when ok)
    size_t column = 0;   // when not ok: the character (from 1) that cannot be kept
    std::string refused; // that character as UTF-8 ("" for malformed UTF-8)
    char32_t codePoint = 0;  // that character (0 for malformed UTF-8)
};

// A line of UTF-8 text in the record's character set; a character the set
// has no place for, a control character other than a tab, or malformed UTF-8
// is refused, never replaced.
RecordLineResult Utf8ToRecord(std::string_view line, RecordCharset charset);

// The refused character for a message: a printable character in quotation
// marks followed by its code ("€" U+20AC), a control character by its
// code alone, malformed text in words. Unless asUtf8 the text is in the
// Windows character set of the program's messages, and a character that set
// has no place for is named by its code alone.
std::string RefusedCharacterText(const RecordLineResult& refused, bool asUtf8);

// A record line in the display stream (the Windows character set of the
// rich text): DOS text translated, Windows text as it is, UTF-8 text with
// every character the Windows set has in its byte and any other as the
// rich-text escape "\uN?". Bytes that are not UTF-8 pass unchanged.
std::string RecordToDisplay(std::string_view line, RecordCharset charset);

}  // namespace velmora
