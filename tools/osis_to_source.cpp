#include "tools/osis_to_source.h"

#include <cctype>
#include <set>

#include "platform/text_encoding.h"
#include "tools/osis_scanner.h"

namespace velmora {
namespace {

// Elements whose content is a heading or apparatus, not verse text.
bool IsDroppedContainer(const OsisItem& item) {
    return item.text == "title" || (item.text == "note" && item.Attr("placement") != "foot");
}

// Elements that stand between words (line and paragraph structure).
bool IsBreak(const std::string& name) {
    return name == "speaker" || name == "l" || name == "lg" || name == "lb" || name == "div" ||
           name == "p" || name == "milestone" || name == "chapter" || name == "item" ||
           name == "list" || name == "verse" || name == "cell" || name == "row" || name == "table";
}

// Elements whose tags simply go away, their text kept.
bool IsTransparent(const std::string& name) {
    return name == "seg" || name == "foreign" || name == "name" || name == "hi" || name == "rdg" ||
           name == "catchWord" || name == "inscription" || name == "abbr" || name == "mentioned" ||
           name == "transChange" || name == "divineName" || name == "w" || name == "q" ||
           name == "reference" || name == "d";
}

// Some exports carry stray character-style markers of their own source ("\\nd",
// "\\+nd*"); they are markup, not text.
std::string DropStyleMarkers(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            size_t j = i + 1;
            if (j < text.size() && text[j] == '+') ++j;
            size_t letters = j;
            while (j < text.size() &&
                   ((text[j] >= 'a' && text[j] <= 'z') || (text[j] >= '0' && text[j] <= '9')))
                ++j;
            if (j > letters) {
                if (j < text.size() && text[j] == '*') ++j;
                i = j - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Inside the divine name, "Lord" and "God" are written in capitals, as the
// printed text shows them; other names ("Jah") stay as they are.
std::string CapitaliseDivineName(std::string text) {
    for (size_t i = 0; i < text.size();) {
        size_t end = i;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        std::string word = text.substr(i, end - i);
        for (auto& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word == "lord" || word == "god") {
            for (size_t k = i; k < end; ++k) {
                text[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[k])));
            }
        }
        i = end == i ? i + 1 : end;
    }
    return text;
}

// Writes text as source-format verse text: markup characters escaped.
void AppendEscaped(std::string& out, std::string_view text, bool divineName) {
    std::string plain = PlainTypography(DropStyleMarkers(text));
    if (divineName) plain = CapitaliseDivineName(plain);
    for (char c : plain) {
        if (c == '<') {
            out += "<lt>";
        } else if (c == '>') {
            out += "<gt>";
        } else if (c == '\\') {
            out += '/';
        } else if (c == '\r' || c == '\n' || c == '\t') {
            out += ' ';
        } else {
            out += c;
        }
    }
}

std::string CollapseBlanks(const std::string& s) {
    std::string out;
    bool blank = true;
    for (char c : s) {
        if (c == ' ') {
            if (!blank) out += ' ';
            blank = true;
        } else {
            out += c;
            blank = false;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// A blank between a closing quotation mark and the punctuation after it
// ("walk' ?" where the markup reads "walk’</q> ?") is left out: no English
// or Spanish text sets one there.
std::string CloseUpAfterQuotes(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool closing = i >= 1 && (s[i - 1] == '"' || s[i - 1] == '\'') && i >= 2 &&
                             s[i - 2] != ' ';
        if (s[i] == ' ' && closing && i + 1 < s.size() &&
            std::string_view(",.;:?!").find(s[i + 1]) != std::string_view::npos) {
            continue;
        }
        out += s[i];
    }
    return out;
}

// Letters and digits, accented ones too; not the marks of the Latin-1 and
// general punctuation blocks (quotation marks, dashes, the inverted "¿").
bool IsWordCharacter(char32_t c) {
    if (c < 0x80) return std::isalnum(static_cast<int>(c)) != 0;
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    return !(c >= 0x2000 && c <= 0x206F);
}

// How much of text, after a word's element has ended, still belongs to the
// word: its letters, and an apostrophe between letters ("Lord’s").
size_t WordTail(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        size_t next = i;
        const char32_t c = NextUtf8(text, next);
        if (c == '\'' || c == 0x2019) {
            size_t after = next;
            if (after >= text.size() || !IsWordCharacter(NextUtf8(text, after))) break;
        } else if (!IsWordCharacter(c)) {
            break;
        }
        i = next;
    }
    return i;
}

// " <H7225> <H0430>" for lemma="strong:H7225 strong:H0430"; a further number
// without the prefix ("strong:H5315 H2416") belongs to the same list.
std::string StrongsTags(const std::string& lemma, std::vector<std::string>& warnings) {
    std::string out;
    bool inStrongs = false;
    size_t pos = 0;
    while (pos < lemma.size()) {
        size_t end = lemma.find(' ', pos);
        if (end == std::string::npos) end = lemma.size();
        std::string item = lemma.substr(pos, end - pos);
        pos = end + 1;
        if (item.empty()) continue;
        if (item.rfind("strong:", 0) == 0) {
            inStrongs = true;
            item = item.substr(7);
        } else if (!inStrongs || item.find(':') != std::string::npos) {
            inStrongs = false;
            continue;
        }
        bool ok = item.size() >= 2 && item.size() <= 6 && (item[0] == 'H' || item[0] == 'G');
        for (size_t i = 1; ok && i < item.size(); ++i) ok = item[i] >= '0' && item[i] <= '9';
        if (ok && std::stoi(item.substr(1)) <= 8853) {
            out += " <" + item + ">";
        } else {
            warnings.push_back("Strong's number '" + item + "' is out of range; left out");
        }
    }
    return out;
}

}  // namespace

std::string PlainTypography(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        size_t start = i;
        char32_t cp = NextUtf8(utf8, i);
        switch (cp) {
            case 0x2018:
            case 0x2019:
            case 0x201B:
            case 0x2032:
                out += '\'';
                break;
            case 0x201C:
            case 0x201D:
            case 0x201F:
            case 0x2033:
                out += '"';
                break;
            case 0x2010:
            case 0x2011:
            case 0x2012:
            case 0x2013:
                out += '-';
                break;
            case 0x2014:
            case 0x2015:
                out += "--";
                break;
            case 0x2026:
                out += "...";
                break;
            case 0x00A0:
            case 0x2002:
            case 0x2003:
            case 0x2009:
            case 0x200A:
            case 0x202F:
                out += ' ';
                break;
            case 0x200B:
            case 0x200C:
            case 0x200D:
            case 0xFEFF:
                break;  // invisible
            default:
                out.append(utf8.substr(start, i - start));
        }
    }
    return out;
}

ConvertedVerse ConvertOsisVerse(std::string_view markup, const OsisConvertOptions& options) {
    ConvertedVerse result;
    OsisScan scan = ScanOsis(markup);
    if (!scan.error.empty()) result.warnings.push_back("markup: " + scan.error);

    struct Open {
        std::string name;
        std::string lemma;
        bool added = false;
    };
    std::vector<Open> stack;
    std::string out;
    std::string footnote;
    int dropDepth = 0;  // inside a heading or cross-reference note
    std::string dropName;
    int footDepth = 0;   // inside a footnote (depth of nested elements)
    int labelDepth = 0;  // inside a footnote's chapter.verse label
    int upperDepth = 0;  // inside the divine name
    bool wordsSeen = false;
    std::set<std::string> unknown;

    // Strong's numbers wait until the word is complete: some texts end the
    // word's element inside the word ("<w>afrai</w>d").
    std::string pendingStrongs;
    auto flushStrongs = [&]() {
        out += pendingStrongs;
        pendingStrongs.clear();
    };
    for (const OsisItem& item : scan.items) {
        if (item.kind != OsisItem::Text) flushStrongs();
        if (item.kind == OsisItem::Text) {
            if (dropDepth > 0 || labelDepth > 0) continue;
            if (footDepth > 0) {
                AppendEscaped(footnote, item.text, false);
                continue;
            }
            std::string text = item.text;
            // The pilcrow marks a paragraph; the display shows it from the verse marks.
            for (size_t p; (p = text.find("\xC2\xB6")) != std::string::npos;) {
                bool before = text.find_first_not_of(" \t\r\n") < p;
                text.erase(p, 2);
                if (!wordsSeen && !before) result.pilcrow = true;
            }
            if (text.find_first_not_of(" \t\r\n") != std::string::npos) wordsSeen = true;
            if (!pendingStrongs.empty()) {
                const size_t tail = WordTail(text);
                AppendEscaped(out, text.substr(0, tail), upperDepth > 0);
                text = text.substr(tail);
                flushStrongs();
            }
            AppendEscaped(out, text, upperDepth > 0);
            continue;
        }
        const std::string& name = item.text;
        if (item.kind == OsisItem::Open) {
            if (dropDepth > 0) {
                ++dropDepth;
                continue;
            }
            if (footDepth > 0) {
                ++footDepth;
                if (name == "reference" && item.Attr("type") == "annotateRef")
                    labelDepth = footDepth;
                else if (!IsTransparent(name) && !IsBreak(name))
                    unknown.insert(name);
                footnote += ' ';
                continue;
            }
            // A speaker label before the verse's words heads it; inside the verse it is text.
            if (IsDroppedContainer(item) || (name == "speaker" && !wordsSeen)) {
                dropDepth = 1;
                dropName = name;
                out += ' ';
                continue;
            }
            if (name == "note") {
                footDepth = 1;
                footnote.clear();
                continue;
            }
            Open open{name, item.Attr("lemma")};
            if (name == "transChange") {
                open.added = item.Attr("type") == "added" || item.Attr("type").empty();
                if (open.added) out += '[';
            } else if (name == "divineName") {
                ++upperDepth;
            } else if (name == "q") {
                AppendEscaped(out, item.Attr("marker"), false);
            } else if (name == "p" && !wordsSeen) {
                result.division = true;
            } else if (IsBreak(name)) {
                out += ' ';
            } else if (!IsTransparent(name)) {
                unknown.insert(name);
            }
            stack.push_back(open);
            continue;
        }
        if (item.kind == OsisItem::Close) {
            if (dropDepth > 0) {
                // The element's own end tag ends it even when markup inside was left open.
                if (name == dropName) dropDepth = 1;
                --dropDepth;
                continue;
            }
            if (footDepth > 0) {
                if (labelDepth == footDepth) labelDepth = 0;
                if (name == "note") footDepth = 1;
                if (--footDepth == 0 && options.keepFootnotes) {
                    std::string note = CollapseBlanks(footnote);
                    size_t b = note.find_first_not_of(' ');
                    if (b != std::string::npos) out += " <fn>" + note.substr(b) + "</fn>";
                }
                continue;
            }
            if (stack.empty() || stack.back().name != name) {
                result.warnings.push_back("unmatched </" + name + ">");
                continue;
            }
            Open open = stack.back();
            stack.pop_back();
            if (name == "w" && options.keepStrongs) {
                pendingStrongs = StrongsTags(open.lemma, result.warnings);
            }
            if (name == "transChange" && open.added) out += ']';
            if (name == "divineName" && upperDepth > 0) --upperDepth;
            if (name == "q") {
                // A closing marker is written where the markup carries one.
            }
            if (IsBreak(name)) out += ' ';
            continue;
        }
        // Empty elements: milestones of paragraphs, lines, quotations.
        if (dropDepth > 0 || footDepth > 0) continue;
        if (name == "div" && item.Attr("type") == "x-p" && item.HasAttr("sID") && !wordsSeen) {
            result.division = true;
        }
        if (name == "q") {
            AppendEscaped(out, item.Attr("marker"), false);
        } else if (IsBreak(name)) {
            out += ' ';
        } else if (!IsTransparent(name)) {
            unknown.insert(name);
        }
    }
    flushStrongs();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        result.warnings.push_back("unclosed <" + it->name + ">");
        if (it->name == "transChange" && it->added) out += ']';
    }
    if (dropDepth > 0 || footDepth > 0) result.warnings.push_back("unclosed heading or note");
    for (const auto& u : unknown)
        result.warnings.push_back("unknown element <" + u + "> (text kept)");
    result.text = CloseUpAfterQuotes(CollapseBlanks(out));
    size_t b = result.text.find_first_not_of(' ');
    result.text = b == std::string::npos ? std::string() : result.text.substr(b);
    return result;
}

}  // namespace velmora
