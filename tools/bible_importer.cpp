#include "tools/bible_importer.h"

#include <array>
#include <cctype>
#include <set>

#include "engine/verse_reference.h"
#include "platform/text_encoding.h"
#include "tools/bible_books.h"
#include "tools/osis_scanner.h"
#include "tools/osis_to_source.h"
#include "tools/standard_mapping.h"
#include "tools/version_source.h"

namespace velmora {
namespace {

struct BookState {
    bool seen = false;
    std::string ownName;  // from the export's book introduction
    std::string ownAbbrev;
};

std::string At(int line) {
    return "line " + std::to_string(line) + ": ";
}

// The book's own name and abbreviation from its introduction's milestones.
void ReadBookNames(const std::string& body, BookState& book) {
    OsisScan scan = ScanOsis(body);
    std::string h, toc1, toc2, toc3;
    for (const auto& item : scan.items) {
        if (item.text != "milestone" || item.kind == OsisItem::Text) continue;
        std::string type = item.Attr("type");
        if (type == "x-usfm-h") h = item.Attr("n");
        if (type == "x-usfm-toc1") toc1 = item.Attr("n");
        if (type == "x-usfm-toc2") toc2 = item.Attr("n");
        if (type == "x-usfm-toc3") toc3 = item.Attr("n");
    }
    book.ownName = !toc2.empty() ? toc2 : !h.empty() ? h : toc1;
    book.ownAbbrev = toc3;
}

// Counts characters, not bytes, so accented names are cut right.
std::string CutChars(const std::string& utf8, size_t limit) {
    size_t i = 0, n = 0;
    while (i < utf8.size() && n < limit) {
        NextUtf8(utf8, i);
        ++n;
    }
    return utf8.substr(0, i);
}

// Letters only, for abbreviations made from a name ("1 Samuel" -> "1Sa",
// "San Mateo" -> "Mat").
std::string MakeAbbrev(std::string name, size_t letters) {
    if (name.rfind("San ", 0) == 0 && name.size() > 4) name = name.substr(4);
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < name.size() && count < letters;) {
        size_t start = i;
        char32_t cp = NextUtf8(name, i);
        if (cp == ' ' || cp == '.') continue;
        out.append(name, start, i - start);
        ++count;
    }
    return out;
}

// The letter without its accent, for accented capitals the DOS character set
// lacks ("Á" -> "A"); 0 when there is none.
char BaseLetter(char32_t cp) {
    static constexpr char kLatin1[] =
        "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
    if (cp >= 0xC0 && cp <= 0xFF) {
        char c = kLatin1[cp - 0xC0];
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? c : 0;
    }
    return 0;
}

// Drops what the DOS character set cannot hold, noting each such character
// once; accented letters it lacks keep their base letter.
std::string KeepDosCharacters(const std::string& text, int line, std::set<char32_t>& reported,
                              std::vector<std::string>& warnings) {
    std::string out;
    out.reserve(text.size());
    std::string converted;
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {  // ASCII has its place
            out += text[i++];
            continue;
        }
        size_t start = i;
        char32_t cp = NextUtf8(text, i);
        if (ConvertSourceText(std::string_view(text).substr(start, i - start), "dos", converted)) {
            out.append(text, start, i - start);
        } else if (char base = BaseLetter(cp)) {
            out += base;
        } else if (reported.insert(cp).second) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
            warnings.push_back(At(line) + "character " + hex +
                               " has no place in the version's character set; left out");
        }
    }
    return out;
}

// The longest chapter has 176 verses, the longest book 150 chapters.
constexpr int kMaxImportedVerse = 999;

// The first word of a verse's text (tags left aside) longer than a version's
// dictionary holds, empty when there is none. Letters, digits and the
// apostrophe inside a word count, as the compiler counts them.
std::string LongWord(const std::string& text) {
    constexpr size_t kMaxWordChars = 31;
    std::string word;
    size_t chars = 0;
    bool inTag = false;
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t cp = NextUtf8(text, i);
        if (cp == '<') inTag = true;
        const bool letter = !inTag && (cp >= 128 || std::isalnum(static_cast<int>(cp)) ||
                                       (cp == '\'' && chars > 0));
        if (cp == '>') inTag = false;
        if (letter) {
            word.append(text, start, i - start);
            ++chars;
        } else {
            if (chars > kMaxWordChars) return word;
            word.clear();
            chars = 0;
        }
    }
    return chars > kMaxWordChars ? word : std::string();
}

}  // namespace

BibleImportResult ImportBible(const ImpReadResult& imp, const BibleImportOptions& options) {
    BibleImportResult result;
    if (!imp.ok) {
        result.error = imp.error;
        return result;
    }
    std::array<BookState, kCanonBooks> books;
    std::set<std::string> leftOut;
    std::set<char32_t> reported;
    std::vector<ExportVerse> lines;
    int lastBook = -1, lastChapter = 0, lastVerse = 0;

    for (const ImpEntry& e : imp.entries) {
        BibleKey key;
        if (!ParseBibleKey(e.key, key)) continue;  // module and testament headings
        int book = CanonBookIndex(key.book);
        if (book < 0) {
            if (IsLeftOutBook(key.book)) {
                if (leftOut.insert(key.book).second) {
                    result.warnings.push_back(At(e.line) + "book '" + key.book +
                                              "' is not one of the 66 books; left out");
                }
                continue;
            }
            result.error = At(e.line) + "unknown book '" + key.book + "'";
            return result;
        }
        bool badUtf8 = false;
        for (size_t i = 0; i < e.body.size();) NextUtf8(e.body, i, &badUtf8);
        if (badUtf8) {
            result.error = At(e.line + 1) + "the text is not valid UTF-8";
            return result;
        }
        // Verses the export skips are filled in as empty ones: a number far
        // past any chapter's would make more verses than a version holds.
        if (key.verse > kMaxImportedVerse || key.chapter > kMaxImportedVerse) {
            result.error = At(e.line) + "'" + e.key + "': number too large";
            return result;
        }
        if (key.chapter == 0 || key.verse == 0) {
            if (key.chapter == 0) ReadBookNames(e.body, books[book]);
            continue;  // book and chapter introductions
        }
        // The order must be the canon's: a shifted versification is never written.
        bool inOrder = book > lastBook    ? key.chapter == 1 && !books[book].seen
                       : book == lastBook ? (key.chapter == lastChapter && key.verse > lastVerse) ||
                                                key.chapter == lastChapter + 1
                                          : false;
        if (!inOrder) {
            result.error = At(e.line) + "'" + e.key + "' is out of order";
            return result;
        }
        if (book > lastBook + 1 && lastBook >= 0) {
            for (int b = lastBook + 1; b < book; ++b) {
                result.warnings.push_back(At(e.line) + "book '" + CanonBookAt(b).exportName +
                                          "' is missing from the export");
            }
        }
        books[book].seen = true;
        ConvertedVerse v = ConvertOsisVerse(e.body);
        for (const auto& w : v.warnings) result.warnings.push_back(At(e.line + 1) + w);
        std::string text = KeepDosCharacters(v.text, e.line + 1, reported, result.warnings);
        // What was left out may leave blanks at the ends.
        while (!text.empty() && text.front() == ' ') text.erase(text.begin());
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (std::string word = LongWord(text); !word.empty()) {
            result.error = At(e.line + 1) + "word longer than 31 characters: " + word;
            return result;
        }
        // Verses the export skips are kept as empty verses, so the numbering holds.
        int from = (book == lastBook && key.chapter == lastChapter) ? lastVerse + 1 : 1;
        for (int gap = from; gap < key.verse; ++gap) {
            lines.push_back({book, key.chapter, gap, "", false, false});
        }
        lines.push_back({book, key.chapter, key.verse, text, v.pilcrow, v.division});
        lastBook = book;
        lastChapter = key.chapter;
        lastVerse = key.verse;
    }
    if (lines.empty()) {
        result.error = "the export holds no verses of the 66 books";
        return result;
    }
    StandardMapping mapped = MapOntoStandard(lines, options.lang == "eng");
    lines = std::move(mapped.verses);
    result.mapping = std::move(mapped.log);

    std::string& src = result.source;
    src += "# Imported from an IMP export by velmora-tool import-bible\n";
    src += "@name " + options.shortName + "\n";
    src += "@title " + (options.title.empty() ? options.shortName : options.title) + "\n";
    if (!options.date.empty()) src += "@date " + options.date + "\n";
    src += "@charset 0\n";
    std::set<std::string> abbrevs;
    std::string ntCode;
    // A whole Bible takes the standard abbreviations as its own, so that an
    // abbreviation means the same book in every version ("Jud" is Judges).
    bool wholeBible = true;
    for (const BookState& book : books) wholeBible &= book.seen;
    for (int b = 0; b < kCanonBooks; ++b) {
        if (!books[b].seen) continue;
        const CanonBook& canon = CanonBookAt(b);
        bool english = options.lang == "eng" || books[b].ownName.empty();
        std::string name = english ? canon.name : PlainTypography(books[b].ownName);
        name = KeepDosCharacters(CutChars(name, 15), 0, reported, result.warnings);
        std::string abbrev = wholeBible ? CutChars(std::string(StandardAbbreviation(b)), 4)
                             : english  ? canon.abbrev
                             : books[b].ownAbbrev.size() && books[b].ownAbbrev.size() <= 4
                                 ? books[b].ownAbbrev
                                 : MakeAbbrev(name, 3);
        if (!wholeBible && !abbrevs.insert(abbrev).second) abbrev = MakeAbbrev(name, 4);
        abbrevs.insert(abbrev);
        src += std::string("@book ") + canon.code + " | " + name + " | " + abbrev + "\n";
        if (b >= kFirstNewTestamentBook && ntCode.empty()) ntCode = canon.code;
    }
    if (!ntCode.empty()) src += "@nt " + ntCode + "\n";

    bool pilcrows = false;
    for (const auto& l : lines) pilcrows |= l.pilcrow;
    int absolute = 0;
    for (const auto& l : lines) {
        ++absolute;
        if (pilcrows ? l.pilcrow : l.division) result.marked.push_back(absolute);
        src += std::string(CanonBookAt(l.book).code) + " " + std::to_string(l.chapter) + ":" +
               std::to_string(l.verse);
        if (!l.text.empty()) src += " " + l.text;
        src += "\n";
    }
    result.verses = absolute;
    result.ok = true;
    return result;
}

}  // namespace velmora
