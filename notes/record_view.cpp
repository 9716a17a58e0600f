/*
 * Moves between the record keys of a store and reads one record for the record window. StepKey
 * wraps around each kind's key range, skips Greek gaps, follows a topic record's "next" line, and
 * searches verse notes for the next note that exists. ShowRecord first settles a topic key, then
 * builds the caption and positions the store on the record. It reads up to kRecordWindowLines
 * lines, as rich text or as plain lines, and closes the record.
 */
#include "notes/record_view.h"

#include <cstdlib>

#include "notes/note_rich_text.h"
#include "notes/note_store.h"
#include "notes/store_keys.h"
#include "notes/topic_names.h"

namespace velmora {
namespace {

constexpr int kTopicLimit = 32767;
constexpr int kTopicFallbackLimit = 32766;

// Stepping wraps around: up from limit gives 0, and down from 0 gives limit.
int Step(int key, int direction, int limit) {
    if (direction > 0) return key >= limit ? 0 : key + 1;
    return key <= 0 ? limit : key - 1;
}

bool IsGreekGap(int key) {
    return key == 2717 || (key >= 3203 && key <= 3302);
}

// The number a topic record's "next" line names: -2 when the record has no
// "next" line, -1 when the number is missing or unreadable.
int NextTopic(const std::string& firstLine) {
    // Examples: " next 17" gives 17, " next" and "next abc" give -1, and "see 17" gives -2.
    size_t a = firstLine.find_first_not_of(' ');
    if (a == std::string::npos) return -2;
    size_t b = firstLine.find(' ', a);
    if (firstLine.substr(a, b == std::string::npos ? std::string::npos : b - a) != "next")
        return -2;
    if (b == std::string::npos) return -1;
    size_t c = firstLine.find_first_not_of(' ', b);
    if (c == std::string::npos) return -1;
    size_t d = firstLine.find(' ', c);
    std::string word = firstLine.substr(c, d == std::string::npos ? std::string::npos : d - c);
    // Cutting the word to nine characters keeps strtol within a long; a value above kTopicLimit is
    // unreadable (-1).
    if (word.size() > 9) word.resize(9);
    char* end = nullptr;
    long n = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != 0 || n < 0 || n > kTopicLimit) return -1;
    return static_cast<int>(n);
}

}  // namespace

// Other kinds use the store's MaxVerse. A negative limit makes StepKey return -1.
int StepLimit(NoteStore& store, int kind) {
    switch (kind) {
        case kStoreGreek:
            return 5999;
        case kStoreHebrew:
            return 8853;
        case kStoreTopics:
            return kTopicLimit;
        case kStoreImages:
            return 32766;
        default:
            return store.MaxVerse();
    }
}

int StepKey(NoteStore& store, int kind, int index, int key, int direction, int tries) {
    const int limit = StepLimit(store, kind);
    if (limit < 0) return -1;
    switch (kind) {
        case kStoreGreek: {
            // Keys that IsGreekGap names are never returned; stepping continues in the same
            // direction past them.
            int k = Step(key, direction, limit);
            while (IsGreekGap(k)) k = Step(k, direction, limit);
            return k;
        }
        case kStoreTopics: {
            int k = key;
            // tries bounds the records checked. A record without a "next" line is the result, a
            // readable "next" number is returned as it stands, and a missing record or an
            // unreadable number moves on.
            for (int t = 0; t < tries; ++t) {
                k = Step(k, direction, limit);
                std::string first;
                if (!store.RecordPosition(kind, index, k)) continue;
                bool hasLine = store.ReadRecordLine(1, first, true);
                store.CloseRecord();
                int next = hasLine ? NextTopic(first) : -2;
                if (next == -2) return k;
                if (next >= 0) return next;
            }
            // When no try succeeds, the result is a plain step from the original key, wrapping at
            // 32766.
            return Step(key, direction, kTopicFallbackLimit);
        }
        case kStoreNotes: {
            int k = key;
            // At most limit - 1 steps are taken; if none of those keys has a note, the result is
            // -1.
            for (int t = 0; t < limit - 1; ++t) {
                k = Step(k, direction, limit);
                if (store.HasNote(index, k)) return k;
            }
            return -1;
        }
        default:
            return Step(key, direction, limit);
    }
}

bool RecordShownTranslated(int kind, int index, bool translateNotes) {
    // Only the first note set and the second topics module are the untranslated ones, and only
    // while translateNotes is off.
    const bool own = (kind == kStoreNotes && index == 0) || (kind == kStoreTopics && index == 1);
    return !own || translateNotes;
}

std::string RecordCaption(int kind, int key, const std::string& referenceText,
                          const std::string& shortName, const std::string& topicName) {
    std::string caption;
    if (kind == kStoreNotes) {
        caption = referenceText;
    } else if (kind == kStoreTopics && !topicName.empty()) {
        caption = topicName;
    } else {
        // Hebrew keys get a leading "0": key 430 gives "0430 (name)", with the short name cut to
        // eight characters.
        caption = kind == kStoreHebrew ? "0" : "";  // Hebrew numbers are written "0..."
        caption += std::to_string(key);
    }
    return caption + " (" + shortName.substr(0, 8) + ")";
}

RecordText ShowRecord(NoteStore& store, int kind, int index, int key, bool formatting,
                      const std::string& referenceText) {
    RecordText out;
    // A topic key above 0 is resolved by one forward step from key - 1, so a record with a "next"
    // line is replaced by its target. Key 0 is left as it is.
    if (kind == kStoreTopics && key > 0) {
        int moved = StepKey(store, kind, index, key - 1, 1, 1);
        if (moved >= 0) key = moved;
    }
    out.key = key;
    const StoreSlot* slot = store.Module(kind, index);
    std::string name = slot ? slot->shortName : std::string();
    const std::string title = kind == kStoreTopics ? TopicTitle(store, index, key) : std::string();
    std::string caption = RecordCaption(kind, key, referenceText, name, title);
    store.ToDisplay(caption);
    out.caption = caption;
    // A missing record still returns its key and caption, but with no lines.
    out.exists = store.RecordPosition(kind, index, key);
    if (!out.exists) return out;
    // UTF-8 text holds its characters as they are; the byte maps of the
    // display conversion are for the single-byte character sets.
    const bool convert = !store.Utf8Records(kind, index);
    RichTextConverter converter;
    std::string line;
    // Reading stops at the window's line count or at the first line that cannot be read.
    for (int i = 1; out.lines.size() < kRecordWindowLines; ++i) {
        if (formatting) {
            if (!NoteToRichText(store, converter, i, line)) break;
            if (convert) store.ToDisplay(line);
        } else if (!store.ReadRecordLine(i, line, false)) {
            break;
        }
        out.lines.push_back(line);
    }
    // The record is closed after reading and also on the break paths; the early return above
    // happens only when positioning failed.
    store.CloseRecord();
    return out;
}

}  // namespace velmora
