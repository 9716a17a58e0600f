/*
 * Turns a source verse's record in a note store into a list of referred verses, and builds the
 * texts of the cross-reference window. BuildReferenceList fills request.list.
 * CrossReferenceCaption then looks for the shown verse's position in that list, and
 * FetchCrossReferenceVerse reads one entry's text through the engine. ModuleOf maps the default
 * module number to the store's cross-reference module for kind kStoreNotes only; the list builder
 * and the title builder both use it.
 */
#include "search/cross_references.h"

#include <algorithm>

#include "engine/verse_reference.h"
#include "search/reference_list_reader.h"

namespace velmora {
namespace {

// Limit on the caption's length in bytes of the std::string, applied last.
constexpr size_t kCaptionCapacity = 64;

int ModuleOf(NoteStore& store, int kind, int module) {
    if (module == kCrossReferenceModule && kind == kStoreNotes) {
        return store.CrossReferenceModule();
    }
    return module;
}

}  // namespace

void BuildReferenceList(NoteStore& store, ReferenceRequest& request) {
    int module = ModuleOf(store, request.kind, request.module);
    std::vector<std::string> lines;
    // A negative module or an absent record ends here. For kStoreNotes the key is appended while
    // the list holds fewer than kStandardVerses entries, so the caller at least gets the source
    // verse.
    if (module < 0 || !store.ReadRecord(request.kind, module, request.key, lines)) {
        if (request.kind == kStoreNotes && request.list.size() < kStandardVerses) {
            request.list.push_back(request.key);
        }
        return;
    }
    for (const std::string& line : lines) {
        if (line.find('#') == std::string::npos) continue;
        ReadReferenceLine(store.ops(), line, request.list);
    }
}

std::string CrossReferenceCaption(NoteStore& store, const CrossReferenceCaptionInput& in) {
    EngineInterface& ops = store.ops();
    int count = in.list ? static_cast<int>(in.list->size()) : 0;
    // The position is 1-based. A missing list, or a shown verse that is not in it, reads as
    // position 1: a null list gives "(1/0)".
    int p = 1;
    if (in.list) {
        auto it = std::find(in.list->begin(), in.list->end(), in.shownVerse);
        if (it != in.list->end()) p = static_cast<int>(it - in.list->begin()) + 1;
    }
    std::string shown = ops.ReferenceOfVerse(in.shownVerse, in.referenceForm);
    std::string source = ops.ReferenceOfVerse(in.sourceVerse, in.referenceForm);
    std::string caption = source.empty() ? shown + " CR (" + in.versionName
                                         : source + "<-" + shown + " (" + in.versionName;
    caption += ") (" + std::to_string(p) + "/" + std::to_string(count) + ")" + in.suffix;
    if (in.diagnostics) {
        caption += " [" + std::to_string(in.counterA) + "," + std::to_string(in.counterB) + "]";
    }
    // Display conversion comes before the cut, so the 64-byte limit applies to the converted text.
    if (in.moduleKind != kStoreNotes && in.moduleKind != 5) store.ToDisplay(caption);
    if (caption.size() > kCaptionCapacity) caption.resize(kCaptionCapacity);
    return caption;
}

CrossReferenceVerse FetchCrossReferenceVerse(EngineInterface& ops, const std::vector<int>& list,
                                             size_t position, int prefixMode) {
    CrossReferenceVerse out;
    if (position >= list.size()) return out;
    int verse = list[position];
    // Entries outside 1..kStandardVerses return an unshown result with no message and no error
    // context.
    if (verse < 1 || verse > kStandardVerses) return out;
    int status = ops.GetVerseText(verse, out.text, prefixMode);
    if (status == kVerseTextOk) {
        out.shown = true;
    } else if (status == kVerseTextFailed) {
        out.errorContext = "Cross Reference Display";
    } else {
        out.message = 949;
    }
    if (!out.shown) out.text.clear();
    return out;
}

std::string CrossReferenceTitle(NoteStore& store, int module, int sourceVerse, int referenceForm) {
    module = ModuleOf(store, kStoreNotes, module);
    const StoreSlot* slot = store.Module(kStoreNotes, module);
    std::string name = slot ? slot->shortName.substr(0, 8) : std::string();
    return store.ops().ReferenceOfVerse(sourceVerse, referenceForm) + " (Cross References " + name +
           ")";
}

}  // namespace velmora
