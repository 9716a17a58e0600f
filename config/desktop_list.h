#pragma once
// TDeskTops without its window: the list of desktop files and what OK does in
// each of the dialog's four modes. The dialog shows entries(), selects
// selected(), and calls Select() and Ok().

#include <string>
#include <vector>

#include "config/settings_context.h"

namespace velmora {

enum class DeskTopsMode : int { Load = 0, Merge = 1, Delete = 2, Save = 3 };

class TDeskTops {
  public:
    TDeskTops(SettingsContext& ctx, DeskTopsMode mode) : ctx_(ctx), mode_(mode) {}

    // The message whose lines give the caption (first line) and the other
    // captions (following lines): 572 load, 579 merge, 577 delete, 586 save.
    int CaptionMessage() const;

    // On show: lists the desktop files of the data directory (up to 100) by
    // their names, the path when the second line has no name; selects the
    // entry equal to the current desktop name (-1 when none is).
    void Fill();

    const std::vector<std::string>& entries() const { return entries_; }
    const std::vector<std::string>& paths() const { return paths_; }
    int selected() const { return selected_; }
    void Select(int index) { selected_ = index; }

    // OK. Load / merge: saves the current state into the current desktop file,
    // then makes the selected file current and reads it. Save: the selected
    // entry's name and path become current and the state is written there.
    // Delete: removes the entry and deletes its file without a question; when
    // it was the current desktop the default becomes current. Without a
    // selection nothing happens. The dialog closes afterwards in every case.
    void Ok();

  private:
    bool IsCurrent(const std::string& path);

    SettingsContext& ctx_;
    DeskTopsMode mode_;
    std::vector<std::string> entries_;
    std::vector<std::string> paths_;
    int selected_ = -1;
};

}  // namespace velmora
