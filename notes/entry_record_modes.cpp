// The entry dialog's record modes: a verse note (250), a lexicon definition
// by Strong's number (260) and a topic (270). Each has its list of modules in
// the pop-up and opens or moves a record window (kind 4) on OK.

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "config/settings_module_names.h"
#include "config/settings_program.h"
#include "engine/charset_maps.h"
#include "notes/entry_dialog_model.h"
#include "notes/note_store.h"
#include "notes/topic_names.h"
#include "platform/path_util.h"
#include "platform/string_util.h"

namespace velmora {
namespace {

constexpr int kRecordWindowKind = 4;
constexpr int kMaxNoteSetItems = 25;
// Typed topic numbers from 100000 to 499999 name their topics module in
// the hundred thousands (1 for the first).
constexpr int kTopicModuleStep = 100000;
constexpr int kTopicModulesByNumber = 4;
// Names the look-alike list of a typed topic name offers at most.
constexpr size_t kTopicChoices = 200;

// The record type whose modules a mode lists, -1 for the other modes.
int ListedType(int mode) {
    switch (mode) {
        case kEntryNote:
            return kNoteSet;
        case kEntryDefinition:
            return kGreekLexicon;  // followed by the Hebrew lexicons
        case kEntryTopic:
            return kTopics;
        default:
            return -1;
    }
}

// Table indexes [first, last] of the names the mode lists.
std::pair<int, int> ListedNames(const ModuleNameTable& table, int mode) {
    const int type = ListedType(mode);
    if (type < 0) return {0, -1};
    const ModuleTypeRange& r = table.Range(type);
    if (mode == kEntryDefinition) return {r.first, table.Range(kHebrewLexicon).last};
    if (mode == kEntryNote) return {r.first, std::min(r.last, r.first + kMaxNoteSetItems - 1)};
    return {r.first, r.last};
}

}  // namespace

int EntryDialogModel::recordModule(int type) const {
    return type >= kGreekLexicon && type <= kNoteSet && type != kImageCollection ? records_[type]
                                                                                 : -1;
}

std::vector<std::string> EntryDialogModel::RecordItems() const {
    std::vector<std::string> items(kModuleItemCount);
    const auto [first, last] = ListedNames(settings_.modules, mode_);
    for (int i = first; i <= last && i - first < kModuleItemCount; ++i) {
        items[i - first] = settings_.modules.NameAt(i);
    }
    return items;
}

int EntryDialogModel::CheckedRecordItem() const {
    if (mode_ == kEntryDefinition) return lexiconItem_;
    const int type = ListedType(mode_);
    if (type < 0) return -1;
    const int module = records_[type];
    const auto [first, last] = ListedNames(settings_.modules, mode_);
    return module >= 0 && module <= last - first ? module : -1;
}

bool EntryDialogModel::ChooseRecordItem(int item) {
    const int type = ListedType(mode_);
    const auto [first, last] = ListedNames(settings_.modules, mode_);
    if (type < 0 || item < 0 || item > last - first || item >= kModuleItemCount) return false;
    if (mode_ != kEntryDefinition) {
        records_[type] = item;
        return true;
    }
    // The Greek lexicons come first in the list, then the Hebrew ones.
    const int greekCount = settings_.modules.Count(kGreekLexicon);
    if (item < greekCount) {
        records_[kGreekLexicon] = item;
    } else {
        records_[kHebrewLexicon] = item - greekCount;
    }
    lexiconItem_ = item;
    return true;
}

void EntryDialogModel::ShowRecord(int type, int entry, bool newWindow) {
    const int module = records_[type];
    if (!newWindow && windows_.OpenWindowCount() > 0 &&
        windows_.ActiveWindowMatches(kRecordWindowKind, type)) {
        windows_.MoveActiveWindow(module, entry);
    } else {
        windows_.OpenRecordWindow(type, module, entry);
    }
}

bool EntryDialogModel::OkNote(const std::string& entry, bool newWindow) {
    if (!UseDialogVersion()) return false;
    const RangeResult r = ops_.ParseRange(entry, kRangeVerses);
    if (!r.ok()) reason_ = ops_.ReferenceReason(r.problem);
    if (!r.ok() || !ops_.VerseValid(r.from)) return false;
    ShowRecord(kNoteSet, r.from, newWindow);
    return true;
}

// A Strong's number with a leading "0" is Hebrew and comes back negative.
bool EntryDialogModel::OkDefinition(const std::string& entry, bool newWindow) {
    const RangeResult r = ops_.ParseRange(entry, kRangeStrongs);
    constexpr int kLimit = std::numeric_limits<int16_t>::max();
    if (!r.ok() || r.from < -kLimit || r.from > kLimit) return false;
    if (r.from < 0) {
        ShowRecord(kHebrewLexicon, -r.from, newWindow);
    } else {
        ShowRecord(kGreekLexicon, r.from, newWindow);
    }
    return true;
}

// "INDEX" is the first topics module's topic 0. A number m from 100000 to
// 499999 is topic m mod 100000 of topics module m div 100000 - 1; any other
// entry is a topic of the dialog's topics module.
bool EntryDialogModel::OkTopic(const std::string& entry, bool newWindow) {
    std::string typed(Trim(entry));
    int module = records_[kTopics];
    int topic = 0;
    topicChoiceKeys_.clear();
    topicChoiceNames_.clear();
    if (EqualsNoCase(typed, "INDEX")) {
        module = 0;
    } else if (!typed.empty() && (typed[0] < '0' || typed[0] > '9')) {
        topic = TopicOfName(module, typed);
        if (topic < 0) return false;
    } else {
        const int32_t m = IntegerValue(typed);
        const int32_t inHundredThousands = m / kTopicModuleStep;
        if (inHundredThousands >= 1 && inHundredThousands <= kTopicModulesByNumber) {
            typed = std::to_string(m % kTopicModuleStep);
            module = inHundredThousands - 1;
        }
        const RangeResult r = ops_.ParseRange(typed, kRangeShort);
        if (!r.ok()) return false;
        topic = r.from;
    }
    records_[kTopics] = module;
    ShowRecord(kTopics, topic, newWindow);
    return true;
}

// A name: the topic of that name, else the only one whose name begins
// with it; else the names that look like it, for the person to choose from.
int EntryDialogModel::TopicOfName(int module, const std::string& name) {
    NoteStore store(ops_);
    const std::vector<TopicName> index = TopicIndex(store, module);
    const std::string dos = WindowsToDos(name);
    int topic = TopicByName(index, dos);
    if (topic < 0) topic = OnlyTopicBeginning(index, dos);
    if (topic >= 0) return topic;
    typedName_ = name;
    for (const TopicName& t : TopicsLike(index, dos, ops_.CharacterTables(), kTopicChoices)) {
        topicChoiceKeys_.push_back(t.key);
        topicChoiceNames_.push_back(DosToWindows(t.name));
    }
    return -1;
}

std::string EntryDialogModel::TopicChoiceCaption(int line) const {
    std::string text = messages_.GetMessageLine(kTopicChoiceCaptions, line);
    return line == 0 ? text + " <" + typedName_ + ">" : text;
}

bool EntryDialogModel::ChooseTopic(int i, bool newWindow) {
    if (i < 0 || i >= static_cast<int>(topicChoiceKeys_.size())) return false;
    const int topic = topicChoiceKeys_[static_cast<size_t>(i)];
    const std::string name = topicChoiceNames_[static_cast<size_t>(i)];
    topicChoiceKeys_.clear();
    topicChoiceNames_.clear();
    ShowRecord(kTopics, topic, newWindow);
    history_.Remember(name, mode_ + 1);
    return true;
}

}  // namespace velmora
