// Which behaviour serves which window kind (FormId): one line per kind.

#include <memory>

#include "display/qt/passage_kind.h"
#include "display/qt/text_window_kind.h"

namespace velmora {
namespace {

// A kind whose own class is still to come: it keeps its item number, shows
// nothing and follows the facts of its traits.
class PendingKind : public TextWindowKind {
  public:
    using TextWindowKind::TextWindowKind;
    void Refresh(int item) override { state_.noteNmbr = static_cast<int16_t>(item); }
};

constexpr WindowKindTraits kPictureTraits{.formId = kPictureWindow};
constexpr WindowKindTraits kRecordTraits{.formId = kRecordWindow,
                                         .itemIsVerse = true,
                                         .followsSync = true,
                                         .homeKeyHelp = true,
                                         .popupSeparator = false};
constexpr WindowKindTraits kVerseListTraits{
    .formId = kVerseListWindow, .followsSync = true, .homeKeyHelp = true, .rotatesVersions = true};
constexpr WindowKindTraits kSearchTraits{
    .formId = kSearchWindow, .followsSync = true, .homeKeyHelp = true, .rotatesVersions = true};
constexpr WindowKindTraits kEditorTraits{.formId = kEditorWindow, .closesOnEscape = false};

}  // namespace

TextWindowKind::TextWindowKind(TMdiChild& window, const WindowKindTraits& traits)
    : window_(window),
      services_(window.services_),
      state_(window.state_),
      box_(window.box_),
      traits_(traits) {}

bool TextWindowKind::FollowVerse(int verse) {
    if (!traits_.followsSync) return false;
    window_.Refresh(verse);
    return true;
}

std::unique_ptr<TextWindowKind> MakeWindowKind(TMdiChild& window, int formId) {
    switch (formId) {
        case kPassageWindow:
            return std::make_unique<PassageKind>(window);
        case kPictureWindow:
            return std::make_unique<PendingKind>(window, kPictureTraits);
        case kRecordWindow:
            return std::make_unique<PendingKind>(window, kRecordTraits);
        case kVerseListWindow:
            return std::make_unique<PendingKind>(window, kVerseListTraits);
        case kSearchWindow:
            return std::make_unique<PendingKind>(window, kSearchTraits);
        case kEditorWindow:
            return std::make_unique<PendingKind>(window, kEditorTraits);
        default:
            return std::make_unique<PendingKind>(window, WindowKindTraits{.formId = formId});
    }
}

}  // namespace velmora
