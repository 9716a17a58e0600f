/*
 * Builds the four module lists for the selection dialog from the registered stores, keeps the
 * marked note sets as an ascending list of indexes, and turns the choices back into a
 * CurrentModules. The constructor fills the note list with no current entry, marks each current
 * note set, then selects the lowest marked one. Result never gives a negative topic, Greek or
 * Hebrew index.
 */
#include "notes/select_notes.h"

#include <algorithm>

namespace velmora {
namespace {

// Names are cut to 8 characters. A current index outside the list falls back to 0 when the list
// has names and stays -1 when it is empty; for example, current 7 with 3 names selects 0.
ModuleList ListOf(const StoreModules& stores, int kind, int current) {
    ModuleList list;
    for (int i = 0; i < stores.Count(kind); ++i) {
        list.names.push_back(stores.Get(kind, i)->shortName.substr(0, 8));
    }
    list.selected = current >= 0 && current < static_cast<int>(list.names.size()) ? current : -1;
    if (list.selected < 0 && !list.names.empty()) list.selected = 0;
    return list;
}

}  // namespace

SelectNotesModel::SelectNotesModel(const StoreModules& stores, const CurrentModules& current)
    : notes_(ListOf(stores, kStoreNotes, -1)),
      topics_(ListOf(stores, kStoreTopics, current.topics)),
      greek_(ListOf(stores, kStoreGreek, current.greek)),
      hebrew_(ListOf(stores, kStoreHebrew, current.hebrew)) {
    for (int n : current.noteSets) MarkNoteSet(n, true);
    // Because marked_ is kept ascending, front() is the lowest marked index.
    notes_.selected = marked_.empty() ? notes_.selected : marked_.front();
}

void SelectNotesModel::Select(ModuleList& list, int i) {
    if (i >= 0 && i < static_cast<int>(list.names.size())) list.selected = i;
}

// Unmarking a set that is not marked still returns true. Marking one already marked returns true
// and does not count toward the limit. An index outside the list returns false.
bool SelectNotesModel::MarkNoteSet(int i, bool on) {
    if (i < 0 || i >= static_cast<int>(notes_.names.size())) return false;
    auto it = std::find(marked_.begin(), marked_.end(), i);
    if (!on) {
        if (it != marked_.end()) marked_.erase(it);
        return true;
    }
    if (it != marked_.end()) return true;
    if (marked_.size() >= kMaxMarkedNoteSets) return false;
    // Inserting at lower_bound keeps marked_ ascending and free of duplicates.
    marked_.insert(std::lower_bound(marked_.begin(), marked_.end(), i), i);
    return true;
}

CurrentModules SelectNotesModel::Result() const {
    CurrentModules r;
    // max with 0 turns the -1 of an empty list into 0.
    r.topics = std::max(topics_.selected, 0);
    r.greek = std::max(greek_.selected, 0);
    r.hebrew = std::max(hebrew_.selected, 0);
    r.noteSets = marked_;
    return r;
}

}  // namespace velmora
