#pragma once
// What the verse-text operation asks of the notes engine: the marker on the
// reference label of a verse that has a note in the current note set, and the
// verse's place in the standard versification (for the verse marks). The
// notes engine implements it; without one no label is marked and verse
// numbers are taken as standard ones.

#include <string>

namespace velmora {

class VerseNoteMarker {
  public:
    virtual ~VerseNoteMarker() = default;
    // When verse (of the current version) has a note in the current note set,
    // encloses label in the note marker: "\\" label "\\".
    virtual void MarkLabel(int verse, std::string& label) = 0;
    // The verse's number in the standard versification (1..31102), or 0 when
    // it has none.
    virtual int StandardVerse(int verse) = 0;
};

}  // namespace velmora
