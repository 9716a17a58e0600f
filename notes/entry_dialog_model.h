#pragma once
// TDialogBox without its window: the modes of the entry dialog, what its
// controls show, the module pop-up, the history, and what OK does with the
// typed entry. The dialog shows the captions and calls Ok(); a refused entry
// sets the error flag and the dialog stays open.

#include <array>
#include <string>
#include <vector>

#include "config/entry_history.h"
#include "engine/engine_interface.h"
#include "engine/message_service.h"

namespace velmora {

struct ProgramSettings;

// Modes: the message block that holds the dialog's captions.
constexpr int kEntrySearchRange = 230;
constexpr int kEntryPassage = 240;
constexpr int kEntryNote = 250;
constexpr int kEntryDefinition = 260;
constexpr int kEntryTopic = 270;
constexpr int kEntryFindText = 312;
constexpr int kEntryReplaceText = 314;
// The captions of the list of topics whose names look like a typed one.
constexpr int kTopicChoiceCaptions = 285;

constexpr size_t kEntryCapacity = 80;
// Items Entry0 to Entry25 of the module pop-up.
constexpr int kModuleItemCount = 26;

// What the dialog asks of the text windows. Window kinds: 5 Bible text, 4
// records. Module types: 5 Bible versions; 4 note sets, 0 Greek lexicons,
// 1 Hebrew lexicons, 2 topics (ModuleType).
class EntryWindows {
  public:
    virtual ~EntryWindows() = default;
    virtual int OpenWindowCount() = 0;
    // True when the active text window is of the kind and shows a module of
    // the type.
    virtual bool ActiveWindowMatches(int kind, int moduleType) = 0;
    // The active window takes the module and moves to the verse or entry. For
    // a Bible window the module is the version (display slot) it shows; for a
    // record window it is the module's index within its type (the module id
    // of the settings, the record store's index within its kind), and the
    // entry is the record's key: a verse for notes, a Strong's number for the
    // lexicons (always positive), a topic number for topics.
    virtual void MoveActiveWindow(int module, int entry) = 0;
    // A new Bible text window at the verse with the default display flags.
    virtual void OpenBibleWindow(int version, int verse) = 0;
    // A new record window (kind 4) of the module type (4 notes, 0 Greek, 1 Hebrew,
    // 2 topics) on module index `module` within that type, at entry.
    virtual void OpenRecordWindow(int type, int module, int entry) = 0;
    // The current desktop file is written and the default ranges refreshed
    // (after a module was chosen from the pop-up).
    virtual void ModuleChosen() = 0;
    // The default search range changed.
    virtual void DefaultRangeChanged() = 0;
    // The version of the active window when it shows Bible text (a passage,
    // a list of verses); -1 otherwise.
    virtual int ActiveWindowVersion() { return -1; }
};

struct EntryModeInfo {
    int helpContext = 0;
    bool showNewWindow = false;  // DLWindow shown
    int badEntryMessage = 0;     // 0: no message
};
EntryModeInfo EntryMode(int mode);

class EntryDialogModel {
  public:
    EntryDialogModel(EngineInterface& ops, MessageService& messages, ProgramSettings& settings,
                     EntryHistory& history, EntryWindows& windows, int mode);

    int mode() const { return mode_; }
    const EntryModeInfo& info() const { return info_; }
    // Message lines: caption, prompt, OK, Cancel, Help, the new-window box.
    std::string Caption(int line) const;
    // The initial entry text ("INDEX" for topics) and the history list.
    std::string InitialText() const;
    std::vector<std::string> HistoryEntries();
    // Up / Down: the next remembered entry; empty when there is none.
    std::string NextHistoryEntry();

    // The module pop-up: names of items 0..25 (empty: hidden) and which is checked.
    std::vector<std::string> ModuleItems() const;
    int CheckedModule() const;
    void ChooseModule(int item);
    std::string PopupHint() const;
    int version() const { return version_; }
    // The dialog's module of a record type (4 notes, 0 Greek, 1 Hebrew, 2
    // topics): an index within the type; -1 for another type.
    int recordModule(int type) const;

    // OK: true when the dialog closes; false when the entry was refused (the
    // error flag is set and its message shown).
    bool Ok(const std::string& entry, bool newWindow);
    bool error() const { return error_; }

    // Mode 270: the topics whose names look like a name that was typed and
    // matched none exactly (left by the Ok that refused it without a
    // message; empty otherwise), in display characters.
    const std::vector<std::string>& topicChoices() const { return topicChoiceNames_; }
    // The look-alike list's caption lines: 0 the caption (naming the typed
    // name), 1 its prompt, 2..4 OK, Cancel, Help.
    std::string TopicChoiceCaption(int line) const;
    // Opens topic choice i as OK opens a topic; false when there is no such choice.
    bool ChooseTopic(int i, bool newWindow);
    // DLWindow starts checked when the new-window preference is on.
    bool NewWindowPreference() const;

  private:
    // Makes the dialog's version current with the default display options.
    bool UseDialogVersion();
    bool OkPassage(const std::string& entry, bool newWindow);
    bool OkRange(const std::string& entry);

    // The record modes (250 note, 260 definition, 270 topic).
    std::vector<std::string> RecordItems() const;
    int CheckedRecordItem() const;
    bool ChooseRecordItem(int item);
    bool OkNote(const std::string& entry, bool newWindow);
    bool OkDefinition(const std::string& entry, bool newWindow);
    bool OkTopic(const std::string& entry, bool newWindow);
    // The topic a typed name names in the module: exactly, or as the only
    // name it begins; -1 with the look-alike choices set otherwise.
    int TopicOfName(int module, const std::string& name);
    // The active record window of the type moves to the entry in the
    // dialog's module, or a new one opens there.
    void ShowRecord(int type, int entry, bool newWindow);

    EngineInterface& ops_;
    MessageService& messages_;
    ProgramSettings& settings_;
    EntryHistory& history_;
    EntryWindows& windows_;
    const int mode_;
    const EntryModeInfo info_;
    int version_ = 0;
    // The dialog's record modules by type (0 to 4; 3, image collections, unused).
    std::array<int, 5> records_{};
    // Mode 260: the checked item of the lexicon list (Greek, then Hebrew names).
    int lexiconItem_ = -1;
    bool error_ = false;
    std::string typedName_;
    std::vector<int> topicChoiceKeys_;
    std::vector<std::string> topicChoiceNames_;
    // What is wrong with a refused reference, shown with its message.
    std::string reason_;
};

}  // namespace velmora
