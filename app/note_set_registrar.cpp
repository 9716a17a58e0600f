/*
 * Adds a note set to the running program in a fixed order. It first looks the directory up among
 * the engine's note-set slots, or checks that one is free. Then it appends the configuration line
 * to the control file and writes it, and removes the line again if the write fails. Last, it
 * registers the directory and rebuilds the name table from the base name of every registered
 * directory.
 */
#include "app/note_set_registrar.h"

#include "platform/path_util.h"

namespace velmora {

bool ProgramNoteSetRegistrar::AddNoteSet(const std::string& configLine,
                                         const std::string& directory) {
    const std::string dir = WithoutTrailingSlash(directory);
    int index = -1;
    for (int i = 0; i < stores_.Count(kStoreNotes); ++i) {
        // Directories are compared without a trailing slash. The last match wins, so a directory
        // that is already registered keeps its slot and needs no free one.
        if (stores_.Get(kStoreNotes, i)->directory == dir) index = i;
    }
    const int capacity = StoreModules::SlotLimit(kStoreNotes) - StoreModules::FirstSlot(kStoreNotes);
    if (index < 0 && stores_.Count(kStoreNotes) >= capacity) return false;

    ModuleLine wanted;
    const bool parsed = TBibleCtl::ParseModuleLine(configLine, wanted);
    bool listed = false;
    for (const ModuleLine& m : ctl_.ModuleLines()) {
        // A line that fails to parse never counts as listed, so it is always appended and written.
        listed = listed || (parsed && WithoutTrailingSlash(m.value) == WithoutTrailingSlash(wanted.value));
    }
    if (!listed) {
        ctl_.lines().push_back(configLine);
        if (!ctl_.Write(files_)) {
            ctl_.lines().pop_back();
            return false;
        }
    }
    if (index < 0) index = stores_.Register(kStoreNotes, dir);
    if (index < 0) return false;
    std::vector<std::string> names;
    for (int i = 0; i < stores_.Count(kStoreNotes); ++i) {
        names.push_back(std::string(BaseName(stores_.Get(kStoreNotes, i)->directory)));
    }
    names_.SetNames(kNoteSet, names);
    added_ = index;
    return true;
}

}  // namespace velmora
