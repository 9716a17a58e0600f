/*
 * Reads topic names from a topics module's index and looks topics up by name, comparing names in
 * ASCII upper case. ReadIndexLine parses one "KEY NAME" line, and ReadIndexRecord applies it to
 * each line of a record. TopicIndex follows a split index into the records of its initials.
 * TopicTitle, MapsTopicNumber and PictureTitle give caption texts. TopicByName, TopicsLike and
 * OnlyTopicBeginning search a list such as TopicIndex returns.
 */
#include "notes/topic_names.h"

#include <algorithm>
#include <set>

#include "engine/message_service.h"
#include "engine/soundex.h"
#include "notes/note_store.h"
#include "notes/store_keys.h"
#include "platform/path_util.h"
#include "platform/string_util.h"

namespace velmora {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr int32_t kHighestTopic = 32767;

constexpr size_t kTitleLength = 60;
constexpr const char* kIndexTitle = "INDEX";

}  // namespace

// The key is the integer before the first blank of the trimmed line, in 0..32767. The name is the
// trimmed rest and must not be empty. "12" alone fails because it has no blank. out is changed
// even when an empty name makes the result false.
bool ReadIndexLine(std::string_view line, TopicName& out) {
    const std::string_view e = Trim(line, kSpace);
    const size_t blank = e.find(' ');
    int32_t key = 0;
    if (blank == std::string_view::npos || !ParseInteger(e.substr(0, blank), key, 0, kHighestTopic))
        return false;
    out.key = key;
    out.name = std::string(Trim(e.substr(blank + 1), kSpace));
    return !out.name.empty();
}

namespace {

// A line of a split index names the record of an initial: "G" or "A 2".
bool NamesAnInitial(const TopicName& t) {
    const std::string& n = t.name;
    // A one-character name always counts. Otherwise the name needs a blank second character
    // followed by a number of at least 1, as in "A 2".
    if (n.size() == 1) return true;
    if (n.size() < 3 || n[1] != ' ') return false;
    int32_t part = 0;
    return ParseInteger(std::string_view(n).substr(2), part, 1, kHighestTopic);
}

std::vector<TopicName> ReadIndexRecord(NoteStore& store, int module, int key) {
    std::vector<std::string> lines;
    std::vector<TopicName> out;
    // A missing record gives an empty list. Lines that do not parse are skipped.
    if (!store.ReadRecord(kStoreTopics, module, key, lines)) return out;
    for (const std::string& line : lines) {
        TopicName t;
        if (ReadIndexLine(line, t)) out.push_back(std::move(t));
    }
    return out;
}

// The name's first word: up to a blank or a comma.
std::string_view FirstWord(std::string_view name) {
    return name.substr(0, name.find_first_of(" ,"));
}

}  // namespace

std::string TopicTitle(NoteStore& store, int module, int key) {
    if (key == 0) return kIndexTitle;
    std::vector<std::string> first;
    if (!store.ReadRecord(kStoreTopics, module, key, first, 1) || first.empty()) return {};
    std::string title(Trim(first[0], kSpace));
    TopicName entry;
    // A first line that parses as "KEY NAME" marks a record that is itself an index list. Its
    // title comes from record 0's line pointing at this key when that line names an initial; for
    // example, "5329 G" gives "INDEX G".
    if (ReadIndexLine(title, entry)) {
        // A record of the index: named by the index's line for it.
        for (const TopicName& part : ReadIndexRecord(store, module, 0)) {
            if (part.key == key && NamesAnInitial(part)) return kIndexTitle + (" " + part.name);
        }
        return kIndexTitle;
    }
    if (title.size() > kTitleLength) title.resize(kTitleLength);
    return title;
}

int MapsTopicNumber(MessageService& messages) {
    constexpr int kMapsTopic = 22019;
    int32_t topic = kMapsTopic;
    // Takes at most five characters. Text that is not a number in 0..32767 falls back to 22019.
    const std::string line = messages.GetMessageLine(1, 2).substr(0, 5);
    return ParseInteger(line, topic, 0, kHighestTopic) ? topic : kMapsTopic;
}

std::string PictureTitle(NoteStore& store, int mapsTopic, int module, int key) {
    std::vector<std::string> lines;
    // Only image module 0 has titles, and the maps topic is always read from topics module 0.
    if (module != 0 || !store.ReadRecord(kStoreTopics, 0, mapsTopic, lines)) return {};
    for (const std::string& line : lines) {
        const std::string_view text = Trim(line, kSpace);
        const size_t blank = text.find(' ');
        int32_t picture = 0;
        if (blank == std::string_view::npos || text.size() < 2 ||
            (text[0] != 'I' && text[0] != 'i') ||
            !ParseInteger(text.substr(1, blank - 1), picture, 0, kHighestTopic) || picture != key) {
            continue;
        }
        std::string title(Trim(text.substr(blank), kSpace));
        if (title.size() > kTitleLength) title.resize(kTitleLength);
        return title;
    }
    return {};
}

std::vector<TopicName> TopicIndex(NoteStore& store, int module) {
    std::vector<TopicName> index = ReadIndexRecord(store, module, 0);
    // The index counts as split only when every line names an initial, so an index mixing both
    // kinds of line is returned as it is.
    const bool split = !index.empty() && std::all_of(index.begin(), index.end(), NamesAnInitial);
    if (!split) return index;
    std::vector<TopicName> all;
    for (const TopicName& part : index) {
        // A key of 0 would read record 0 again, so it is skipped.
        if (part.key == 0) continue;
        for (TopicName& t : ReadIndexRecord(store, module, part.key)) all.push_back(std::move(t));
    }
    return all;
}

int TopicByName(const std::vector<TopicName>& index, std::string_view name) {
    // An exact match returns at once. Failing that, the first fallback in index order is used:
    // typing "ABIJAH, 1." finds "ABIJAH", and typing "ABIJAH" finds "ABIJAH, 1.".
    const std::string wanted = AsciiUpper(Trim(name, kSpace));
    if (wanted.empty()) return -1;
    auto beforeComma = [](std::string_view s) { return Trim(s.substr(0, s.find(',')), kSpace); };
    const std::string_view wantedFirst = beforeComma(wanted);
    int byFirstPart = -1;
    for (const TopicName& t : index) {
        const std::string upper = AsciiUpper(t.name);
        if (upper == wanted) return t.key;
        if (byFirstPart < 0 && (upper == wantedFirst || beforeComma(upper) == wanted)) {
            byFirstPart = t.key;
        }
    }
    return byFirstPart;
}

std::vector<TopicName> TopicsLike(const std::vector<TopicName>& index, std::string_view text,
                                  const CharTables& tables, size_t limit) {
    std::vector<TopicName> out;
    const std::string typed = AsciiUpper(Trim(text, kSpace));
    if (typed.empty()) return out;
    std::set<int> taken;
    for (const TopicName& t : index) {
        // The limit is checked before each addition, so a limit of 0 returns nothing.
        if (out.size() >= limit) return out;
        if (AsciiUpper(t.name).rfind(typed, 0) == 0 && taken.insert(t.key).second) out.push_back(t);
    }
    const uint16_t sound = Soundex(tables, FirstWord(typed));
    // A sound code of 0 ends the search after the prefix matches.
    if (sound == 0) return out;
    for (const TopicName& t : index) {
        if (out.size() >= limit) break;
        const std::string upper = AsciiUpper(t.name);
        // A match by sound must also begin with the typed first letter.
        if (upper.empty() || upper[0] != typed[0]) continue;
        if (Soundex(tables, FirstWord(upper)) == sound && taken.insert(t.key).second) {
            out.push_back(t);
        }
    }
    return out;
}

int OnlyTopicBeginning(const std::vector<TopicName>& index, std::string_view text) {
    const std::string typed = AsciiUpper(Trim(text, kSpace));
    if (typed.empty()) return -1;
    int found = -1;
    for (const TopicName& t : index) {
        if (AsciiUpper(t.name).rfind(typed, 0) != 0) continue;
        // A second prefix match makes the text ambiguous, so the result is -1. This holds even
        // when both entries carry the same key.
        if (found >= 0) return -1;
        found = t.key;
    }
    return found;
}

}  // namespace velmora
