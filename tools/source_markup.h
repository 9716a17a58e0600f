#pragma once
// The markup of a verse text in the version source (docs/source-format.md):
// the text split into blanks, text fragments and tags.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class SourceItemKind {
    Blank,
    Text,
    Strongs,    // <S430>
    VarOpen,    // <var>
    FnOpen,     // <fn>
    AltOpen,    // <alt>
    Bar,        // <|>
    VarClose,   // </var>
    FnClose,    // </fn>
    AltClose,   // </alt>
    Separator,  // <sep>
};

struct SourceItem {
    SourceItemKind kind = SourceItemKind::Blank;
    std::string text;  // Text: the fragment (no blanks, no tags)
    int number = 0;    // Strongs: the number
};

inline bool IsTag(SourceItemKind k) {
    return k != SourceItemKind::Blank && k != SourceItemKind::Text;
}

// Splits a verse text (module codes). backslashMarkers: a backslash must
// begin one of the program's markers \% \@ \- \+ \n \m (false where the
// character set uses "\" as a character of its own). Checks that variants
// are well formed (no nesting, "<|>" only in <var> and <alt>, no <sep>
// inside a variant). False with error on a fault.
bool ParseVerseMarkup(std::string_view text, bool backslashMarkers, std::vector<SourceItem>& items,
                      std::string& error);

}  // namespace velmora
