// Which behaviour serves which window kind (FormId): one line per kind.

#include <QPlainTextEdit>
#include <QScrollBar>
#include <memory>

#include "display/qt/editor_kind.h"
#include "display/qt/mwp_box.h"
#include "display/qt/passage_kind.h"
#include "display/qt/picture_kind.h"
#include "display/qt/record_kind.h"
#include "display/qt/search_results_kind.h"
#include "display/qt/text_window_kind.h"
#include "display/qt/verse_list_kind.h"

namespace velmora {
namespace {

// A kind whose own class is still to come: it keeps its item number, shows
// nothing and follows the facts of its traits.
class PendingKind : public TextWindowKind {
  public:
    using TextWindowKind::TextWindowKind;
    // Keeps the requested item in state_.noteNmbr and draws nothing.
    void Refresh(int item) override { state_.noteNmbr = static_cast<int16_t>(item); }
};


}  // namespace

// Holds references into the window's services, state and box, so a kind must not outlive the
// TMdiChild it was made for.
TextWindowKind::TextWindowKind(TMdiChild& window, const WindowKindTraits& traits)
    : window_(window),
      services_(window.services_),
      state_(window.state_),
      box_(window.box_),
      traits_(traits) {}

// Returns 0 when there is no mwp box or in debug mode. Otherwise it copies the box's caret into
// box_ before asking for the paragraph, so the answer is for the caret as it is now.
int TextWindowKind::CaretParagraph() {
    if (!window_.mwpBox() || state_.debug) return 0;
    box_.caret = window_.mwpBox()->CaretDisplay();
    return box_.CaretParagraph();
}

// Hides the display and its scroll bar, then shows the memo as an editable, focused widget in
// their place.
void TextWindowKind::ShowMemoForEditing() {
    window_.mwp_->hide();
    window_.scroll_->hide();
    window_.memo_->setReadOnly(false);
    window_.memo_->show();
    window_.memo_->setFocus();
}

// Returns false for a kind whose traits do not follow sync; SyncWindows then skips it and leaves
// its display timer running.
bool TextWindowKind::FollowVerse(int verse) {
    if (!traits_.followsSync) return false;
    window_.Refresh(verse);
    return true;
}

// This switch is the only place a formId is tied to a kind class; a new kind needs its case added
// here.
std::unique_ptr<TextWindowKind> MakeWindowKind(TMdiChild& window, int formId) {
    switch (formId) {
        case kPassageWindow:
            return std::make_unique<PassageKind>(window);
        case kPictureWindow:
            return std::make_unique<PictureKind>(window);
        case kRecordWindow:
            return std::make_unique<RecordKind>(window);
        case kVerseListWindow:
            return std::make_unique<VerseListKind>(window);
        case kSearchWindow:
            return std::make_unique<SearchResultsKind>(window);
        case kEditorWindow:
            return std::make_unique<EditorKind>(window);
        default:
            // An unlisted formId gets a PendingKind whose traits set only formId.
            return std::make_unique<PendingKind>(window, WindowKindTraits{.formId = formId});
    }
}

}  // namespace velmora
