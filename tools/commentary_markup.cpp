/*
 * Turns one commentary entry's OSIS markup into styled paragraphs, reads scripture references out
 * of osisRef values, and wraps styled text into record lines. EntryRenderer walks the markup once.
 * Runs of text are entity-decoded and put character by character into the current paragraph, with
 * style bits taken from the stack of open elements. Tags push or pop that stack and end
 * paragraphs. When a reference element closes, its osisRef is read by ReadCommentaryReferences,
 * which relies on CommentaryBook and ReadChapterVerse. WrapStyled later turns a paragraph's
 * StyledChar text into lines, writing a two-character mark wherever a style bit turns on or off.
 */
#include "tools/commentary_markup.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/path_util.h"
#include "platform/text_encoding.h"
#include "tools/bible_books.h"
#include "tools/osis_scanner.h"
#include "tools/study_text.h"

namespace velmora {
namespace {

// The Greek and Coptic block plus the Greek Extended block, which holds the polytonic letters.
bool IsGreek(char32_t cp) {
    return (cp >= 0x0370 && cp <= 0x03FF) || (cp >= 0x1F00 && cp <= 0x1FFF);
}
// The Hebrew block plus the Hebrew presentation forms.
bool IsHebrew(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x05FF) || (cp >= 0xFB1D && cp <= 0xFB4F);
}

// Elements that end a paragraph (their start and their end).
bool IsParagraphBreak(const std::string& name) {
    // "title" is listed only so that it counts as a known element; Tag gives titles their own
    // breaks instead of the general one.
    return name == "div" || name == "p" || name == "lb" || name == "item" || name == "list" ||
           name == "l" || name == "lg" || name == "row" || name == "table" || name == "title";
}

// Elements whose tags go away and whose text stays.
bool IsTransparent(const std::string& name) {
    return name == "w" || name == "seg" || name == "foreign" || name == "name" || name == "q" ||
           name == "divineName" || name == "transChange" || name == "abbr" || name == "catchWord" ||
           name == "rdg" || name == "mentioned" || name == "cell" || name == "chapter" ||
           name == "milestone" || name == "verse" || name == "hi" || name == "reference";
}

// Finds ` attr="` and returns the text up to the next double quote, so `<hi type="italic">` with
// "type" gives "italic". The leading blank keeps "subtype" from matching. A single-quoted, absent
// or unterminated value gives an empty string.
std::string Attribute(std::string_view tag, std::string_view attr) {
    std::string key = " " + std::string(attr) + "=\"";
    size_t p = tag.find(key);
    if (p == std::string_view::npos) return {};
    p += key.size();
    size_t q = tag.find('"', p);
    return q == std::string_view::npos ? std::string() : std::string(tag.substr(p, q - p));
}

// Render moves out_ away, so an instance renders a single entry; RenderCommentaryEntry makes a new
// one for each call.
class EntryRenderer {
  public:
    RenderedEntry Render(std::string_view markup) {
        // Current() uses back(), so there must always be at least one paragraph.
        out_.paragraphs.emplace_back();
        size_t i = 0;
        while (i < markup.size()) {
            if (markup[i] != '<') {
                size_t end = markup.find('<', i);
                if (end == std::string_view::npos) end = markup.size();
                Text(DecodeEntities(markup.substr(i, end - i)));
                i = end;
                continue;
            }
            size_t end = markup.find('>', i);
            size_t nextOpen = markup.find('<', i + 1);
            // A "<" with no ">" after it, or with another "<" before its ">", is kept as a literal
            // character. In "a < b <hi>", the first "<" becomes text.
            if (end == std::string_view::npos ||
                (nextOpen != std::string_view::npos && nextOpen < end)) {
                Problem("a \"<\" that begins no element");
                Text("<");
                ++i;
                continue;
            }
            // The tag is passed with both angle brackets, and Tag depends on that.
            Tag(markup.substr(i, end - i + 1));
            i = end + 1;
        }
        // Problem drops duplicates, so two unclosed <hi> elements are reported once.
        for (const Open& o : open_) Problem("<" + o.name + "> is not closed");
        // The final Break trims trailing blanks; any empty paragraph it leaves is removed just
        // below.
        Break();
        // Empty paragraphs go.
        auto& ps = out_.paragraphs;
        // This also removes a heading paragraph that got no text.
        ps.erase(std::remove_if(ps.begin(), ps.end(),
                                [](const CommentaryParagraph& p) {
                                    return p.text.empty() && p.references.empty();
                                }),
                 ps.end());
        return std::move(out_);
    }

  private:
    // One entry of the stack of open elements: the style bits it adds to its text, and osisRef,
    // which is filled only for <reference>.
    struct Open {
        std::string name;
        uint8_t style = 0;
        std::string osisRef;
    };

    // Keeps each distinct message once, so the same fault repeated through an entry adds one line.
    void Problem(const std::string& text) {
        if (std::find(out_.problems.begin(), out_.problems.end(), text) == out_.problems.end()) {
            out_.problems.push_back(text);
        }
    }

    // The style is the OR of every open element's bits, so an italic <hi> inside a title gives
    // bold plus italic.
    uint8_t Style() const {
        uint8_t s = 0;
        for (const Open& o : open_) s |= o.style;
        return s;
    }

    CommentaryParagraph& Current() { return out_.paragraphs.back(); }

    // A new paragraph starts only when the current one has content, so back-to-back breaks never
    // pile up empty paragraphs.
    void Break() {
        CommentaryParagraph& p = Current();
        while (!p.text.empty() && p.text.back().c == ' ') p.text.pop_back();
        if (!p.text.empty() || !p.references.empty()) out_.paragraphs.emplace_back();
    }

    // Runs of blanks collapse to one, and a paragraph never starts with a blank. Blanks carry no
    // style of their own; WrapStyled works out their marks from the characters on either side.
    void Put(char c, uint8_t style) {
        std::vector<StyledChar>& t = Current().text;
        if (c == ' ') {
            if (t.empty() || t.back().c == ' ') return;
            style = 0;
        }
        t.push_back({c, style});
    }

    void PutRun(const std::string& internal, uint8_t style) {
        for (char c : internal) Put(c, style);
    }

    // Each text run uses the style in force when it starts. Bytes that are not valid UTF-8 become
    // kReplacedCharacter, are counted in replaced, and set badUtf8.
    void Text(const std::string& text) {
        const uint8_t style = Style();
        size_t i = 0;
        while (i < text.size()) {
            bool bad = false;
            const size_t at = i;
            char32_t cp = NextUtf8(text, i, &bad);
            if (bad) {
                out_.badUtf8 = true;
                ++out_.replaced;
                Put(kReplacedCharacter, style);
                continue;
            }
            // A whole Greek or Hebrew run is converted at once, so accents reach the converter
            // together with their letters. A blank or any other character ends the run, so each
            // word is converted on its own.
            if (IsGreek(cp) || IsHebrew(cp)) {
                const bool greek = IsGreek(cp);
                size_t end = i;
                while (end < text.size()) {
                    size_t next = end;
                    char32_t c2 = NextUtf8(text, next);
                    bool same = greek ? IsGreek(c2) : IsHebrew(c2);
                    // Combining diacritics (U+0300..U+036F) keep a Greek or Hebrew run going.
                    if (!same && !(c2 >= 0x0300 && c2 <= 0x036F)) break;
                    end = next;
                }
                const std::string run(text.substr(at, end - at));
                const std::string internal = greek ? GreekToInternal(run) : HebrewToInternal(run);
                PutRun(internal,
                       static_cast<uint8_t>(style | (greek ? kStyleGreek : kStyleHebrew)));
                i = end;
                continue;
            }
            Character(cp, style);
        }
    }

    void Character(char32_t cp, uint8_t style) {
        if (cp >= 0x0300 && cp <= 0x036F) return;  // combining marks
        // C1 controls in a text are code page 1252 characters decoded as Latin-1.
        if (cp >= 0x80 && cp <= 0x9F) cp = Cp1252ToCodePoint(static_cast<unsigned char>(cp));
        // Typographic characters are mapped to ASCII look-alikes before the DOS conversion, so
        // they are not counted as missing.
        switch (cp) {
            case 0xFEFF:
            case 0x200B:
                return;  // byte order mark, zero-width space
            case 0x2022:
                Put('*', style);
                return;
            case '\t':
            case '\r':
            case '\n':
            case 0x00A0:
            case 0x2002:
            case 0x2003:
            case 0x2009:
            case 0x202F:
                Put(' ', style);
                return;
            case '\\':
            case '|':
                Put('/', style);  // no escapes, no "||" codes in the text
                return;
            case '#':
                Put(' ', style);  // "#" would make the paragraph a reference line
                return;
            case 0x2026:
                for (int k = 0; k < 3; ++k) Put('.', style);
                return;
            case 0x2014:
            case 0x2013:
            case 0x2012:
            case 0x2015:
                Put('-', style);
                return;
            case 0x2018:
            case 0x2019:
            case 0x201A:
            case 0x201B:
            case 0x2032:
                Put('\'', style);
                return;
            case 0x201C:
            case 0x201D:
            case 0x201E:
            case 0x2033:
                Put('"', style);
                return;
            default:
                break;
        }
        // The C0 controls that are left (tab, CR and LF were mapped to blanks above) are dropped.
        if (cp < 0x20) return;
        std::string dos = ToDosText(Utf8Of(cp));
        if (dos == "?" && cp != '?') {
            ++out_.replaced;
            Put(kReplacedCharacter, style);
            return;
        }
        for (char c : dos) Put(c, style);
    }

    static std::string Utf8Of(char32_t cp) {
        std::string s;
        AppendUtf8(s, cp);
        return s;
    }

    // "</x>" is a closing tag and "<x/>" a self-closing one; the name runs up to the first
    // whitespace.
    void Tag(std::string_view tag) {
        std::string_view inner = tag.substr(1, tag.size() - 2);
        bool closing = !inner.empty() && inner.front() == '/';
        if (closing) inner.remove_prefix(1);
        bool selfClosing = !inner.empty() && inner.back() == '/';
        if (selfClosing) inner.remove_suffix(1);
        const std::string name(inner.substr(0, inner.find_first_of(" \t\r\n")));
        // Tags such as "<!-- ... -->", "<?xml ...>" or "< b>" are reported, showing their first 40
        // characters, and otherwise ignored.
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) {
            Problem("unreadable markup " + std::string(tag.substr(0, 40)));
            return;
        }
        // Unknown elements are still pushed onto the stack, so their text is kept and their
        // closing tags find a match.
        const bool known = IsParagraphBreak(name) || IsTransparent(name) || name == "note";
        if (!known) Problem("unknown element <" + name + "> (its text is kept)");
        // Break elements end a paragraph at both their start and their end, and a self-closing one
        // such as <lb/> ends it once.
        if (IsParagraphBreak(name) && name != "title") Break();
        if (selfClosing) return;
        if (!closing) {
            Open o;
            o.name = name;
            // A hi type other than italic or bold adds no style.
            if (name == "hi") {
                std::string type = Attribute(tag, "type");
                o.style = type == "italic" ? kStyleItalic : type == "bold" ? kStyleBold : 0;
            } else if (name == "title") {
                // A title starts a fresh paragraph that is marked as a heading and set in bold.
                Break();
                Current().heading = true;
                o.style = kStyleBold;
            } else if (name == "reference") {
                // The osisRef is read only at the closing tag, so its references go to the
                // paragraph that is current at that point.
                o.osisRef = Attribute(tag, "osisRef");
            }
            open_.push_back(std::move(o));
            return;
        }
        // A closing tag ends the innermost element of its name.
        auto it = std::find_if(open_.rbegin(), open_.rend(),
                               [&](const Open& o) { return o.name == name; });
        if (it == open_.rend()) {
            Problem("</" + name + "> closes no element");
            return;
        }
        if (it != open_.rbegin()) Problem("<" + open_.back().name + "> is not closed");
        Open closed = *it;
        // std::next(it).base() is the forward iterator to the matched element, so the erase
        // removes it and everything opened after it.
        open_.erase(std::next(it).base(), open_.end());
        if (name == "reference" && !closed.osisRef.empty()) {
            // If the osisRef cannot be fully read, the references that were read are still added
            // to the paragraph.
            if (!ReadCommentaryReferences(closed.osisRef, Current().references)) {
                Problem("unread reference \"" + closed.osisRef + "\"");
            }
        }
        // Text after a title goes into a new paragraph.
        if (name == "title") Break();
    }

    RenderedEntry out_;
    std::vector<Open> open_;
};

// "3:4", "3:4-6", "3:4-5:2", "3" (a whole chapter) after a book.
bool ReadChapterVerse(std::string_view s, int book, NaveUnit& u) {
    // A number is one to four digits and must be above zero; "0", "" and "3a" are all rejected.
    auto number = [](std::string_view t, int& n) {
        if (t.empty() || t.size() > 4 ||
            t.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        n = std::atoi(std::string(t).c_str());
        return n > 0;
    };
    u = NaveUnit{};
    u.book = book;
    const size_t dash = s.find('-');
    std::string_view from = s.substr(0, dash);
    std::string_view to = dash == std::string_view::npos ? std::string_view() : s.substr(dash + 1);
    const size_t colon = from.find(':');
    if (colon == std::string_view::npos) {
        // A chapter, or a run of chapters kept as its first.
        u.verse = u.toVerse = 0;
        int last = 0;
        // For "3-5", the end chapter is checked but dropped, giving chapter 3 with verse 0.
        // "3-5:2" fails because "5:2" is not a number.
        if (!number(from, u.chapter) || (!to.empty() && !number(to, last))) return false;
        u.toChapter = u.chapter;
        return true;
    }
    if (!number(from.substr(0, colon), u.chapter) || !number(from.substr(colon + 1), u.verse))
        return false;
    u.toChapter = u.chapter;
    u.toVerse = u.verse;
    if (to.empty()) return true;
    const size_t colon2 = to.find(':');
    // "3:4-6" gives verses 4 to 6; "3:6-4" fails.
    if (colon2 == std::string_view::npos) return number(to, u.toVerse) && u.toVerse >= u.verse;
    // "3:4-5:2" needs the end chapter to be greater than the start, so "3:4-3:9" fails.
    return number(to.substr(0, colon2), u.toChapter) && number(to.substr(colon2 + 1), u.toVerse) &&
           u.toChapter > u.chapter;
}

}  // namespace

std::string CommentaryParagraph::Plain() const {
    std::string s;
    for (const StyledChar& c : text) s += c.c;
    return s;
}

RenderedEntry RenderCommentaryEntry(std::string_view markup) {
    return EntryRenderer().Render(markup);
}

// Aliases are checked first, then the canon codes, then a prefix of the full name with its blanks
// removed. A name under two letters, or a prefix that fits more than one book, gives -1.
int CommentaryBook(std::string_view nameIn) {
    std::string name = AsciiLower(nameIn);
    static constexpr std::pair<const char*, int> kAliases[] = {
        {"mt", 39},  {"mr", 40}, {"mk", 40}, {"jn", 42},  {"php", 49}, {"phm", 56},
        {"jas", 58}, {"jud", 6}, {"jdg", 6}, {"1jn", 61}, {"2jn", 62}, {"3jn", 63},
    };
    for (const auto& [alias, book] : kAliases) {
        if (name == alias) return book;
    }
    for (int b = 0; b < kCanonBooks; ++b) {
        if (name == AsciiLower(CanonBookAt(b).code)) return b;
    }
    if (name.size() < 2) return -1;
    int found = -1;
    for (int b = 0; b < kCanonBooks; ++b) {
        std::string full;
        for (char c : std::string_view(CanonBookAt(b).name)) {
            if (c != ' ') full += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (full.rfind(name, 0) == 0) {
            if (found >= 0) return -1;  // not one book
            found = b;
        }
    }
    return found;
}

bool ReadCommentaryReferences(std::string_view osisRefIn, std::vector<NaveUnit>& units) {
    // "ge 29:1-ge 31:55": the book named again after the dash goes.
    std::string osisRef(osisRefIn);
    // Removes a book name repeated after a dash, together with its blank. "ge 29:1-ge 31:55"
    // becomes "ge 29:1-31:55", which ReadChapterVerse reads as a range of chapters. A dash with no
    // blank after it, as in "Ps.23.1-Ps.23.3", stops the scan.
    for (size_t dash = osisRef.find('-'); dash != std::string::npos;
         dash = osisRef.find('-', dash + 1)) {
        const size_t blank = osisRef.find(' ', dash);
        if (blank == std::string::npos) break;
        const std::string_view between =
            std::string_view(osisRef).substr(dash + 1, blank - dash - 1);
        const bool names = !between.empty() &&
                           between.find_first_not_of("0123456789:") != std::string_view::npos &&
                           between.find_first_of(":.") == std::string_view::npos;
        if (names) osisRef.erase(dash + 1, blank - dash);
    }
    bool ok = true;
    int book = -1;
    size_t i = 0;
    const std::string_view refs = osisRef;
    while (i < refs.size()) {
        // Words are split at blanks, semicolons and commas, and empty words are skipped.
        size_t end = refs.find_first_of(" ;,", i);
        if (end == std::string_view::npos) end = refs.size();
        std::string_view word = refs.substr(i, end - i);
        i = end + 1;
        if (word.empty()) continue;
        // Only a colon with a non-digit before it marks a module prefix, so "1:16" keeps its
        // colon.
        const size_t prefix = word.find(':');
        if (prefix != std::string_view::npos && prefix > 0 &&
            !std::isdigit(static_cast<unsigned char>(word[prefix - 1]))) {
            word.remove_prefix(prefix + 1);  // "Scofield:ro" names the module's own note
        }
        // A word containing a dot is an OSIS reference. Reading one also sets the book that later
        // bare numbers use.
        if (word.find('.') != std::string_view::npos) {
            NaveUnit u;
            if (ParseOsisUnit(std::string(word), u)) {
                units.push_back(u);
                book = u.book;
            } else {
                ok = false;
            }
            continue;
        }
        // "1co" begins with a digit but holds letters, so it is read as a book name.
        const bool startsNumber = std::isdigit(static_cast<unsigned char>(word[0])) &&
                                  word.find_first_not_of("0123456789:-") == std::string_view::npos;
        if (!startsNumber) {
            book = CommentaryBook(word);
            // An unknown book leaves book at -1, so every number after it fails until the next
            // book that can be read.
            if (book < 0) ok = false;
            continue;
        }
        NaveUnit u;
        if (book >= 0 && ReadChapterVerse(word, book, u)) {
            units.push_back(u);
        } else {
            ok = false;
        }
    }
    return ok;
}

// Each line reopens the marks of its first character and closes all of its marks at the end, so
// lines can be written out independently.
std::vector<std::string> WrapStyled(const std::vector<StyledChar>& text, size_t width) {
    static constexpr std::pair<uint8_t, const char*> kMarks[] = {
        {kStyleItalic, "\\@"}, {kStyleBold, "\\_"}, {kStyleGreek, "\\~"}, {kStyleHebrew, "\\^"}};
    std::vector<std::string> lines;
    auto emit = [&](size_t from, size_t to) {
        std::string line;
        uint8_t on = 0;
        for (size_t k = from; k < to; ++k) {
            // A blank keeps only the styles of the words on both sides of it.
            const uint8_t want =
                text[k].c == ' ' ? static_cast<uint8_t>(on & text[k + 1].style) : text[k].style;
            for (const auto& [bit, mark] : kMarks) {
                if ((on ^ want) & bit) line += mark;
            }
            on = want;
            line += text[k].c;
        }
        for (const auto& [bit, mark] : kMarks) {
            if (on & bit) line += mark;
        }
        lines.push_back(std::move(line));
    };
    size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && text[start].c == ' ') ++start;
        if (start >= text.size()) break;
        // The line breaks at the last blank at or before start + width; a blank exactly at that
        // position lets the line fill all width characters.
        size_t end = std::min(text.size(), start + width);
        if (end < text.size()) {
            size_t blank = end;
            while (blank > start && text[blank].c != ' ') --blank;
            if (blank > start) end = blank;  // else a word longer than the line is cut
        }
        size_t last = end;
        while (last > start && text[last - 1].c == ' ') --last;
        emit(start, last);
        start = end;
    }
    return lines;
}

}  // namespace velmora
