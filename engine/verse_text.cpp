/*
 * Builds the display line of the decoded verse buffer in two stages. NextWord reads tokens from a
 * position and glues control, joiner and ordinary tokens into one word, reporting where footnotes
 * start and end through a FootnoteRun the caller keeps between calls. VerseToText calls it until
 * the buffer ends. It adds the label, blanks, the run marks of charsets 4 and 5 and the
 * line-length check, then closes any open footnote, run or font before the closing "||".
 */
#include "engine/verse_text.h"

#include "engine/case_routines.h"
#include "engine/engine.h"
#include "engine/fatal.h"
#include "engine/text_utils.h"
#include "engine/token_text.h"

namespace velmora {
namespace {

// A joiner whose third character is this code appends nothing, though its second character still
// acts.
constexpr char kNoTextMark = 30;
// A token text opening with this byte shows it, and the byte after it, as blanks.
constexpr uint8_t kCapitalsPad = 255;
// Bit 4 of header byte 3: "#" is an ordinary character.
constexpr uint8_t kFlagPlainHash = 0x10;

bool NoBlankBefore(const std::string& word) {
    const char first = word[0];
    return first == ')' || first == '>' || first == ']' || first == '}';
}

// Codes of the module text that set a footnote apart by themselves.
bool OpensWithOwnCode(const std::string& text) {
    return text.size() >= 2 && text[0] == '\\' &&
           (text[1] == '%' || text[1] == '@' || text[1] == '-');
}

// Adds the footnote mark to word where the token at position starts or ends
// a shown footnote; text is what the token adds to the word.
void MarkFootnote(const VerseBuffer& v, int position, const std::string& text, std::string& word,
                  FootnoteRun* run) {
    // With no run to update, or a token that adds no text, nothing is marked.
    if (run == nullptr || text.empty()) return;
    const bool footnote = v.Footnote(position);
    // Only a crossing is marked: a footnote position while the run is Marked or OwnCodes, or a
    // plain position while Outside, changes nothing.
    if (footnote == (*run != FootnoteRun::Outside)) return;
    if (footnote) {
        *run = OpensWithOwnCode(text) ? FootnoteRun::OwnCodes : FootnoteRun::Marked;
        if (*run == FootnoteRun::Marked) word += kFootnoteMark;
    } else {
        // The closing mark lands before the text of the first token past the footnote, since the
        // caller appends that text afterwards; a footnote opened by its own codes gets no mark at
        // either end.
        if (*run == FootnoteRun::Marked) word += kFootnoteMark;
        *run = FootnoteRun::Outside;
    }
}

}  // namespace

bool NextWord(Engine& engine, int& i, std::string& word, FootnoteRun* footnote) {
    const VerseBuffer& v = engine.decoder().verse;
    const VersionHeader& h = engine.header();
    const EngineContext& c = engine.ctx();
    word.clear();
    const int count = v.count;
    if (i >= count) return false;
    const int start = i;
    const int controlTokens = h.controlTokens();
    bool begun = false;     // an ordinary token has been taken
    bool joinNext = false;  // a "+" joiner lets the next ordinary token continue the word
    bool capital = false;
    bool capitals = false;
    while (i < count) {
        const uint16_t t = v.tokens[i];
        if (t == c.segmentSeparator) {
            // A separator taken first becomes a word of its own, for example verse 5 gives "\r\n 5
            // "; met later, it ends the word and stays for the next call.
            if (word.empty() && i == start) {
                word = "\r\n " + std::to_string(v.currentVerse) + " ";
                ++i;
            }
            break;
        }
        std::string text = GetTokenText(engine, t, true);
        // Control tokens end a started word without being consumed; otherwise token 1 capitalises
        // the first letter and token 2 every letter of the next ordinary token.
        if (t < controlTokens) {
            if (begun) break;
            if (t == 1) capital = true;
            if (t == 2) capitals = true;
            ++i;
            continue;
        }
        if (!text.empty() && text[0] == ' ') {
            const char second = text.size() > 1 ? text[1] : '\0';
            // A "-" joiner is left unconsumed, so it opens the next word.
            if (begun && second == '-') break;
            if (!(text.size() > 2 && text[2] == kNoTextMark) && text.size() > 2) {
                MarkFootnote(v, i, text.substr(2), word, footnote);
                word.append(text, 2);
            }
            ++i;
            if (second == ' ') break;
            if (second == '+') joinNext = true;
            continue;
        }
        // A second ordinary token is left for the next call unless a "+" joiner came between.
        if (begun && !joinNext) break;
        joinNext = false;
        if (capitals) {
            text = UpperString(c.tables, text);
        } else if (capital && !text.empty()) {
            text[0] = static_cast<char>(ToUpper(c.tables, static_cast<uint8_t>(text[0])));
        }
        capital = capitals = false;
        // Unless the header flag is set, a leading "#" is dropped and the rest is upper-cased.
        if (!(h.flags() & kFlagPlainHash) && !text.empty() && text[0] == '#') {
            text = UpperString(c.tables, std::string_view(text).substr(1));
        }
        if (!text.empty() && static_cast<uint8_t>(text[0]) == kCapitalsPad) {
            text[0] = ' ';
            if (text.size() > 1) text[1] = ' ';
        }
        MarkFootnote(v, i, text, word, footnote);
        if (v.Highlighted(i)) {
            const char* mark = h.rightToLeft() ? "_\\" : "\\_";
            text = mark + text + mark;
        }
        word += text;
        begun = true;
        ++i;
    }
    if (h.rightToLeft() && !word.empty() && word[0] != '<') MirrorWord(word);
    return true;
}

int VerseToText(Engine& engine, std::string& out, const std::string& reference) {
    try {
        const VersionHeader& h = engine.header();
        const CharTables& tables = engine.ctx().tables;
        const uint8_t charset = h.charset();
        const bool rtl = h.rightToLeft();
        // Charsets 0, 4 and 5 show the label in the text font; any other charset puts "\="
        // switches around it, the closing one at the line end for right-to-left.
        const bool ownFont = charset != 0 && charset != 4 && charset != 5;
        int i = 0;
        int index = 0;       // words appended
        int startIndex = 0;  // words appended before the loop
        bool closeFont = false;
        std::string word;
        if (!ownFont) {
            out += reference;
        } else {
            if (!rtl) {
                out += "\\=";
                out += reference;
            } else {
                out += reference;
                closeFont = true;
            }
            // A verse that opens with its own number keeps it against the label.
            int next = i;
            // The peek uses a copy of i, so a word that is not a verse number is read again by the
            // loop; one that is joins the label and counts as startIndex, so charset 3 sets no
            // blank after it.
            if (NextWord(engine, next, word) && !word.empty() &&
                Verify(word, "0123456789:-") == 0) {
                out += word;
                i = next;
                index = startIndex = 1;
            }
        }
        const char* runMark = charset == 4 ? "\\~" : charset == 5 ? "\\^" : nullptr;
        bool inRun = false;
        FootnoteRun footnote = FootnoteRun::Outside;
        FootnoteRun* marking = rtl || charset == 3 ? nullptr : &footnote;
        const size_t markSize = std::char_traits<char>::length(kFootnoteMark);
        while (true) {
            const FootnoteRun before = footnote;
            if (!NextWord(engine, i, word, marking)) break;
            if (word.empty()) continue;
            // A footnote that ends where a word begins ends before the blank.
            if (before == FootnoteRun::Marked && word.compare(0, markSize, kFootnoteMark) == 0) {
                // Hitting the limit ends the line there and still returns 0, with no closing "||".
                if (out.size() + markSize >= static_cast<size_t>(kVerseLineLimit)) return 0;
                out += kFootnoteMark;
                word.erase(0, markSize);
                if (word.empty()) continue;
            }
            std::string piece;
            const bool blank =
                index > 0 && !NoBlankBefore(word) && !(charset == 3 && index <= startIndex);
            if (blank) piece += ' ';
            if (runMark) {
                // Skipping leading "[", "\", "_" and "*", a small first letter puts a charset 4
                // word in the run; in charset 5 every word is in it. The mark is written only when
                // this changes, so a run gets one opening and one closing mark.
                size_t k = word.find_first_not_of("[\\_*");
                const bool runWord =
                    charset == 5 || (k != std::string::npos &&
                                     IsSmallLetter(tables, static_cast<uint8_t>(word[k])));
                if (runWord != inRun) {
                    piece += runMark;
                    inRun = runWord;
                }
            }
            piece += word;
            if (out.size() + piece.size() >= static_cast<size_t>(kVerseLineLimit)) return 0;
            out += piece;
            ++index;
        }
        if (footnote == FootnoteRun::Marked) out += kFootnoteMark;
        if (inRun) out += runMark;
        if (closeFont) out += " \\=";
        out += "||";
        return 0;
    } catch (const OperationAbort&) {
        // out keeps what was appended before the abort.
        return 999;
    }
}

}  // namespace velmora
