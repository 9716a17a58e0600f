#pragma once
// The verse list editor (TVerseLst) without its controls: the list being
// edited (VerseListModel) together with the current list it can merge, the
// references its list box shows, the text of the selected verse, and the
// button states. Verses are read and shown in one version; before every
// engine call the editor asks useVersion to make that version current (and
// the output plain text).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_interface.h"
#include "notes/verse_list.h"

namespace velmora {

class VerseListEditor {
  public:
    enum class Edit { Add, Insert, Change };

    // useVersion: false when the version cannot be used (no references, no text).
    VerseListEditor(EngineInterface& ops, VerseTextParser& parser,
                    std::function<bool()> useVersion);

    // Starts on the saved list, with the current list (the last list or
    // search result) for Merge.
    void Open(std::vector<int> saved, std::vector<int> current);

    // CmdAdd, CmdInsert, CmdChange on the typed text; false (with the word
    // that could not be read, and in *reason what is wrong with it) leaves
    // the list as it was.
    bool Apply(Edit edit, std::string_view text, std::string* failing,
               std::string* reason = nullptr);
    bool Delete() { return model_.Delete(); }
    void Sort() { model_.Sort(); }
    // Appends the current list up to a whole version's verses.
    void Merge() { model_.Merge(current_); }
    // Empties the list and the current list.
    void Clear() { model_.Clear(&current_); }
    void Select(int index) { model_.Select(index); }

    const std::vector<int>& verses() const { return model_.verses(); }
    const std::vector<int>& current() const { return current_; }
    int selected() const { return model_.selected(); }
    // The states of the buttons; selects the first entry when none is.
    VerseListButtons Buttons() { return model_.UpdateButtons(current_.size()); }
    // The reference of every entry, as the list box shows them.
    std::vector<std::string> Entries();
    // The text of the selected verse with its reference (empty when none).
    std::string Preview();
    // The verse of the selected entry (0 when none).
    int SelectedVerse() const;

  private:
    EngineInterface& ops_;
    std::function<bool()> useVersion_;
    VerseTextParser& parser_;
    VerseListModel model_;
    std::vector<int> current_;
};

}  // namespace velmora
