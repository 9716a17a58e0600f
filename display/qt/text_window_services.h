#pragma once
// What a text window works with: the program-wide objects the main window
// owns, handed to every window by reference. The engine is reached through
// ops (EngineInterface) alone; search results and cross references through
// the program's search engine and record store.

#include "config/settings_program.h"
#include "display/ht_rep.h"
#include "engine/engine_interface.h"
#include "engine/message_service.h"
#include "notes/note_store.h"
#include "platform/clipboard.h"
#include "platform/font_metrics.h"
#include "platform/platform.h"
#include "search/search_engine.h"

namespace velmora {

struct TextWindowServices {
    Platform& platform;
    EngineInterface& ops;
    HTRep& codes;
    FontMetrics& fonts;
    MessageService& messages;
    ProgramSettings& settings;
    SearchEngine& search;
    NoteStore& notes;
    // The clipboard of the copy commands (null: they do nothing).
    Clipboard* clipboard = nullptr;
};

}  // namespace velmora
