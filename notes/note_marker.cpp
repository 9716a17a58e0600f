/*
 * Marks a verse's label when any listed non-negative note set has a note there; StandardVerse
 * converts through the version header.
 */
#include "notes/note_marker.h"

#include "engine/verse_alignment.h"

namespace velmora {
void NoteMarker::MarkLabel(int verse, std::string& label) {
    bool noted = false;
    for (int set : noteSets_) noted = noted || (set >= 0 && store_.HasNote(set, verse));
    if (!noted) return;
    label = "\\\\" + label + "\\\\";
}

int NoteMarker::StandardVerse(int verse) {
    return ToStandardVerse(store_.ops().Header(), verse);
}

}  // namespace velmora
