/*
 * Converts Unicode text from SWORD exports into the byte forms that record text uses. Latin text
 * is reduced to code page 437 by dropping combining marks and folding accented letters with
 * FoldLatin. Greek and Hebrew words become internal codes of character sets 4 and 5 through
 * InternalCodes, which inverts a set's map 0 and font table once per set. SplitMarkup cuts entry
 * markup into tags and entity-decoded text pieces, and SqueezeWhitespace and WrapWords turn the
 * resulting plain text into lines.
 */
#include "tools/study_text.h"

#include <array>
#include <utility>

#include "engine/font_map.h"
#include "platform/legacy_fonts.h"
#include "platform/text_encoding.h"
#include "tools/osis_scanner.h"

namespace velmora {
namespace {

// Letters of the Latin Extended blocks and the precomposed Latin Extended
// Additional letters reduced to their base letter.
char32_t FoldLatin(char32_t cp) {
    // The code point minus first indexes bases; '*' and '/' mark code points that are returned as
    // they are. For example, U+0101 is at index 1 of the second range.
    struct Range {
        char32_t first, last;
        const char* bases;  // one base letter per code point
    };
    static constexpr Range kRanges[] = {
        {0x00C0, 0x00FF, "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty"},
        {0x0100, 0x017F,
         "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRr"
         "RrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"},
    };
    for (const Range& r : kRanges) {
        if (cp >= r.first && cp <= r.last) {
            char c = r.bases[cp - r.first];
            return c == '*' || c == '/' ? cp : static_cast<char32_t>(c);
        }
    }
    // Each run covers the code points from its first entry up to the next entry's first, so the
    // final {0x1F00, 0} entry only closes the run that begins at 0x1EF2.
    if (cp >= 0x1E00 && cp <= 0x1EFF) {
        // Latin Extended Additional: pairs of capital and small letters in
        // alphabetical runs; the base letters of the runs used by the exports.
        static constexpr std::pair<char32_t, char> kRuns[] = {
            {0x1E00, 'a'}, {0x1E02, 'b'}, {0x1E08, 'c'}, {0x1E0A, 'd'}, {0x1E14, 'e'},
            {0x1E1E, 'f'}, {0x1E20, 'g'}, {0x1E22, 'h'}, {0x1E2C, 'i'}, {0x1E30, 'k'},
            {0x1E36, 'l'}, {0x1E3E, 'm'}, {0x1E44, 'n'}, {0x1E4C, 'o'}, {0x1E54, 'p'},
            {0x1E58, 'r'}, {0x1E60, 's'}, {0x1E6A, 't'}, {0x1E72, 'u'}, {0x1E7C, 'v'},
            {0x1E80, 'w'}, {0x1E8A, 'x'}, {0x1E8E, 'y'}, {0x1E90, 'z'}, {0x1E96, 'h'},
            {0x1E97, 't'}, {0x1E98, 'w'}, {0x1E99, 'y'}, {0x1E9A, 'a'}, {0x1E9B, 's'},
            {0x1EA0, 'a'}, {0x1EB8, 'e'}, {0x1EC8, 'i'}, {0x1ECC, 'o'}, {0x1EE4, 'u'},
            {0x1EF2, 'y'}, {0x1F00, 0},
        };
        for (size_t i = 0; i + 1 < std::size(kRuns); ++i) {
            if (cp >= kRuns[i].first && cp < kRuns[i + 1].first) {
                char base = kRuns[i].second;
                // Within a run, even offsets are capitals, so U+1E02 gives 'B' and U+1E03 gives
                // 'b'. The single entries from 0x1E96 on always give small letters.
                bool capital = (cp - kRuns[i].first) % 2 == 0 && cp < 0x1E96;
                return static_cast<char32_t>(capital ? base - 32 : base);
            }
        }
    }
    return cp;
}

// Greek letters with accents, breathings or iota subscript reduced to the
// plain letter; 0 for characters that are no Greek letters.
char32_t FoldGreek(char32_t cp) {
    // Plain capitals and small letters pass through. U+03A2 is excluded, so it falls through the
    // switch and ends at the return of 0.
    if (cp >= 0x0391 && cp <= 0x03A9 && cp != 0x03A2) return cp;
    if (cp >= 0x03B1 && cp <= 0x03C9) return cp;
    switch (cp) {
        case 0x0386:
            return 0x0391;
        case 0x0388:
            return 0x0395;
        case 0x0389:
            return 0x0397;
        case 0x038A:
        case 0x03AA:
            return 0x0399;
        case 0x038C:
            return 0x039F;
        case 0x038E:
        case 0x03AB:
            return 0x03A5;
        case 0x038F:
            return 0x03A9;
        case 0x0390:
        case 0x03AF:
        case 0x03CA:
            return 0x03B9;
        case 0x03AC:
            return 0x03B1;
        case 0x03AD:
            return 0x03B5;
        case 0x03AE:
            return 0x03B7;
        case 0x03B0:
        case 0x03CB:
        case 0x03CD:
            return 0x03C5;
        case 0x03CC:
            return 0x03BF;
        case 0x03CE:
            return 0x03C9;
        default:
            break;
    }
    // Polytonic Greek Extended: every code point in a listed run maps to that run's plain letter,
    // for example U+1F0A to U+0391. Gaps between runs give 0, as any non-letter does.
    if (cp < 0x1F00 || cp > 0x1FFC) return 0;
    struct Run {
        char32_t first, last, letter;
    };
    static constexpr Run kRuns[] = {
        {0x1F00, 0x1F07, 0x03B1}, {0x1F08, 0x1F0F, 0x0391}, {0x1F10, 0x1F15, 0x03B5},
        {0x1F18, 0x1F1D, 0x0395}, {0x1F20, 0x1F27, 0x03B7}, {0x1F28, 0x1F2F, 0x0397},
        {0x1F30, 0x1F37, 0x03B9}, {0x1F38, 0x1F3F, 0x0399}, {0x1F40, 0x1F45, 0x03BF},
        {0x1F48, 0x1F4D, 0x039F}, {0x1F50, 0x1F57, 0x03C5}, {0x1F59, 0x1F5F, 0x03A5},
        {0x1F60, 0x1F67, 0x03C9}, {0x1F68, 0x1F6F, 0x03A9}, {0x1F70, 0x1F71, 0x03B1},
        {0x1F72, 0x1F73, 0x03B5}, {0x1F74, 0x1F75, 0x03B7}, {0x1F76, 0x1F77, 0x03B9},
        {0x1F78, 0x1F79, 0x03BF}, {0x1F7A, 0x1F7B, 0x03C5}, {0x1F7C, 0x1F7D, 0x03C9},
        {0x1F80, 0x1F87, 0x03B1}, {0x1F88, 0x1F8F, 0x0391}, {0x1F90, 0x1F97, 0x03B7},
        {0x1F98, 0x1F9F, 0x0397}, {0x1FA0, 0x1FA7, 0x03C9}, {0x1FA8, 0x1FAF, 0x03A9},
        {0x1FB0, 0x1FB7, 0x03B1}, {0x1FB8, 0x1FBC, 0x0391}, {0x1FC2, 0x1FC7, 0x03B7},
        {0x1FC8, 0x1FC9, 0x0395}, {0x1FCA, 0x1FCC, 0x0397}, {0x1FD0, 0x1FD7, 0x03B9},
        {0x1FD8, 0x1FDB, 0x0399}, {0x1FE0, 0x1FE3, 0x03C5}, {0x1FE4, 0x1FE5, 0x03C1},
        {0x1FE6, 0x1FE7, 0x03C5}, {0x1FE8, 0x1FEB, 0x03A5}, {0x1FEC, 0x1FEC, 0x03A1},
        {0x1FF2, 0x1FF7, 0x03C9}, {0x1FF8, 0x1FF9, 0x039F}, {0x1FFA, 0x1FFC, 0x03A9},
    };
    for (const Run& r : kRuns) {
        if (cp >= r.first && cp <= r.last) return r.letter;
    }
    return 0;
}

// Unicode letter -> internal code of a character set, through the set's map
// 0 (internal code -> font position) and the font's table.
class InternalCodes {
  public:
    // Starts from the ASCII defaults and then applies the charset's own defaults. Each internal
    // code from 32 to 255 is sent through map0 to a font position, and then through the font table
    // to a code point.
    InternalCodes(uint8_t charset, LegacyFont font) {
        CharTables tables;
        tables.Reset();
        tables.AsciiDefaults();
        std::string fontName;
        ApplyCharsetDefaults(charset, tables, fontName);
        // Letters first, so that a letter wins over a punctuation position.
        for (int pass = 0; pass < 2; ++pass) {
            for (int c = 32; c < 256; ++c) {
                bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                // Pass 0 takes only the internal codes that are ASCII letters and pass 1 takes the
                // rest. Because the first entry found for a code point is kept, a letter code
                // beats a punctuation code for the same glyph.
                if (letter != (pass == 0)) continue;
                char32_t cp = LegacyFontCodePoint(font, tables.map0[c]);
                // Only code points from U+0370 to U+FB4F are kept, so the font's Latin and
                // punctuation glyphs never enter the table.
                if (cp < 0x0370 || cp > 0xFB4F) continue;
                bool taken = false;
                for (const auto& e : entries_) taken |= e.first == cp;
                if (!taken) entries_.push_back({cp, static_cast<char>(c)});
            }
        }
    }
    // A linear search that returns the internal code as 0..255, or -1 when no internal code shows
    // that code point.
    int Find(char32_t cp) const {
        for (const auto& e : entries_) {
            if (e.first == cp) return static_cast<unsigned char>(e.second);
        }
        return -1;
    }

  private:
    std::vector<std::pair<char32_t, char>> entries_;
};

}  // namespace

std::string ToDosText(std::string_view utf8) {
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = NextUtf8(utf8, i);
        // NextUtf8 has already advanced i, so skipping a mark drops it. Decomposed accents vanish
        // this way, while their base letter is kept.
        if (cp >= 0x0300 && cp <= 0x036F) continue;  // combining marks
        if (cp == 0x2192 || cp == 0x2014 || cp == 0x2013) cp = '-';
        if (cp == 0x2018 || cp == 0x2019) cp = '\'';
        if (cp == 0x201C || cp == 0x201D) cp = '"';
        // There are three tries. First the character itself; then its FoldLatin base, if code page
        // 437 has that base; last the base as plain ASCII. A base of 0x80 or above that is still
        // missing becomes '?'. For example, ā (U+0101) folds to 'a' when the code page lacks ā.
        int b = CodePointToCp437(cp);
        if (b < 0) b = CodePointToCp437(FoldLatin(cp));
        if (b < 0) {
            char32_t base = FoldLatin(cp);
            b = base < 0x80 ? static_cast<int>(base) : '?';
        }
        out.push_back(static_cast<char>(b));
    }
    return out;
}

std::string GreekToInternal(std::string_view utf8) {
    // Built on the first call and reused afterwards.
    static const InternalCodes codes(4, LegacyFont::Greek);  // constant after construction
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        // Accented and breathing forms fold to the plain letter, and non-letters fold to 0 and are
        // skipped. A letter that the font cannot show is dropped silently.
        char32_t cp = FoldGreek(NextUtf8(utf8, i));
        if (cp == 0) continue;
        int c = codes.Find(cp);
        if (c >= 0) out.push_back(static_cast<char>(c));
    }
    // A sigma at the end of a word is the final one.
    int sigma = codes.Find(0x03C3), final = codes.Find(0x03C2);
    // Only the last character of the whole string is checked. Both sigma forms must exist in the
    // set.
    if (!out.empty() && sigma >= 0 && final >= 0 && out.back() == static_cast<char>(sigma)) {
        out.back() = static_cast<char>(final);
    }
    return out;
}

std::string HebrewToInternal(std::string_view utf8) {
    static const InternalCodes codes(5, LegacyFont::Hebrew);  // constant after construction
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = NextUtf8(utf8, i);
        // Both shin-with-dot forms are treated as plain shin. Final letter forms lie inside
        // U+05D0..U+05EA and are looked up as they are.
        if (cp == 0xFB2A || cp == 0xFB2B) cp = 0x05E9;  // shin with its dot
        if (cp < 0x05D0 || cp > 0x05EA) continue;       // points, accents, others
        int c = codes.Find(cp);
        // When the set has no plain shin, the shin-with-dot glyph stands in for it.
        if (c < 0 && cp == 0x05E9) c = codes.Find(0xFB2B);
        if (c >= 0) out.push_back(static_cast<char>(c));
    }
    return out;
}

// (SqueezeBlanks of the engine works on its 255-character strings; a
// lexicon paragraph is longer.)
std::string SqueezeWhitespace(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        // A blank is skipped when out is empty, which removes leading blanks, and when the
        // previous character is a blank. For example, "\ta  b\n" becomes "a b".
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Words are packed greedily, with one blank between them. A word longer than width ends the
// current line and is cut into width-sized pieces. For example, width 5 turns "abcdefghij kl" into
// "abcde", "fghij", "kl".
std::vector<std::string> WrapWords(std::string_view text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n') ++j;
        if (j == i) break;
        std::string word(text.substr(i, j - i));
        i = j;
        while (word.size() > width) {
            if (!line.empty()) lines.push_back(std::move(line));
            line.clear();
            lines.push_back(word.substr(0, width));
            word.erase(0, width);
        }
        // The +1 counts the blank that would join the word to the line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// The first occurrence of name=" in the whole tag text is used. The value is returned as written,
// without the entity decoding that text pieces get, and is empty when the attribute is missing or
// its quote is not closed.
std::string MarkupPiece::Attribute(std::string_view attr) const {
    std::string key = std::string(attr) + "=\"";
    size_t p = text.find(key);
    if (p == std::string::npos) return {};
    p += key.size();
    size_t q = text.find('"', p);
    return q == std::string::npos ? std::string() : text.substr(p, q - p);
}

// Tags keep their full text, brackets included, with closing and selfClosing set from a leading or
// trailing slash. The name runs up to the first blank. Text between tags is entity-decoded.
std::vector<MarkupPiece> SplitMarkup(std::string_view markup) {
    std::vector<MarkupPiece> pieces;
    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            size_t end = markup.find('>', i);
            // A '<' that has no '>' after it ends the parse, and the rest of the markup is
            // dropped.
            if (end == std::string_view::npos) break;
            MarkupPiece p;
            p.isTag = true;
            p.text = std::string(markup.substr(i, end - i + 1));
            std::string_view inner = markup.substr(i + 1, end - i - 1);
            if (!inner.empty() && inner[0] == '/') {
                p.closing = true;
                inner.remove_prefix(1);
            }
            if (!inner.empty() && inner.back() == '/') {
                p.selfClosing = true;
                inner.remove_suffix(1);
            }
            p.name = std::string(inner.substr(0, inner.find_first_of(" \t\n")));
            pieces.push_back(std::move(p));
            i = end + 1;
        } else {
            size_t end = markup.find('<', i);
            if (end == std::string_view::npos) end = markup.size();
            MarkupPiece p;
            p.text = DecodeEntities(markup.substr(i, end - i));
            pieces.push_back(std::move(p));
            i = end;
        }
    }
    return pieces;
}

}  // namespace velmora
