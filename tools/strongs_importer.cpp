/*
 * Turns one lexicon entry's markup into record lines with a small state machine over SplitMarkup's
 * pieces. Body text goes into the current paragraph, and "lb" starts a new paragraph. Opening
 * orth, pron and ref tags switch to collecting text until a closing tag returns to the body. The
 * head line is built from the word, transliteration and pronunciation, the paragraphs are wrapped
 * at 76 columns, and stray backslashes are replaced.
 */
#include "tools/strongs_importer.h"

#include <cctype>
#include <cstdlib>

#include "notes/store_keys.h"
#include "tools/study_text.h"

namespace velmora {
namespace {

constexpr size_t kLineWidth = 76;

// "G427", "H0175" and the like as written; otherwise made from the target.
std::string EntryReference(const std::string& shown, const std::string& target, bool hebrew) {
    // A shown text of G or H followed only by digits is kept as it is. Otherwise the digits after
    // the target's colon get "H" when the target mentions Hebrew and "G" if not, so
    // "StrongsHebrew:0430" gives "H0430". Without such digits, the squeezed shown text is
    // returned.
    std::string s = SqueezeWhitespace(shown);
    if (s.size() > 1 && (s[0] == 'G' || s[0] == 'H') &&
        s.find_first_not_of("0123456789", 1) == std::string::npos) {
        return s;
    }
    size_t colon = target.find(':');
    std::string number = colon == std::string::npos ? std::string() : target.substr(colon + 1);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return s;
    bool targetHebrew = target.find("Hebrew") != std::string::npos;
    return std::string(targetHebrew || (hebrew && target.empty()) ? "H" : "G") + number;
}

}  // namespace

std::vector<std::string> StrongsEntryLines(const std::string& markup, bool hebrew) {
    const std::string run = hebrew ? "\\^" : "\\~";
    std::string word, trans, pron;
    std::vector<std::string> paragraphs(1);
    std::string refTarget, refText;
    enum { kBody, kWord, kSkip, kTrans, kPron, kRef } state = kBody;
    std::string collected;
    for (const MarkupPiece& p : SplitMarkup(markup)) {
        if (!p.isTag) {
            if (state == kBody) {
                paragraphs.back() += ToDosText(p.text);
            } else if (state != kSkip) {
                collected += p.text;
            }
            continue;
        }
        if (p.name == "lb") {
            if (state == kBody) paragraphs.emplace_back();
            continue;
        }
        if (!p.closing && !p.selfClosing) {
            if (p.name == "orth") {
                std::string type = p.Attribute("type");
                // An orth with no type is the word and one typed "trans" the transliteration; any
                // other type is skipped.
                state = type == "trans" ? kTrans : type.empty() ? kWord : kSkip;
                collected.clear();
            } else if (p.name == "pron") {
                state = kPron;
                collected.clear();
            } else if (p.name == "ref" && state == kBody) {
                state = kRef;
                refTarget = p.Attribute("target");
                collected.clear();
            }
            continue;
        }
        // Any of the three closing tags ends the collection and returns to the body, whichever tag
        // opened it.
        if (p.closing && (p.name == "orth" || p.name == "pron" || p.name == "ref")) {
            std::string text = SqueezeWhitespace(collected);
            if (state == kWord) {
                std::string internal = hebrew ? HebrewToInternal(text) : GreekToInternal(text);
                // Only the first word heads the entry, and later words go inline as runs in the
                // current paragraph. Only the first transliteration and pronunciation are kept.
                if (word.empty()) {
                    word = internal;
                } else if (!internal.empty()) {
                    paragraphs.back() += run + internal + run;
                }
            } else if (state == kTrans && trans.empty()) {
                trans = ToDosText(text);
            } else if (state == kPron && pron.empty()) {
                pron = ToDosText(text);
            } else if (state == kRef) {
                paragraphs.back() += EntryReference(collected, refTarget, hebrew);
            }
            state = kBody;
        }
    }
    std::vector<std::string> lines;
    std::string head;
    // Parts are separated by two blanks. An entry with no word, transliteration or pronunciation
    // gets no head line.
    if (!word.empty()) head = run + word + run;
    for (const std::string& part : {trans, pron}) {
        if (part.empty()) continue;
        if (!head.empty()) head += "  ";
        head += part;
    }
    if (!head.empty()) lines.push_back(head);
    for (const std::string& para : paragraphs) {
        std::string text = SqueezeWhitespace(para);
        if (text.empty()) continue;
        for (std::string& l : WrapWords(text, kLineWidth)) lines.push_back(std::move(l));
    }
    for (std::string& l : lines) {
        // Backslashes other than our run markers would read back as "|".
        for (size_t i = 0; i < l.size(); ++i) {
            // A backslash before "~" or "^" stays, and the character after it is stepped over. Any
            // other backslash becomes "|", so "a\b" gives "a|b".
            if (l[i] == '\\' && !(i + 1 < l.size() && (l[i + 1] == '~' || l[i + 1] == '^')))
                l[i] = '|';
            if (l[i] == '\\') ++i;
        }
    }
    return lines;
}

LexiconImport ImportStrongsLexicon(const ImpReadResult& imp, bool hebrew) {
    LexiconImport out;
    for (const ImpEntry& e : imp.entries) {
        const std::string& key = e.key;
        // Keys must be digits only, and the number must pass ValidStoreKey for the dictionary's
        // kind. Entries yielding no lines are skipped too, and a repeated number keeps the last
        // entry.
        if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos) {
            ++out.skipped;
            continue;
        }
        int n = std::atoi(key.c_str());
        if (!ValidStoreKey(hebrew ? 1 : 0, n, 0)) {
            ++out.skipped;
            continue;
        }
        std::vector<std::string> lines = StrongsEntryLines(e.body, hebrew);
        if (lines.empty()) {
            ++out.skipped;
            continue;
        }
        out.records[n] = std::move(lines);
    }
    return out;
}

}  // namespace velmora
