#pragma once
// The markup of one commentary entry (OSIS as mod2imp exports it) as
// paragraphs of record text: italics between "\@" marks, bold between "\_"
// marks, Greek and Hebrew words in the internal codes of character sets 4
// and 5 between "\~" and "\^" marks, everything else in the DOS character
// set. A character that set cannot hold becomes an inverted question mark
// and is counted. The scripture references of a paragraph are collected so
// that reference lines can be written after it.

#include <string>
#include <string_view>
#include <vector>

#include "tools/naves_importer.h"

namespace velmora {

// The visible stand-in for a character the DOS character set lacks.
constexpr char kReplacedCharacter = static_cast<char>(0xA8);  // inverted question mark

// Style bits of a character of a paragraph.
constexpr uint8_t kStyleItalic = 1;
constexpr uint8_t kStyleBold = 2;
constexpr uint8_t kStyleGreek = 4;
constexpr uint8_t kStyleHebrew = 8;

struct StyledChar {
    char c;
    uint8_t style;
};

struct CommentaryParagraph {
    bool heading = false;  // a section title
    std::vector<StyledChar> text;
    std::vector<NaveUnit> references;
    // The plain text (for labels such as "Verse 3."), without marks.
    std::string Plain() const;
};

struct RenderedEntry {
    std::vector<CommentaryParagraph> paragraphs;
    std::vector<std::string> problems;  // unknown or unbalanced markup, unread references
    int replaced = 0;                   // characters the DOS character set lacks
    bool badUtf8 = false;
};

RenderedEntry RenderCommentaryEntry(std::string_view markup);

// A book as commentary references name it ("ro", "1co", "Matt", "jud"):
// 0..65, or -1.
int CommentaryBook(std::string_view name);

// The references of an osisRef value ("joh 1:4 joh 1:5", "Ps.23.1-Ps.23.3",
// "Scofield:ro 1:16", "ge 1"); false when a part could not be read (the parts
// read are kept).
bool ReadCommentaryReferences(std::string_view osisRef, std::vector<NaveUnit>& units);

// A paragraph's text as record lines of at most width characters (marks not
// counted), every line with its marks balanced.
std::vector<std::string> WrapStyled(const std::vector<StyledChar>& text, size_t width);

}  // namespace velmora
