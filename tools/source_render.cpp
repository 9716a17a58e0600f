/*
 * Works out the display words of one verse in two passes over its logical tokens.
 * RenderSourceVerse first keeps the tokens the options show, sub-text by sub-text. It then glues
 * them into words by the kind character of each joiner. JoinDisplayWords lays the words out on one
 * line.
 */
#include "tools/source_render.h"

#include "engine/text_utils.h"

namespace velmora {
namespace {

using Kind = LogicalToken::Kind;

// A value outside the enum counts as shown.
bool IsShown(Shown s, const RenderOptions& o) {
    switch (s) {
        case Shown::Always:
            return true;
        case Shown::FirstOff:
            return !o.variantsA;
        case Shown::FirstOn:
            return o.variantsA;
        case Shown::SecondOff:
            return !o.variantsB;
        case Shown::SecondOn:
            return o.variantsB;
    }
    return true;
}

// Numbers below the testament's limit are angled: 430 in the Old Testament gives "<0430>" and 2316
// in the New gives "<2316>". A number at or above the limit is bracketed, so 9000 in either
// testament gives "(9000)".
std::string StrongsText(int n, bool oldTestament) {
    const bool angled = n < (oldTestament ? 8674 : 5624);
    std::string text = angled ? (oldTestament ? "<0" : "<") : "(";
    text += std::to_string(n);
    text += angled ? '>' : ')';
    return text;
}

}  // namespace

std::vector<std::string> RenderSourceVerse(const std::vector<LogicalToken>& tokens,
                                           const RenderOptions& options) {
    // The kept tokens, sub-texts chosen.
    std::vector<const LogicalToken*> kept;
    std::vector<const LogicalToken*> segment;
    int index = 0;
    // A separator ends its segment. Segment k (0 to 2) is kept when bit k of subText is set, and
    // later segments never are, so subText 3 keeps the first two segments with their separator
    // between them.
    auto closeSegment = [&] {
        if (index < 3 && ((options.subText >> index) & 1)) {
            kept.insert(kept.end(), segment.begin(), segment.end());
        }
        segment.clear();
        ++index;
    };
    static const LogicalToken kSeparator{Kind::Separator, {}, 0, Shown::Always, false};
    for (const LogicalToken& t : tokens) {
        if (t.kind == Kind::FirstMarker || t.kind == Kind::SecondMarker) continue;
        if (t.kind == Kind::Strongs && !options.strongs) continue;
        if (!IsShown(t.shown, options)) continue;
        if (t.kind == Kind::Separator) {
            segment.push_back(&kSeparator);
            closeSegment();
            continue;
        }
        segment.push_back(&t);
    }
    // Separators left at the end are dropped afterwards, so only a separator between two kept
    // segments shows the verse number.
    closeSegment();
    while (!kept.empty() && kept.back()->kind == Kind::Separator) kept.pop_back();

    // Glue them into words.
    std::vector<std::string> words;
    size_t i = 0;
    while (i < kept.size()) {
        std::string word;
        const size_t start = i;
        bool begun = false;
        bool joinNext = false;
        // Each outer pass builds one word and always consumes its first token, so the loop ends. A
        // word or Strong's number ends the current word unless a "+" joiner came just before it.
        while (i < kept.size()) {
            const LogicalToken& t = *kept[i];
            if (t.kind == Kind::Separator) {
                if (i == start) {
                    word = "\r\n " + std::to_string(options.verse) + " ";
                    ++i;
                }
                break;
            }
            // Byte 1 is the joiner kind and the rest is appended. "-" starts a word, or breaks off
            // one already begun; " " ends the word; "+" glues on what follows. Joiners don't set
            // begun, so " -(" then "In" then "  ," gives "(In,".
            if (t.kind == Kind::Joiner) {
                const char second = t.text[1];
                if (begun && second == '-') break;
                word.append(t.text, 2);
                ++i;
                if (second == ' ') break;
                if (second == '+') joinNext = true;
                continue;
            }
            if (begun && !joinNext) break;
            joinNext = false;
            word += t.kind == Kind::Strongs ? StrongsText(t.number, options.oldTestament) : t.text;
            begun = true;
            ++i;
        }
        if (word.empty()) continue;
        if (options.rtl && word[0] != '<') MirrorWord(word);
        words.push_back(word);
    }
    return words;
}

std::string JoinDisplayWords(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        // Words from RenderSourceVerse are never empty, since it skips empty ones, so w[0] exists.
        const bool blank = !out.empty() && w[0] != ')' && w[0] != '>' && w[0] != ']' && w[0] != '}';
        if (blank) out += ' ';
        out += w;
    }
    return out;
}

}  // namespace velmora
