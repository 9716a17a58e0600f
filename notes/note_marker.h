#pragma once
// The notes engine's part in a verse's finished line: a verse that has a note
// in the current note set gets its reference label enclosed in the two-
// character marker "\\" ... "\\" (the formatting table shows it underlined).

#include "engine/verse_note_marker.h"
#include "notes/note_store.h"

namespace velmora {

class NoteMarker : public VerseNoteMarker {
  public:
    explicit NoteMarker(NoteStore& store) : store_(store) {}

    // The note set (index within kind 4) whose notes are marked; -1: none.
    void SetCurrentNoteSet(int index) { noteSet_ = index; }
    int currentNoteSet() const { return noteSet_; }

    void MarkLabel(int verse, std::string& label) override;
    int StandardVerse(int verse) override;

  private:
    NoteStore& store_;
    int noteSet_ = 0;
};

}  // namespace velmora
