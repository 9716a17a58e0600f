/*
 * Parses version source text, line by line, into a VersionSource. Blank lines and lines starting
 * with '#' are skipped, and '@' directives set header fields and declare books. Every other line
 * is a verse of the form "CODE chapter:verse text", and all directives must come before the first
 * one. The Parser remembers the last placed book, chapter and verse, so it can enforce order and
 * fill skipped verses with empty entries. Finish checks the whole result and settles defaults, and
 * book names and verse text pass through ConvertSourceText into the chosen encoding.
 */
#include "tools/version_source.h"

#include <algorithm>

#include "engine/charset_maps.h"
#include "platform/path_util.h"
#include "platform/string_util.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

// kMaxBooks is checked in Book before adding a book. kMaxVerses is checked after each verse is
// pushed, so the gap verses added by Place count toward it too.
constexpr int kMaxBooks = 66;
constexpr int kMaxVerses = 32767;

// Blanks, tabs and the carriage return of a CR LF line.
constexpr std::string_view kPadding = " \t\r";

// Matches v exactly and case-sensitively against the two words. On any other value it returns
// false and leaves out unchanged.
bool YesNo(const std::string& v, const char* yes, const char* no, bool& out) {
    if (v == yes) {
        out = true;
        return true;
    }
    if (v == no) {
        out = false;
        return true;
    }
    return false;
}

class Parser {
  public:
    Parser(VersionSource& out, std::string& error) : out_(out), error_(error) {}

    // Because the loop runs while pos <= size, text ending in '\n' yields one last empty line,
    // which Line skips. For example, "a\nb\n" is read as "a", "b" and "" with line_ reaching 3.
    // Parsing stops at the first failing line, and Finish runs only when every line passed.
    bool Run(std::string_view text) {
        size_t pos = 0;
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            ++line_;
            std::string_view raw = text.substr(pos, end - pos);
            if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
            if (line_ == 1 && raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
            if (!Line(raw)) return false;
            if (end == text.size()) break;
            pos = end + 1;
        }
        return Finish();
    }

  private:
    // Always returns false, so callers can write "return Fail(...)".
    bool Fail(const std::string& text) {
        error_ = "line " + std::to_string(line_) + ": " + text;
        return false;
    }

    // Only the trimmed copy decides the kind of line. VerseLine is given the raw line, with its CR
    // already removed.
    bool Line(std::string_view raw) {
        std::string trimmed(Trim(raw, kPadding));
        if (trimmed.empty() || trimmed[0] == '#') return true;
        if (trimmed[0] == '@') {
            if (inVerses_) return Fail("directive after the first verse line");
            return Directive(trimmed);
        }
        inVerses_ = true;
        return VerseLine(raw);
    }

    // The key runs from after '@' to the first blank or tab and is compared case-sensitively. The
    // value is the trimmed rest, or empty when there is no blank. For example, "@name KJV" gives
    // key "name" and value "KJV". A repeated directive overwrites the earlier value, except
    // fontsmap, which appends, and book, which adds a book.
    bool Directive(const std::string& line) {
        size_t sp = line.find_first_of(" \t");
        std::string key = line.substr(1, sp == std::string::npos ? std::string::npos : sp - 1);
        std::string value(
            sp == std::string::npos ? "" : Trim(std::string_view(line).substr(sp), kPadding));
        if (key == "name") {
            if (value.empty() || value.size() > 10) return Fail("@name needs 1 to 10 characters");
            out_.name = value;
        } else if (key == "title") {
            out_.title = value;
        } else if (key == "date") {
            if (value.size() > 25) return Fail("@date holds at most 25 characters");
            out_.date = value;
        } else if (key == "charset") {
            if (!ParseInteger(value, out_.charset) || out_.charset < 0 || out_.charset > 255) {
                return Fail("@charset needs a number 0..255");
            }
        } else if (key == "encoding") {
            if (value != "dos" && value != "windows" && value != "raw") {
                return Fail("@encoding is dos, windows or raw");
            }
            out_.encoding = value;
        } else if (key == "rtl") {
            if (!YesNo(value, "yes", "no", out_.rtl)) return Fail("@rtl is yes or no");
        } else if (key == "case") {
            if (!YesNo(value, "sensitive", "rule", out_.caseSensitive)) {
                return Fail("@case is rule or sensitive");
            }
        } else if (key == "lordgod") {
            if (!YesNo(value, "folded", "distinct", out_.foldLordGod)) {
                return Fail("@lordgod is distinct or folded");
            }
        } else if (key == "textkind") {
            if (!ParseInteger(value, out_.textKind) || out_.textKind < 0 || out_.textKind > 255) {
                return Fail("@textkind needs a number 0..255");
            }
        } else if (key == "nt") {
            ntCode_ = value;
        } else if (key == "fontsmap") {
            out_.fontsMap.push_back(value);
        } else if (key == "book") {
            // Book names are converted with the encoding in force at this line. An @encoding or
            // @charset that comes after an @book line does not change that book's names.
            return Book(value);
        } else {
            return Fail("unknown directive @" + key);
        }
        return true;
    }

    // The value must split on '|' into exactly three trimmed parts, as in "GEN | Genesis | Gen".
    // The code and name must not be empty, but the abbreviation may be. The 15 and 4 length limits
    // apply to the converted bytes, not to the UTF-8 input.
    bool Book(const std::string& value) {
        std::vector<std::string> parts;
        size_t pos = 0;
        while (true) {
            size_t bar = value.find('|', pos);
            parts.emplace_back(
                Trim(std::string_view(value).substr(
                         pos, bar == std::string::npos ? std::string::npos : bar - pos),
                     kPadding));
            if (bar == std::string::npos) break;
            pos = bar + 1;
        }
        if (parts.size() != 3 || parts[0].empty() || parts[1].empty()) {
            return Fail("@book needs CODE | Full Name | Abbr");
        }
        if (parts[0].find_first_of(" \t") != std::string::npos)
            return Fail("book code with a blank");
        if (static_cast<int>(out_.books.size()) >= kMaxBooks) return Fail("more than 66 books");
        for (const SourceBook& b : out_.books) {
            if (EqualsNoCase(b.code, parts[0])) return Fail("book code used twice: " + parts[0]);
        }
        SourceBook b;
        b.code = parts[0];
        if (!ConvertSourceText(parts[1], Encoding(), b.name) ||
            !ConvertSourceText(parts[2], Encoding(), b.abbrev)) {
            return Fail("book name with a character the encoding lacks");
        }
        if (b.name.size() > 15) return Fail("book name longer than 15 characters");
        if (b.abbrev.size() > 4) return Fail("book abbreviation longer than 4 characters");
        out_.books.push_back(b);
        return true;
    }

    // An explicit @encoding wins. Otherwise charset 0 means "dos" and any other charset means
    // "raw". Finish stores this result into out_.encoding.
    std::string Encoding() const {
        if (!out_.encoding.empty()) return out_.encoding;
        return out_.charset == 0 ? "dos" : "raw";
    }

    // The code runs up to the first blank, the reference is the next token, and the text is
    // whatever follows one separator character, trimmed. For example, "GEN 1:3 And God said" gives
    // chapter 1, verse 3 of the book whose code matches GEN in any case.
    bool VerseLine(std::string_view raw) {
        size_t sp = raw.find_first_of(" \t");
        if (sp == std::string_view::npos) return Fail("verse line without a reference");
        std::string code(raw.substr(0, sp));
        size_t refStart = raw.find_first_not_of(" \t", sp);
        if (refStart == std::string_view::npos) return Fail("verse line without chapter:verse");
        size_t refEnd = raw.find_first_of(" \t", refStart);
        std::string_view ref =
            raw.substr(refStart, refEnd == std::string_view::npos ? std::string_view::npos
                                                                  : refEnd - refStart);
        std::string_view text;
        if (refEnd != std::string_view::npos) text = raw.substr(refEnd + 1);
        size_t colon = ref.find(':');
        int chapter = 0, verse = 0;
        if (colon == std::string_view::npos || !ParseInteger(ref.substr(0, colon), chapter) ||
            !ParseInteger(ref.substr(colon + 1), verse) || chapter < 1 || verse < 1) {
            return Fail("bad chapter:verse '" + std::string(ref) + "'");
        }
        int book = -1;
        for (size_t i = 0; i < out_.books.size(); ++i) {
            if (EqualsNoCase(out_.books[i].code, code)) book = static_cast<int>(i);
        }
        if (book < 0) return Fail("unknown book code '" + code + "'");
        if (!Place(book, chapter, verse)) return false;
        SourceVerse v;
        v.book = book;
        v.chapter = chapter;
        v.verse = verse;
        v.line = line_;
        if (!ConvertSourceText(Trim(text, kPadding), Encoding(), v.text)) {
            return Fail("verse text with a character the encoding lacks");
        }
        out_.verses.push_back(std::move(v));
        if (static_cast<int>(out_.verses.size()) > kMaxVerses)
            return Fail("more than 32767 verses");
        return true;
    }

    // Checks the order and fills skipped verses with empty ones.
    bool Place(int book, int chapter, int verse) {
        int firstVerse = 1;
        if (book != lastBook_) {
            if (book < lastBook_) return Fail("books out of order");
            for (int b = lastBook_ + 1; b < book; ++b) {
                return Fail("book '" + out_.books[static_cast<size_t>(b)].code + "' has no verses");
            }
            if (chapter != 1) return Fail("a book must begin with chapter 1");
        } else if (chapter != lastChapter_) {
            if (chapter != lastChapter_ + 1) return Fail("chapters must follow each other");
        } else {
            if (verse <= lastVerse_) return Fail("verses out of order");
            firstVerse = lastVerse_ + 1;
        }
        for (int v = firstVerse; v < verse; ++v) {
            SourceVerse gap;
            gap.book = book;
            gap.chapter = chapter;
            gap.verse = v;
            out_.verses.push_back(gap);
        }
        lastBook_ = book;
        lastChapter_ = chapter;
        lastVerse_ = verse;
        return true;
    }

    // Place only catches books skipped before a later one, so this step catches trailing books
    // with no verses. With no verse lines at all, lastBook_ is -1 and the first book is reported.
    // Without @nt, exactly 66 books put the New Testament at index 39. An @nt code that matches no
    // book leaves ntBook below zero and fails.
    bool Finish() {
        if (out_.name.empty()) return Fail("no @name");
        if (out_.books.empty()) return Fail("no @book lines");
        if (lastBook_ + 1 < static_cast<int>(out_.books.size())) {
            return Fail("book '" + out_.books[static_cast<size_t>(lastBook_ + 1)].code +
                        "' has no verses");
        }
        if (out_.title.empty()) out_.title = out_.name;
        out_.encoding = Encoding();
        if (!ntCode_.empty()) {
            for (size_t i = 0; i < out_.books.size(); ++i) {
                if (EqualsNoCase(out_.books[i].code, ntCode_)) out_.ntBook = static_cast<int>(i);
            }
            if (out_.ntBook < 0) return Fail("@nt names an unknown book '" + ntCode_ + "'");
        } else if (out_.books.size() == 66) {
            out_.ntBook = 39;
        }
        return true;
    }

    VersionSource& out_;
    std::string& error_;
    // Counts lines from 1. It includes skipped and empty lines, so messages match the source.
    int line_ = 0;
    bool inVerses_ = false;
    std::string ntCode_;
    // -1 until the first verse is placed, so the first book is always treated as a new book.
    int lastBook_ = -1;
    int lastChapter_ = 0;
    int lastVerse_ = 0;
};

}  // namespace

// "raw" copies the bytes unchanged. Otherwise the text goes from UTF-8 to Windows-1252, and
// invalid UTF-8 fails. Characters with no place are caught by comparing '?' counts before and
// after. "dos" then maps the result through WindowsToDos. On either failure, out is left
// untouched.
bool ConvertSourceText(std::string_view utf8, const std::string& encoding, std::string& out) {
    if (encoding == "raw") {
        out.assign(utf8);
        return true;
    }
    bool valid = true;
    std::string windows = Utf8ToCp1252(utf8, &valid);
    if (!valid) return false;
    // Characters without a place come back as '?'.
    if (std::count(windows.begin(), windows.end(), '?') !=
        std::count(utf8.begin(), utf8.end(), '?')) {
        return false;
    }
    out = encoding == "dos" ? WindowsToDos(windows) : windows;
    return true;
}

// Resets out first so that nothing from an earlier parse remains. On failure, out keeps whatever
// was parsed up to the failing line.
bool ParseVersionSource(std::string_view text, VersionSource& out, std::string& error) {
    out = VersionSource{};
    return Parser(out, error).Run(text);
}

}  // namespace velmora
