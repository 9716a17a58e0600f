#pragma once
// The search command's dialogs: TSearch, with TWordWheel when a word of the
// query is not in the dictionary. A search that found verses is left in the
// search workspace (its descriptors serve the result display) and handed
// back in its saved form.

#include <cstdint>
#include <vector>

#include "platform/qt/dialog_runner.h"
#include "platform/qt/program_dialog.h"
#include "search/search_dialog_model.h"

namespace velmora {

// What the dialogs work with: the engine, the messages, the settings (the
// current search text, the new-window choice, the versions of the pop-up),
// the entry history and the program's search engine.
struct SearchDialogServices {
    EngineInterface& ops;
    MessageService& messages;
    ProgramSettings& settings;
    EntryHistory& history;
    SearchEngine& search;
};

struct SearchDialogResult {
    bool ready = false;          // verses were found; the rest is valid only then
    int version = -1;            // the display slot searched
    bool phrase = false;         // phrase search (else word search)
    bool newWindow = false;      // the results want a new window
    std::vector<int16_t> saved;  // the saved search (search_engine.h)
};

// Runs the search dialog (starting as phrase or word search) through the
// dialog runner; the word wheel goes through the same runner.
SearchDialogResult RunSearchDialog(QWidget* parent, const DialogLook& look, DialogRunner& dialogs,
                                   const SearchDialogServices& services, SearchDialogHost& host,
                                   bool phrase);

}  // namespace velmora
