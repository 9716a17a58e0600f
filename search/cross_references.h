#pragma once
// Cross references: the verse-keyed record of a source verse in the
// cross-reference module (the store module of kind 4 whose directory holds
// "/tsk") read into a list of verses, and the captions of the window that
// shows them one at a time.

#include <string>
#include <vector>

#include "engine/engine_interface.h"
#include "notes/note_store.h"

namespace velmora {

// A request that names no module uses the cross-reference module.
constexpr int kCrossReferenceModule = 0xFF;

struct ReferenceRequest {
    int kind = kStoreNotes;
    int module = kCrossReferenceModule;
    int key = 0;            // the source verse
    std::vector<int> list;  // the verses referred to
};

// Reads every "#" line of the source verse's record (prose lines are
// skipped) and appends the verses they name. Without a record, for kind 4,
// the list holds the source verse alone.
void BuildReferenceList(NoteStore& store, ReferenceRequest& request);

struct CrossReferenceCaptionInput {
    int sourceVerse = 0;
    int shownVerse = 0;
    const std::vector<int>* list = nullptr;
    std::string versionName;
    std::string suffix;        // the window's own suffix
    int referenceForm = 3;     // name form of the references
    bool diagnostics = false;  // append the window's two counters
    int counterA = 0;
    int counterB = 0;
    int moduleKind = kStoreNotes;
};

// "source<-shown (version) (p/count)" or "shown CR (version) (p/count)", at
// most 64 characters; kinds other than 4 and 5 are converted for display.
std::string CrossReferenceCaption(NoteStore& store, const CrossReferenceCaptionInput& in);

struct CrossReferenceVerse {
    bool shown = false;  // text holds the verse's line
    std::string text;
    int message = 0;           // 949 for a failed fetch
    std::string errorContext;  // "Cross Reference Display" for an unexpected failure (999)
};

// The line of list entry `position` (from 0) for the window: an entry of
// 31103 or more is no verse and shows nothing.
CrossReferenceVerse FetchCrossReferenceVerse(EngineInterface& ops, const std::vector<int>& list,
                                             size_t position, int prefixMode);

// The window title: the source verse's reference, " (Cross References ",
// the module's short name and ")".
std::string CrossReferenceTitle(NoteStore& store, int module, int sourceVerse, int referenceForm);

}  // namespace velmora
