#pragma once
// The running program's side of a new note set: its configuration line goes
// into Davuv.Ira (written at once), the engine registers its directory, and
// the module name table takes its name, so that the module pop-ups, the
// entry dialog and Select Notes list it without a restart.

#include "config/bible_ctl.h"
#include "config/settings_module_names.h"
#include "engine/store_modules.h"
#include "notes/note_sets.h"

namespace velmora {

class ProgramNoteSetRegistrar : public NoteSetRegistrar {
  public:
    ProgramNoteSetRegistrar(TBibleCtl& ctl, FileLayer& files, StoreModules& stores,
                            ModuleNameTable& names)
        : ctl_(ctl), files_(files), stores_(stores), names_(names) {}

    // False, with Davuv.Ira and the registrations as they were, when the
    // engine has no free note-set slot or the file cannot be written.
    bool AddNoteSet(const std::string& configLine, const std::string& directory) override;

    // The index of the last set added (within kind 4), -1 before.
    int added() const { return added_; }

  private:
    TBibleCtl& ctl_;
    FileLayer& files_;
    StoreModules& stores_;
    ModuleNameTable& names_;
    int added_ = -1;
};

}  // namespace velmora
