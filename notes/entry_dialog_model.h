#pragma once
// TDialogBox without its window: the modes of the entry dialog, what its
// controls show, the module pop-up, the history, and what OK does with the
// typed entry. The dialog shows the captions and calls Ok(); a refused entry
// sets the error flag and the dialog stays open.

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

constexpr size_t kEntryCapacity = 80;

// What the dialog asks of the text windows.
class EntryWindows {
  public:
    virtual ~EntryWindows() = default;
    virtual int OpenWindowCount() = 0;
    // True when the active text window is of the kind and shows a module of
    // the type (5 Bible text; 4, 0, 1, 2 records).
    virtual bool ActiveWindowMatches(int kind, int moduleType) = 0;
    // The active window takes the module (a Bible window as its version) and
    // moves to the verse or entry.
    virtual void MoveActiveWindow(int module, int entry) = 0;
    // A new Bible text window at the verse with the default display flags.
    virtual void OpenBibleWindow(int version, int verse) = 0;
    // The current desktop file is written and the default ranges refreshed
    // (after a module was chosen from the pop-up).
    virtual void ModuleChosen() = 0;
    // The default search range changed.
    virtual void DefaultRangeChanged() = 0;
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

    // OK: true when the dialog closes; false when the entry was refused (the
    // error flag is set and its message shown).
    bool Ok(const std::string& entry, bool newWindow);
    bool error() const { return error_; }
    // DLWindow starts checked when the new-window preference is on.
    bool NewWindowPreference() const;

  private:
    bool OkPassage(const std::string& entry, bool newWindow);
    bool OkRange(const std::string& entry);

    EngineInterface& ops_;
    MessageService& messages_;
    ProgramSettings& settings_;
    EntryHistory& history_;
    EntryWindows& windows_;
    const int mode_;
    const EntryModeInfo info_;
    int version_ = 0;
    bool error_ = false;
};

}  // namespace velmora
