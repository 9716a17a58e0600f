#pragma once
// Reads the program's rich-text subset into a QTextDocument: the header with
// its colour and font tables, \par, \pard, \plain, \li, \fi, \b, \i, \ul,
// \ulnone, \cf, \f, \fs, \tab, \line, \'hh, \uN and escaped braces; other
// control words are skipped, "{\*...}" groups and unknown destinations too.
//
// Positions: the text box counts characters by its display-length rule
// (TextBox::DisplayLength): a character of the document group counts 1, "\par"
// counts 2, text in nested groups and control words count 0. The reader
// records where each such position lies in the QTextDocument, so that caret
// positions can be exchanged with the text box.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QTextDocument;

namespace velmora {

struct RichTextOptions {
    QFont baseFont;                 // used where the source names no font or size
    QColor textColour = Qt::black;  // colour 0 of the table (automatic colour)
    bool rightToLeft = false;       // paragraphs run right to left
    // Hebrew words are stored in reading order (records), not letter-
    // reversed as a right-to-left version's decoded text has them.
    bool hebrewInReadingOrder = false;
};

// Where a document character came from: the bytes [begin, end) of the
// source (a letter, an escape such as \'e1 or \u945?, a \par).
struct SourceSpan {
    size_t begin = 0;
    size_t end = 0;
};

// Display position <-> document position, and each document character's
// place in the source.
class RichTextMap {
  public:
    // The document position of a display position (clamped to the ends).
    int DocPosition(int display) const;
    // The display position of a document position (clamped to the ends).
    int DisplayPosition(int doc) const;
    int displayLength() const { return static_cast<int>(displayToDoc_.size()) - 1; }
    // The source of the document characters, in document order (shorter
    // than the document when it was not read from rich text).
    const std::vector<SourceSpan>& sources() const { return sources_; }

    // Building the map, in document order.
    void Clear();
    // docChars characters of text; counted: they take one display position.
    void AddText(int docChars, bool counted);
    // A paragraph end; counted: it takes two display positions.
    void AddBreak(bool counted);
    // The source of the next document character.
    void AddSource(SourceSpan span) { sources_.push_back(span); }
    // The last character's source runs on to end (the letters \uN skips).
    void ExtendLastSource(size_t end);
    void Finish();

  private:
    std::vector<int> displayToDoc_{0};
    std::vector<int> docToDisplay_{0};
    std::vector<SourceSpan> sources_;
    int doc_ = 0;
    int display_ = 0;
};

class RichTextReader {
  public:
    // Replaces the document's content. Returns false when the source is not
    // rich text at all (it does not start with "{\rtf"); the document then
    // holds the source as plain text.
    static bool Read(std::string_view source, QTextDocument& doc, RichTextMap& map,
                     const RichTextOptions& options);
};

}  // namespace velmora
