#pragma once
// The display code translation as the engine sees it. The verse-text
// operation finishes every line by translating its inline markers into the
// codes of the current output mode; the formatting table of the display layer
// (HTRep) implements this.

#include <string>

namespace velmora {

// Output modes of the formatting table.
constexpr int kOutputWindow = 0;    // verse text in text windows
constexpr int kOutputTopic = 1;     // topic and definition windows
constexpr int kOutputRichText = 2;  // clipboard and printer rich text
constexpr int kOutputPlain = 3;     // plain text

// Encloses a shown footnote (a reading the footnotes option brings in) in the
// decoded verse line. The formatting table turns it into its own codes or,
// when it has none for it, into a bracketed note in the highlight colour (in
// plain text, the brackets alone). Right-to-left versions and versions whose
// text has "\\" as an ordinary character do not mark their footnotes.
constexpr const char* kFootnoteMark = "\\*";

// The capacity of a verse line, terminator included.
constexpr int kVerseLineCapacity = 32001;

class CodeTranslation {
  public:
    virtual ~CodeTranslation() = default;
    // The output mode set last (kOutput*).
    virtual int OutputMode() const = 0;
    // Translates the markers of line in place, within capacity bytes (the
    // terminator of the classic zero-terminated line counted); returns the new
    // length of line.
    virtual int TranslateCodes(std::string& line, int capacity) = 0;
};

}  // namespace velmora
