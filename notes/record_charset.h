#pragma once
// The character set a store's records are kept in, and the conversions of
// record text to and from UTF-8, the form text takes outside the program
// (files the user reads or writes, the screen).
//
// Records are kept in the DOS character set (code page 437), except the first
// note set and the second topics module when the TranslateNotes setting is
// off: those hold the Windows character set (code page 1252). Both
// conversions are exact for every byte, so a record written out and read
// back is the same record.

#include <string>
#include <string_view>

namespace velmora {

enum class RecordCharset { Dos, Windows };

// The character set of the records of store (kind, index).
RecordCharset RecordCharsetOf(int kind, int index, bool translateNotes);

std::string RecordToUtf8(std::string_view line, RecordCharset charset);

struct RecordLineResult {
    bool ok = true;
    std::string text;    // the line in the record's character set (when ok)
    size_t column = 0;   // when not ok: the character (from 1) that cannot be kept
    std::string refused; // that character as UTF-8 ("" for malformed UTF-8)
};

// A line of UTF-8 text in the record's character set; a character the set
// has no place for (or malformed UTF-8) is refused, never replaced.
RecordLineResult Utf8ToRecord(std::string_view line, RecordCharset charset);

}  // namespace velmora
