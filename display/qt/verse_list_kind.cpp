/*
 * Supplies the header and caption text of a verse-list window, on top of the paging that ListKind
 * does. Both texts depend on state_.xrefVerseNo: when it is positive, the window lists that
 * verse's cross references and the text comes from the cross-reference module through the note
 * store. Otherwise the window is a plain verse list named by its version.
 */
#include "display/qt/verse_list_kind.h"

#include <vector>

#include "search/cross_references.h"

namespace velmora {
namespace {

constexpr WindowKindTraits kVerseListTraits{
    .formId = kVerseListWindow, .followsSync = true, .homeKeyHelp = true, .rotatesVersions = true};

std::string Verses(int n) {
    return std::to_string(n) + (n == 1 ? " verse" : " verses");
}

}  // namespace

VerseListKind::VerseListKind(TMdiChild& window) : ListKind(window, kVerseListTraits) {}

std::string VerseListKind::HeaderText() {
    if (state_.xrefVerseNo > 0) {
        return CrossReferenceTitle(services_.notes, kCrossReferenceModule, state_.xrefVerseNo,
                                   ReferenceForm()) +
               ": " + Verses(count());
    }
    return "Verse List (" + VersionName() + "): " + Verses(count());
}

std::string VerseListKind::Caption(int entry) {
    if (UseVersion() != kUseOk) return {};
    if (state_.xrefVerseNo <= 0) return VerseListCaption(VersionName(), entry, count());
    // Skips the count in entry 0, so {3,a,b,c} becomes {a,b,c}.
    const std::vector<int> list(state_.verseList.begin() + 1,
                                state_.verseList.begin() + 1 + count());
    CrossReferenceCaptionInput in;
    in.sourceVerse = state_.xrefVerseNo;
    in.shownVerse = VerseAt(entry);
    in.list = &list;
    in.versionName = VersionName();
    in.referenceForm = ReferenceForm();
    in.diagnostics = state_.debug;
    in.counterA = entry;
    in.counterB = count();
    return CrossReferenceCaption(services_.notes, in);
}

}  // namespace velmora
