/*
 * Splits a source-format verse into items and then checks them. ParseVerseMarkup scans the text
 * once, collecting characters into a fragment that is flushed as a Text item whenever a blank, a
 * tag or a Strong's number begins. Runs of blanks become a single Blank item. CheckStructure then
 * walks the items and enforces how the variant, footnote and separator tags may combine.
 */
#include "tools/source_markup.h"

#include <charconv>

namespace velmora {
namespace {

constexpr int kLastStrongs = 8853;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// An exact, case-sensitive match against the fixed tag names; "|" is the bar between two readings.
bool TagKind(std::string_view name, SourceItemKind& kind) {
    static const struct {
        const char* name;
        SourceItemKind kind;
    } kTags[] = {{"var", SourceItemKind::VarOpen},   {"fn", SourceItemKind::FnOpen},
                 {"alt", SourceItemKind::AltOpen},   {"|", SourceItemKind::Bar},
                 {"/var", SourceItemKind::VarClose}, {"/fn", SourceItemKind::FnClose},
                 {"/alt", SourceItemKind::AltClose}, {"sep", SourceItemKind::Separator}};
    for (const auto& t : kTags) {
        if (name == t.name) {
            kind = t.kind;
            return true;
        }
    }
    return false;
}

// A letter S, H or G followed by one to six digits. The letter is not kept, so "H430" and "G430"
// both give 430. Six digits cannot overflow an int, and the check against kLastStrongs is left to
// the caller.
bool StrongsTag(std::string_view name, int& number) {
    if (name.size() < 2 || (name[0] != 'S' && name[0] != 'H' && name[0] != 'G')) return false;
    std::string_view digits = name.substr(1);
    if (digits.size() > 6) return false;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return true;
}

// Checks the nesting of the variant tags.
bool CheckStructure(const std::vector<SourceItem>& items, std::string& error) {
    SourceItemKind open = SourceItemKind::Blank;  // Blank: outside any variant
    // Only one variant may be open at a time. bars counts the <|> inside it and is reset by each
    // opening tag.
    int bars = 0;
    for (const SourceItem& it : items) {
        switch (it.kind) {
            case SourceItemKind::VarOpen:
            case SourceItemKind::FnOpen:
            case SourceItemKind::AltOpen:
                if (open != SourceItemKind::Blank) {
                    error = "variants do not nest";
                    return false;
                }
                open = it.kind;
                bars = 0;
                break;
            case SourceItemKind::Bar:
                if ((open != SourceItemKind::VarOpen && open != SourceItemKind::AltOpen) || bars) {
                    error = "<|> belongs once inside <var> or <alt>";
                    return false;
                }
                ++bars;
                break;
            case SourceItemKind::VarClose:
            case SourceItemKind::FnClose:
            case SourceItemKind::AltClose: {
                const SourceItemKind want =
                    it.kind == SourceItemKind::VarClose  ? SourceItemKind::VarOpen
                    : it.kind == SourceItemKind::FnClose ? SourceItemKind::FnOpen
                                                         : SourceItemKind::AltOpen;
                // <var> and <alt> close only after exactly one <|>, while <fn> takes none:
                // "<var>a<|>b</var>" passes, but "<var>a</var>" fails.
                if (open != want) {
                    error = "closing tag without its opening tag";
                    return false;
                }
                if (open != SourceItemKind::FnOpen && bars != 1) {
                    error = "<var> and <alt> need <|> between their two readings";
                    return false;
                }
                open = SourceItemKind::Blank;
                break;
            }
            case SourceItemKind::Separator:
                if (open != SourceItemKind::Blank) {
                    error = "<sep> inside a variant";
                    return false;
                }
                break;
            default:
                break;
        }
    }
    if (open != SourceItemKind::Blank) {
        error = "variant not closed";
        return false;
    }
    return true;
}

}  // namespace

bool ParseVerseMarkup(std::string_view text, bool backslashMarkers, std::vector<SourceItem>& items,
                      std::string& error) {
    // Items are cleared first, so after a failure they hold only what was parsed before the error.
    items.clear();
    std::string fragment;
    auto flush = [&] {
        // The fragment is moved into the item and then cleared, so it is empty and ready for
        // reuse.
        if (!fragment.empty()) items.push_back({SourceItemKind::Text, std::move(fragment), 0});
        fragment.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsBlank(c)) {
            flush();
            // Consecutive blanks yield only one Blank item.
            if (items.empty() || items.back().kind != SourceItemKind::Blank) {
                items.push_back({SourceItemKind::Blank, {}, 0});
            }
            ++i;
            continue;
        }
        if (c == '<') {
            // An unclosed '<' ends the parse, and an empty "<>" is reported as unknown markup.
            const size_t close = text.find('>', i + 1);
            if (close == std::string_view::npos) {
                error = "'<' without '>' (write <lt> for a literal '<')";
                return false;
            }
            const std::string_view name = text.substr(i + 1, close - i - 1);
            SourceItemKind kind;
            int number = 0;
            // <lt> and <gt> add a literal character to the current fragment without splitting the
            // text around them.
            if (name == "lt" || name == "gt") {
                fragment += name == "lt" ? '<' : '>';
            } else if (TagKind(name, kind)) {
                flush();
                items.push_back({kind, {}, 0});
            } else if (StrongsTag(name, number)) {
                if (number > kLastStrongs) {
                    error = "Strong's number above 8853: " + std::string(name);
                    return false;
                }
                flush();
                items.push_back({SourceItemKind::Strongs, {}, number});
            } else {
                error = "unknown markup <" + std::string(name) + ">";
                return false;
            }
            i = close + 1;
            continue;
        }
        // Without backslashMarkers, a backslash is an ordinary character. With them, it must start
        // one of the listed pairs, which stay in the fragment unchanged, and a backslash at the
        // very end is rejected.
        if (c == '\\' && backslashMarkers) {
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            if (next != '%' && next != '@' && next != '-' && next != '+' && next != 'n' &&
                next != 'm') {
                error = "a backslash must begin one of \\% \\@ \\- \\+ \\n \\m";
                return false;
            }
            fragment += c;
            fragment += next;
            i += 2;
            continue;
        }
        fragment += c;
        ++i;
    }
    flush();
    // Leading and trailing blanks carry no meaning.
    while (!items.empty() && items.back().kind == SourceItemKind::Blank) items.pop_back();
    // Blanks have already collapsed into single items, so at most one leading Blank is left to
    // erase.
    if (!items.empty() && items.front().kind == SourceItemKind::Blank) items.erase(items.begin());
    return CheckStructure(items, error);
}

}  // namespace velmora
