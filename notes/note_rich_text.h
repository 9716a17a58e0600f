#pragma once
// Record text as rich-text paragraphs, one line at a time. Reflowed text
// joins consecutive lines into one paragraph; a paragraph starts at an empty
// line, a "++++" or "----" rule, a "#" reference line, an outline label
// ("1.", "12)", "a)", "B.", or "{" after the first paragraph) or a line
// indented by more than 10 characters. Indents are given in 80-twip units
// per character: a label hangs ("\liN\fi-M", M the label and the blanks after
// it, N that plus the label's own indent), an indented line gets a first-line
// indent ("\li0 \fiN"), and paragraphs under a label line up with the label's
// text until an empty line ends the hanging block. A line longer than 127
// characters, or "\-" in a line's first four characters, switches reflow off
// (every line its own paragraph); "\+" switches it on again.

#include <string>
#include <string_view>

namespace velmora {

class NoteStore;

class RichTextConverter {
  public:
    // Converts text line `lineNumber` (from 1; line 1 starts a new record)
    // given as stored, with its leading blank.
    std::string Line(int lineNumber, std::string_view stored);
    // Closes the last paragraph at the end of the record ("" when none is open).
    std::string End();

    bool reflow() const { return reflow_; }

  private:
    void Reset();

    int width_ = 80;  // nominal line width of record text
    bool reflow_ = true;
    bool open_ = false;        // a paragraph has text and no closing "\par " yet
    bool forceNew_ = false;    // the next reflowed line starts a paragraph
    bool afterMinus_ = false;  // the previous line was "\-"
    int paragraphs_ = 0;
    int hang_ = 0;        // width of the current hanging label, 0: none
    int hangIndent_ = 0;  // indent of that label
};

// The store's current record through the converter: line i converted; when
// the record has no line i, the closing text once (true), then false.
bool NoteToRichText(NoteStore& store, RichTextConverter& converter, int lineNumber,
                    std::string& line);

}  // namespace velmora
