/*
 * Reads the text at a chosen place of a text window into what it names, and picks single words and
 * topic names out of record lines. FollowReference asks its piece callback for one piece after
 * another and hands each to ReadEntryReference, passing the last verse read so far and the one
 * list that every piece shares. The outcome is settled after the loop from that list and the last
 * piece's result. WordAt and StrongsNumberIn cut a Strong's number out of the line at the caret,
 * and TopicOfLine looks a name up in a topic module's index.
 */
#include "display/record_follow.h"

#include <algorithm>
#include <cctype>

#include "engine/charset_maps.h"
#include "notes/note_store.h"
#include "notes/store_keys.h"
#include "notes/topic_names.h"
#include "platform/path_util.h"
#include "platform/string_util.h"
#include "search/reference_list_reader.h"

namespace velmora {
namespace {

// Longer engine error texts are cut to this many characters before they go into the outcome.
constexpr size_t kErrorTextCapacity = 80;
constexpr std::string_view kSpace = " \t\r\n";

// An empty piece is not digits, so "<>" gives no number.
bool IsDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Lines of a topic module go on into the next line when they hold "#".
bool ContinuesLists(std::string_view shortName) {
    // Matched without regard to case: "MyTopics" becomes "MYTOPICS", which holds TOPIC, so its
    // lines continue.
    const std::string upper = AsciiUpper(shortName);
    return upper.find("TSK") != std::string::npos || upper.find("TOPIC") != std::string::npos;
}

}  // namespace

FollowOutcome FollowReference(EngineInterface& ops, const std::function<std::string(int)>& piece,
                              int storeKind, int lastVerse, std::string_view shortName,
                              bool translated) {
    FollowOutcome out;
    std::vector<int>& list = out.list;
    // Starts at the window's item and then follows the list's last verse, so each continuation
    // line is passed the verse the line before it ended on.
    int last = lastVerse;
    const bool continues = ContinuesLists(shortName);
    // r and text outlive the loop because the outcome below is decided by the last piece read.
    EntryReference r;
    std::string text;
    for (int n = 0; n < kFollowPieceLimit; ++n) {
        std::string next = piece(n);
        if (next.empty()) {
            // An empty first piece leaves the outcome at Nothing.
            if (n == 0) return out;  // nothing at the chosen place
            break;
        }
        // The run goes on only through lines of references of their own: a
        // line with words before its "#" is the next item.
        if (n > 0 && TrimLeft(next, kSpace).substr(0, 1) != "#") break;
        text = translated ? WindowsToDos(next) : next;
        r = ReadEntryReference(ops, text, storeKind, last, list);
        // A piece that fails or names something other than a verse list ends the run; on piece 0
        // its r then decides the outcome.
        if (!r.ok || r.kind != kEntryVerseList) break;
        if (!list.empty()) last = list.back();
        // Only a line holding "#" in a module whose name continues lists lets the next piece be
        // read.
        if (text.find('#') == std::string::npos || !continues) break;
    }
    // Gathered verses win even when a later piece failed; the key is the list's last verse.
    if (!list.empty()) {
        out.result = FollowResult::Open;
        out.kind = kEntryVerseList;
        out.key = list.back();
        return out;
    }
    if (!r.ok) {
        // A failure is reported only for a piece holding "#"; otherwise the outcome stays Nothing.
        if (text.find('#') != std::string::npos) {
            out.result = FollowResult::Failed;
            out.error = r.error.substr(0, std::min(r.error.size(), kErrorTextCapacity));
        }
        return out;
    }
    out.result = FollowResult::Open;
    out.kind = r.kind;
    out.module = r.module;
    out.key = r.key;
    return out;
}

std::string WordAt(std::string_view line, size_t at) {
    if (at > line.size()) at = line.size();
    // Example: in "in <2316> God" position 5, or 9 just after the word, gives "<2316>"; a position
    // between two blanks gives "".
    size_t begin = at;
    while (begin > 0 && kSpace.find(line[begin - 1]) == std::string_view::npos) --begin;
    size_t end = at;
    while (end < line.size() && kSpace.find(line[end]) == std::string_view::npos) ++end;
    return std::string(line.substr(begin, end - begin));
}

std::string StrongsNumberIn(std::string_view word) {
    const size_t open = word.find('<');
    if (open == std::string_view::npos) return {};
    // The first ">" after the first "<" closes it: "<0430>," gives "0430" with its zero kept;
    // "<G2316>" or six digits give "".
    const size_t close = word.find('>', open);
    if (close == std::string_view::npos) return {};
    std::string_view digits = word.substr(open + 1, close - open - 1);
    return IsDigits(digits) && digits.size() <= 5 ? std::string(digits) : std::string();
}

int TopicOfLine(NoteStore& store, int module, std::string_view line) {
    std::string_view text = Trim(line, kSpace);
    // "12 ABIJAH" in the topic index (names in capitals, unlike prose).
    const std::string_view first = text.substr(0, text.find(' '));
    const std::string_view rest = text.substr(first.size());
    int32_t number = 0;
    // A number counts only when a space follows it and nothing after it is lowercase: "12 ABIJAH"
    // gives 12, while "12 Abijah" or a bare "12" go on to the name lookup.
    if (!rest.empty() && ParseInteger(first, number, 0, 32767) &&
        std::none_of(rest.begin(), rest.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        return number;
    }
    // "See NEBO", also after an outline label ("2. ABIJAH See ABIAH").
    const size_t see = text.rfind("See ");
    // The last "See " that starts the line or follows a blank is used: "2. ABIJAH See ABIAH."
    // leaves "ABIAH", while "OverSee X" is not cut.
    if (see != std::string_view::npos && (see == 0 || text[see - 1] == ' ')) {
        text = Trim(text.substr(see + 4), " ,.;");
    }
    // A line such as "See ," trims to nothing and gives -1 without a lookup.
    if (text.empty()) return -1;
    return TopicByName(TopicIndex(store, module), text);
}

}  // namespace velmora
