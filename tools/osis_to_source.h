#pragma once
// Turns one verse of OSIS markup (as an IMP export holds it) into a verse line
// of our version source format: words as displayed, Strong's numbers as
// <H..>/<G..> after their words, translators' additions in [ ], the divine
// name in capitals, footnotes as <fn>..</fn>. Headings, titles, line groups
// and milestones are dropped; quotation marks carried in markup are written
// as the text reads. Text stays UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct ConvertedVerse {
    std::string text;       // source-format verse text
    bool pilcrow = false;   // a "¶" stands before the verse's words
    bool division = false;  // a paragraph element begins before the verse's words
    std::vector<std::string> warnings;
};

struct OsisConvertOptions {
    bool keepStrongs = true;
    bool keepFootnotes = true;
};

ConvertedVerse ConvertOsisVerse(std::string_view markup, const OsisConvertOptions& options = {});

// Replaces typographic characters that the 8-bit character sets lack with
// their plain forms (curly quotes, dashes, ellipsis, non-breaking space).
std::string PlainTypography(std::string_view utf8);

}  // namespace velmora
