#include "notes/note_marker.h"

#include "engine/standard_verses.h"

namespace velmora {
void NoteMarker::MarkLabel(int verse, std::string& label) {
    bool noted = false;
    for (int set : noteSets_) noted = noted || (set >= 0 && store_.HasNote(set, verse));
    if (!noted) return;
    label = "\\\\" + label + "\\\\";
}

int NoteMarker::StandardVerse(int verse) {
    // Versions of the standard versification number their verses as it does.
    if (store_.MaxVerse() != kStandardVerses) return 0;
    return verse >= 1 && verse <= kStandardVerses ? verse : 0;
}

}  // namespace velmora
