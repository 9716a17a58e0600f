#pragma once
// The notes engine's part in a verse's finished line: a verse that has a note
// in the current note set gets its reference label enclosed in the two-
// character marker "\\" ... "\\" (the formatting table shows it underlined).
// Several note sets may be current (those marked in Select Notes): a verse
// with a note in any of them is marked.

#include <vector>

#include "engine/verse_note_marker.h"
#include "notes/note_store.h"

namespace velmora {

class NoteMarker : public VerseNoteMarker {
  public:
    explicit NoteMarker(NoteStore& store) : store_(store) {}

    // The note set (index within kind 4) whose notes are marked; -1: none.
    void SetCurrentNoteSet(int index) { noteSets_.assign(1, index); }
    int currentNoteSet() const { return noteSets_.empty() ? -1 : noteSets_.front(); }
    // The note sets whose notes are marked, the first being the current one.
    void SetNoteSets(std::vector<int> indexes) { noteSets_ = std::move(indexes); }
    const std::vector<int>& noteSets() const { return noteSets_; }

    void MarkLabel(int verse, std::string& label) override;
    int StandardVerse(int verse) override;

  private:
    NoteStore& store_;
    std::vector<int> noteSets_{0};
};

}  // namespace velmora
