#pragma once
// TExport2ClipBoard without its window: copies the verses of a typed
// reference, or the user's verse list, to the clipboard as rich text or as
// plain text, each run of verses followed by its citation. The dialog stays
// open after a copy, its entry cleared for the next reference.

#include <string>
#include <vector>

#include "config/entry_history.h"
#include "config/settings_program.h"
#include "display/ht_rep.h"
#include "engine/engine_interface.h"
#include "engine/message_service.h"
#include "platform/clipboard.h"
#include "platform/font_metrics.h"

namespace velmora {

// The message block of the dialog's captions: title, prompt, OK, Cancel,
// Help, the rich-text box, the verse-list box.
constexpr int kExportMessage = 330;
// The code of its entry history.
constexpr int kExportHistoryCode = 331;
// Messages: a reference that cannot be read, a verse list that is too
// long, verses left out because the clipboard's buffer was full.
constexpr int kExportBadReference = 947;
constexpr int kExportListTooLong = 994;
constexpr int kExportVersesLeftOut = 946;
// Entries of the reference read from the entry.
constexpr size_t kExportEntryCapacity = 80;

struct ExportDialogServices {
    EngineInterface& ops;
    HTRep& codes;
    FontMetrics& fonts;
    MessageService& messages;
    ProgramSettings& settings;
    EntryHistory& history;
    Clipboard& clipboard;
};

class ExportDialogModel {
  public:
    // currentVerse: the verse of the window the user works in (0: none).
    ExportDialogModel(const ExportDialogServices& services, int currentVerse);

    // Caption line of the dialog (0 title ... 6 the verse-list box).
    std::string Caption(int line) const;
    // The entry the dialog opens with: the current verse's reference.
    const std::string& InitialText() const { return initialText_; }
    std::vector<std::string> HistoryEntries();
    std::string NextHistoryEntry();
    // The user verse list has entries (its box can be ticked).
    bool UserListAvailable() const;

    // The version pop-up (items 0..25, empty: hidden) and the ticked item.
    std::vector<std::string> VersionItems() const;
    int CheckedVersion() const;
    void ChooseVersion(int item);

    // OK: copies the user verse list (userList) or the verses of the
    // reference, as rich text or plain text. False when nothing was copied
    // (a message told why).
    bool Ok(const std::string& reference, bool richText, bool userList);

  private:
    bool UseVersion();
    bool ReadList(const std::string& reference, bool userList, std::vector<int>& list);
    std::string ShortName() const;
    // Tells which verses did not fit, as references.
    void ReportLeftOut(const std::vector<int>& leftOut);

    ExportDialogServices s_;
    int version_ = 0;
    std::string initialText_;
};

}  // namespace velmora
