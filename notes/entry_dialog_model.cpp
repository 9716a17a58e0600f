/*
 * Holds the logic behind the entry dialog in each of its modes. EntryMode maps a mode to its info.
 * The constructor takes the current module of each type from the settings and picks the version
 * that references are read in. Ok cuts the entry to capacity, sends it to the handler for the
 * mode, and then either stores it in the history or shows the refusal message. The passage handler
 * opens or moves a Bible window; the search-range handler turns a keyword or a reference into the
 * default range text. Each mode keeps its history under mode + 1.
 */
#include "notes/entry_dialog_model.h"

#include <algorithm>

#include "config/settings_module_names.h"
#include "config/settings_program.h"
#include "engine/verse_reference.h"
#include "platform/path_util.h"
#include "platform/string_util.h"

namespace velmora {
namespace {

// Splits on single spaces and skips empty pieces, so "a  b" gives {"a", "b"}; tabs are not
// separators.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        size_t j = s.find(' ', i);
        if (j == std::string::npos) j = s.size();
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

}  // namespace

EntryModeInfo EntryMode(int mode) {
    switch (mode) {
        case kEntrySearchRange:
            return {24, false, 953};
        case kEntryPassage:
            return {25, true, 918};
        case kEntryNote:
            return {27, true, 917};
        case kEntryDefinition:
            return {28, true, 916};
        case kEntryTopic:
            return {29, true, 919};
        case kEntryFindText:
            return {251, false, 0};
        case kEntryReplaceText:
            return {252, false, 0};
        // An unknown mode gets a value-initialized EntryModeInfo.
        default:
            return {};
    }
}

EntryDialogModel::EntryDialogModel(EngineInterface& ops, MessageService& messages,
                                   ProgramSettings& settings, EntryHistory& history,
                                   EntryWindows& windows, int mode)
    : ops_(ops),
      messages_(messages),
      settings_(settings),
      history_(history),
      windows_(windows),
      mode_(mode),
      info_(EntryMode(mode)),
      version_(settings.modules.Range(kBibleVersion).current) {
    // Relies on the module types from kGreekLexicon to kNoteSet being consecutive values.
    for (int type = kGreekLexicon; type <= kNoteSet; ++type) {
        records_[type] = settings.modules.Range(type).current;
    }
    const int greek = records_[kGreekLexicon];
    // lexiconItem_ is set only when the Greek lexicon's index is within the module count.
    if (greek >= 0 && greek < settings.modules.Count(kGreekLexicon)) lexiconItem_ = greek;
    // References are read in the version of the window they are typed for
    // ("Juan 3:16" in a Spanish window); the search range keeps the default.
    const int active = windows.ActiveWindowVersion();
    // The active window's version is used only when it is a valid display slot.
    if (mode != kEntrySearchRange && active >= 0 && active < ops.DisplaySlotCount()) {
        version_ = active;
    }
    history_.ResetCursors();
}

std::string EntryDialogModel::Caption(int line) const {
    return messages_.GetMessageLine(mode_, line);
}

std::string EntryDialogModel::InitialText() const {
    // Topic mode opens with "INDEX" already typed.
    return mode_ == kEntryTopic ? "INDEX" : std::string();
}

std::vector<std::string> EntryDialogModel::HistoryEntries() {
    return history_.Entries(mode_ + 1);
}

std::string EntryDialogModel::NextHistoryEntry() {
    return history_.Next(mode_ + 1);
}

std::vector<std::string> EntryDialogModel::ModuleItems() const {
    // Only passage mode lists versions; every other mode lists records.
    if (mode_ != kEntryPassage) return RecordItems();
    std::vector<std::string> items(kModuleItemCount);
    const auto& versions = settings_.options.Versions;
    for (int i = 0; i < 25; ++i) {
        // A negative slot leaves an empty name, so the dialog keeps its item positions.
        if (versions[i] >= 0) {
            items[i] = ModuleIdToName(settings_.modules, kBibleVersion, versions[i]);
        }
    }
    return items;
}

int EntryDialogModel::CheckedModule() const {
    if (mode_ != kEntryPassage) return CheckedRecordItem();
    const auto& versions = settings_.options.Versions;
    for (int i = 0; i < 25; ++i) {
        // Returns the first slot holding the dialog's version, or -1 when no slot holds it.
        if (versions[i] >= 0 && versions[i] == version_) return i;
    }
    return -1;
}

void EntryDialogModel::ChooseModule(int item) {
    if (mode_ != kEntryPassage) {
        if (ChooseRecordItem(item)) windows_.ModuleChosen();
        return;
    }
    // A slot out of range or empty is ignored without telling the windows.
    if (item < 0 || item >= 25) return;
    const int v = settings_.options.Versions[item];
    if (v < 0) return;
    version_ = v;
    const MainWindowSettings& w = settings_.window;
    // Display options are set only for a version that has a display slot; ModuleChosen is called
    // either way.
    if (v < ops_.DisplaySlotCount()) {
        ops_.SetVOpt(v, w.DefaultFootNotes, w.DefaultVariants, w.DefaultStrongs);
    }
    windows_.ModuleChosen();
}

std::string EntryDialogModel::PopupHint() const {
    return settings_.window.ShowHints ? messages_.GetMessageLine(582, 0) : std::string();
}

bool EntryDialogModel::NewWindowPreference() const {
    return settings_.window.NewWindowFlg;
}

bool EntryDialogModel::Ok(const std::string& typed, bool newWindow) {
    // The new-window choice is saved before the entry is checked, and only for modes that show it.
    if (info_.showNewWindow) settings_.window.NewWindowFlg = newWindow;
    const std::string entry = typed.substr(0, std::min(typed.size(), kEntryCapacity));
    // A blank entry closes the dialog without being stored in the history.
    if (Trim(entry).empty()) return true;
    // Clears the previous attempt's error state so the handler can set a new reason.
    error_ = false;
    reason_.clear();
    bool closes = true;
    switch (mode_) {
        case kEntrySearchRange:
            closes = OkRange(entry);
            break;
        case kEntryPassage:
            closes = OkPassage(entry, newWindow);
            break;
        case kEntryNote:
            closes = OkNote(entry, newWindow);
            break;
        case kEntryDefinition:
            closes = OkDefinition(entry, newWindow);
            break;
        case kEntryTopic:
            closes = OkTopic(entry, newWindow);
            break;
        default:
            break;  // the editor's texts are taken by the dialog's caller
    }
    // A handler that leaves topic choices keeps the dialog open to show the list, without an error
    // message.
    if (!closes && !topicChoiceNames_.empty()) return false;  // the dialog offers the list
    if (!closes) {
        error_ = true;
        messages_.ShowRefusedEntry(info_.badEntryMessage, entry, reason_);
        return false;
    }
    // Only accepted entries reach the history.
    history_.Remember(entry, mode_ + 1);
    return true;
}

bool EntryDialogModel::UseDialogVersion() {
    const MainWindowSettings& w = settings_.window;
    // True only for a version with a display slot whose default options are applied with kUseOk.
    return version_ >= 0 && version_ < ops_.DisplaySlotCount() &&
           ops_.SetVOpt(version_, w.DefaultFootNotes, w.DefaultVariants, w.DefaultStrongs) ==
               kUseOk;
}

bool EntryDialogModel::OkPassage(const std::string& entry, bool newWindow) {
    if (!UseDialogVersion()) return false;
    RangeResult r = ops_.ParseRange(entry, kRangeVerses);
    if (!r.ok()) reason_ = ops_.ReferenceReason(r.problem);
    // A reference that parses but names an invalid verse is refused with an empty reason.
    if (!r.ok() || !ops_.VerseValid(r.from)) return false;
    // The active window is reused only when newWindow is off, a window is open and
    // ActiveWindowMatches accepts it; otherwise a new Bible window opens.
    if (!newWindow && windows_.OpenWindowCount() > 0 &&
        windows_.ActiveWindowMatches(5, kBibleVersion)) {
        windows_.MoveActiveWindow(version_, r.from);
    } else {
        windows_.OpenBibleWindow(version_, r.from);
    }
    return true;
}

bool EntryDialogModel::OkRange(const std::string& entry) {
    if (!UseDialogVersion()) return false;
    const VersionHeader& h = ops_.Header();
    // The range never goes past kStandardVerses, even when the version has more verses.
    const int last = std::min<int>(h.verseCount(), kStandardVerses);
    // The three words of message 232 stand for the whole Bible, the Old
    // Testament and the New Testament.
    std::string names = messages_.GetMessageLine(232, 0);
    // The names are cut to 32 bytes before they are split into words.
    if (names.size() > 32) names.resize(32);
    const std::vector<std::string> words = Words(names);
    const std::string typed(Trim(entry));
    // A single typed word stands for the keyword it begins ("o" is OT).
    const bool oneWord = Words(typed).size() == 1;
    // A word typed longer than a keyword never matches it. The keywords are tried in order, so a
    // prefix shared by two of them picks the earlier one.
    auto keyword = [&](size_t k) {
        return oneWord && k < words.size() && typed.size() <= words[k].size() &&
               EqualsNoCase(typed, std::string_view(words[k]).substr(0, typed.size()));
    };
    int from = 0, to = 0;
    const int nt = h.ntStart();
    if (keyword(0)) {
        from = 1;
        to = last;
    } else if (keyword(1)) {
        from = 1;
        // With ntStart 100 and 150 verses, the Old Testament is 1 to 99 and the New Testament 100
        // to 150.
        to = std::min(last, nt - 1);
    } else if (keyword(2)) {
        from = nt;
        to = last;
    } else {
        RangeResult r = ops_.ParseRange(typed, kRangeVerses);
        if (!r.ok()) {
            reason_ = ops_.ReferenceReason(r.problem);
            return false;
        }
        from = r.from;
        to = r.to;
    }
    // Refused with no reason. For example, the New Testament keyword in a version whose ntStart is
    // beyond its last verse gives to < from.
    if (from < 1 || to < from || !ops_.VerseValid(from) || !ops_.VerseValid(to)) return false;
    auto reference = [&](int verse) {
        std::string r = ops_.ReferenceOfVerse(verse, kNameStandard);
        // Falls back to the abbreviated name when the standard name is empty.
        return r.empty() ? ops_.ReferenceOfVerse(verse, kNameAbbrev) : r;
    };
    std::string text = reference(from) + " - " + reference(to);
    // The stored range text is cut to 32 bytes, and the windows are told that it changed.
    if (text.size() > 32) text.resize(32);
    settings_.window.DefaultRange = text;
    windows_.DefaultRangeChanged();
    return true;
}

}  // namespace velmora
