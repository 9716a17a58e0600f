// The commands of a text window that open other windows on its verse: the
// cross references of the verse under the caret (a verse-list window) and
// the verse in its context (a passage window).

#include "display/qt/text_window.h"
#include "display/qt/text_window_kind.h"
#include "display/verse_list_page.h"
#include "search/cross_references.h"

namespace velmora {

void TMdiChild::ShowCrossReferences() {
    const int verse = kind_->CaretVerse();
    if (verse <= 0 || UseVersion() != kUseOk) return;
    ReferenceRequest request;
    request.key = verse;
    BuildReferenceList(services_.notes, request);
    const VerseNumbers list = ToListForm(request.list);
    const int first = list.size() > 1 ? list[1] : verse;
    host_.OpenListWindow(list, state_.versionId, first, displayFlags(), verse);
}

void TMdiChild::ShowContext() {
    const int verse = kind_->CaretVerse();
    if (verse > 0) host_.OpenPassageWindow(state_.versionId, verse, displayFlags());
}

int TMdiChild::CaretVerse() {
    return kind_->CaretVerse();
}

bool TMdiChild::ConfirmClose(bool withCancel) {
    return kind_->ConfirmClose(withCancel);
}

void TMdiChild::AddCaretVerseToList() {
    const int verse = kind_->CaretVerse();
    if (verse > 0) host_.AddToVerseList(verse);
}

}  // namespace velmora
