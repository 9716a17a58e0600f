#pragma once
// The program-wide objects of the desktop program, owned by the program's
// entry (or a test) and handed to the main window by reference. The engine
// itself stays inside ProgramObjects: windows, dialogs and commands reach it
// through ops (EngineInterface) and the subsystem objects it hands out.
// The search engine with its workspace and the record store that cross
// references are read from are made once, with the engine, and live as long.

#include <memory>

#include "config/bible_ctl.h"
#include "config/engine_start.h"
#include "config/entry_history.h"
#include "config/message_file.h"
#include "config/settings_program.h"
#include "config/startup_state.h"
#include "display/ht_rep.h"
#include "engine/engine_interface.h"
#include "notes/note_marker.h"
#include "notes/note_store.h"
#include "platform/clipboard.h"
#include "platform/font_metrics.h"
#include "platform/platform.h"
#include "search/search_engine.h"
#include "search/search_workspace.h"

namespace velmora {

struct ProgramServices {
    Platform& platform;
    EngineInterface& ops;
    HTRep& codes;
    FontMetrics& fonts;
    MessageFile& messages;
    ProgramSettings& settings;
    StartupState& state;
    TBibleCtl& ctl;
    ModuleCatalog& catalog;
    EntryHistory& history;
    SearchEngine& search;
    NoteStore& notes;
    Clipboard& clipboard;
    // Marks the verses that carry a note of the current note sets.
    NoteMarker& marker;
};

// Owns one of each, for the program's entry and for tests.
struct ProgramObjects {
    ProgramObjects(Platform& p, FontMetrics& f, Clipboard& c)
        : platform(p),
          fonts(f),
          clipboard(c),
          engine(p),
          ops(engine),
          codes(p, ops),
          messages(p),
          workspace(std::make_unique<SearchWorkspace>()),
          search(ops.Index(), *workspace),
          notes(ops),
          marker(notes) {
        ops.SetCodeTranslation(codes);
        ops.SetNoteMarker(&marker);
        // A note's key line names the verse it was written on, in the
        // writing version's abbreviation ("Re 1.1").
        constexpr int kKeyLineNameForm = 1;
        notes.SetReferenceFormatter(
            [this](int verse) { return ops.ReferenceOfVerse(verse, kKeyLineNameForm); });
    }
    ProgramObjects(const ProgramObjects&) = delete;
    ProgramObjects& operator=(const ProgramObjects&) = delete;

    ProgramServices Services() {
        return ProgramServices{platform, ops,     codes,   fonts,  messages, settings, state,
                               ctl,      catalog, history, search, notes,    clipboard,
                               marker};
    }

    Platform& platform;
    FontMetrics& fonts;
    Clipboard& clipboard;
    Engine engine;
    EngineInterface ops;
    HTRep codes;
    MessageFile messages;
    ProgramSettings settings;
    StartupState state;
    TBibleCtl ctl;
    ModuleCatalog catalog;
    EntryHistory history;
    // The one search workspace, allocated at start (about 100 KB).
    std::unique_ptr<SearchWorkspace> workspace;
    SearchEngine search;
    NoteStore notes;
    // Marks the verses that carry a note of the current note set.
    NoteMarker marker;
};

}  // namespace velmora
