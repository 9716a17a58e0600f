#include "notes/note_marker.h"

namespace velmora {
namespace {

constexpr int kStandardVerseCount = 31102;

}  // namespace

void NoteMarker::MarkLabel(int verse, std::string& label) {
    if (noteSet_ < 0 || !store_.HasNote(noteSet_, verse)) return;
    label = "\\\\" + label + "\\\\";
}

int NoteMarker::StandardVerse(int verse) {
    // Versions of the standard versification number their verses as it does.
    if (store_.MaxVerse() != kStandardVerseCount) return 0;
    return verse >= 1 && verse <= kStandardVerseCount ? verse : 0;
}

}  // namespace velmora
