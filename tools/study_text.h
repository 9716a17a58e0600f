#pragma once
// Text helpers of the study-module importers: TEI/OSIS-like entry markup to
// plain record text, Latin text to the DOS character set of record text,
// Greek and Hebrew words to the internal codes of character sets 4 and 5,
// and wrapping of record text into lines.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Unicode text to code page 437: letters the code page lacks lose their
// accents (ā -> a, ḗ -> é when é exists), other characters become '?'.
std::string ToDosText(std::string_view utf8);

// A Greek word (Unicode, accents and breathings ignored) in the internal
// codes of character set 4; characters that are not Greek letters are dropped.
std::string GreekToInternal(std::string_view utf8);
// A Hebrew word (Unicode, points and accents ignored) in the internal codes of
// character set 5, in logical order.
std::string HebrewToInternal(std::string_view utf8);

// Tabs and line breaks as blanks, runs of blanks as one, none at the end
// (nor at the start).
std::string SqueezeWhitespace(std::string_view text);

// Text split at blanks into lines of at most width characters (a longer word
// is cut). Runs of blanks become one.
std::vector<std::string> WrapWords(std::string_view text, size_t width);

// One element of entry markup: a tag (with its name and attributes) or text.
struct MarkupPiece {
    bool isTag = false;
    bool closing = false;      // </name>
    bool selfClosing = false;  // <name/>
    std::string name;
    std::string text;  // the text, or the whole tag
    std::string Attribute(std::string_view attr) const;
};

std::vector<MarkupPiece> SplitMarkup(std::string_view markup);

}  // namespace velmora
