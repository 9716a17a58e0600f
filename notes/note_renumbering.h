#pragma once
// Notes written through a version that numbered its verses otherwise than the
// standard (a World English Bible with a 3 John 1:15 of its own, before
// versions were aligned) were filed under the wrong verse. Each note's key
// line names the reference it was written on; a note whose reference and
// record disagree is moved to the record of its reference. A note already on
// that verse keeps its text and gets the moved one after it. The record files
// that change are copied into a backup folder first.
//
// Notes whose key line names no reference are left where they are: nothing
// tells which version they were written through.

#include <string>
#include <vector>

#include "notes/note_store.h"

namespace velmora {

struct NoteRenumbering {
    bool ok = true;
    std::string error;               // what failed (the notes not yet moved stay where they were)
    std::vector<std::string> moved;  // "Re 1.1: from the record of Re 1:2"
    std::string backup;              // the folder holding the copies, empty when nothing moved
};

// The standard verse (1..31102) of a key line's reference in the standard
// abbreviations the library's versions use ("Re 1.1", "1Jo 3.16"), 0 when it
// names none.
int StandardVerseOfKeyReference(std::string_view reference);

// Moves the misfiled notes of note set `index`. The store's current version
// must number its verses as the standard does. backupRoot is the folder the
// backup folder is made in.
NoteRenumbering RenumberNotes(NoteStore& store, int index, const std::string& backupRoot);

}  // namespace velmora
