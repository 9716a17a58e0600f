// A list window from an entry to the screen: ShowFrom settles the page's
// entries (search results check them), asks the engine for each verse's line
// with its reference, puts the lines under the header line into the text box
// and hands the box to MWPBox; the scroll bar counts the list's entries.

#include "display/qt/list_kind.h"

#include <algorithm>

#include "config/settings_module_names.h"
#include "display/font_characters.h"
#include "display/qt/text_window_host.h"
#include "engine/verse_reference.h"

namespace velmora {
namespace {

// The rich-text paragraph of the header line: bold, with the characters the
// rich text treats as its own escaped.
std::string HeaderParagraph(const std::string& text) {
    std::string out = "\\b ";
    for (char c : text) {
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        out += c;
    }
    return out + "\\b0 \\par ";
}

// The paragraph that stands for an entry that is no verse.
constexpr const char* kEmptyParagraph = "\\par ";
// Paragraph of the first entry shown (the header line is paragraph 1).
constexpr int kFirstEntryParagraph = 2;

}  // namespace

ListKind::ListKind(TMdiChild& window, const WindowKindTraits& traits)
    : TextWindowKind(window, traits) {}

const ListKind* ListOf(const TMdiChild* window) {
    return window ? dynamic_cast<const ListKind*>(&window->behaviour()) : nullptr;
}

int ListKind::VerseAt(int entry) const {
    if (entry < 1 || entry > count()) return 0;
    return state_.verseList[static_cast<size_t>(entry)];
}

int ListKind::CurrentVerse() const {
    return VerseAt(top_);
}

void ListKind::Refresh(int verse) {
    const int entry = EntryOfVerse(state_.verseList, verse);
    ShowFrom(entry > 0 ? entry : top_);
}

bool ListKind::FollowVerse(int verse) {
    const int entry = EntryOfVerse(state_.verseList, verse);
    if (entry > 0 && entry != top_) ShowFrom(entry);
    return true;
}

std::string ListKind::VersionName() {
    const ModuleNameTable& names = services_.settings.modules;
    if (names.Count(kBibleVersion) == 0) return services_.ops.Header().ShortName();
    return ModuleIdToName(names, kBibleVersion, state_.versionId);
}

int ListKind::ReferenceForm() const {
    return services_.settings.window.BookNameMode == 1 ? kNameAbbrev : kNameFull;
}

int ListKind::VerseLine(int verse, std::string& line) {
    return services_.ops.GetVerseText(verse, line, kLabelAbbrev);
}

void ListKind::ShowFrom(int top) {
    if (UseVersion() != kUseOk) return;
    top = ClampTop(count(), top);
    Settle(std::min(count(), top + kListPageEntries - 1));
    if (UseVersion() != kUseOk) return;
    page_ = ListPageAt(count(), top);
    top_ = page_.first;

    services_.codes.SetOutputMode(kOutputWindow);
    box_.SetDebug(state_.debug);
    box_.ClearBox(Header(), true);
    box_.ParaInsert(1, HeaderParagraph(HeaderText()));
    const bool throughMap0 = ShowsThroughMap0(services_.ops.Header().charset());
    int at = kFirstEntryParagraph;
    std::string line;
    for (int entry = page_.first; entry <= page_.last; ++entry) {
        const int status = VerseLine(VerseAt(entry), line);
        if (status == kVerseTextFailed) {
            services_.platform.messages.Show(MessageKind::Error, "Text Display",
                                             "The verse text could not be read (999).");
            page_.last = entry - 1;
            break;
        }
        if (status != kVerseTextOk) line = kEmptyParagraph;  // no verse: nothing shown
        if (throughMap0) line = ToFontCharacters(line, services_.ops.CharacterTables().map0);
        if (!box_.ParaInsert(at, line)) {
            page_.last = entry - 1;
            break;
        }
        ++at;
    }
    state_.noteNmbr = static_cast<int16_t>(CurrentVerse());
    ShowDocument();
    ScrollToParagraph(1);
    SetScrollBarRange(std::max(count(), 1));
    SetScrollPosition(top_);
    SetCaptionText(Caption(top_));
}

int ListKind::CaretVerse() {
    const int entry = page_.first + CaretParagraph() - kFirstEntryParagraph;
    if (entry >= page_.first && entry <= page_.last) return VerseAt(entry);
    return CurrentVerse();
}

bool ListKind::Activate() {
    const int verse = CaretVerse();
    if (verse > 0) host().OpenPassageWindow(state_.versionId, verse, window_.displayFlags());
    return true;
}

void ListKind::MoveTo(int entry) {
    entry = ClampTop(count(), entry);
    if (entry == top_ || count() == 0) return;
    host().SyncWindows(&window_, VerseAt(entry));
    ShowFrom(entry);
    host().RefreshStatus();
}

void ListKind::MoveBy(int delta) {
    MoveTo(top_ + delta);
}

bool ListKind::Key(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::ShiftModifier) return false;
    if (busy()) return true;  // dropped while the window fills itself
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (modifiers & Qt::AltModifier) return false;
    switch (key) {
        case Qt::Key_Home:
            if (!ctrl) return false;
            MoveTo(1);
            return true;
        case Qt::Key_End:
            if (!ctrl) return false;
            Settle(count());  // the last page is the last one after checking
            MoveTo(count() - kListPageEntries + 1);
            return true;
        case Qt::Key_PageUp:
            MoveBy(-kListPageEntries);
            return true;
        case Qt::Key_PageDown:
            MoveBy(kListPageEntries);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Activate();
            return true;
        default:
            break;
    }
    if (ctrl) return false;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            MoveBy(-1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            MoveBy(1);
            return true;
        default:
            return false;
    }
}

void ListKind::ScrollMoved(int value) {
    MoveTo(value);
}

void ListKind::SliderMoved(int value) {
    // While the thumb is dragged only the caption follows.
    SetCaptionText(Caption(ClampTop(count(), value)));
}

void ListKind::Wheel(int steps) {
    MoveBy(steps * 3);
}

}  // namespace velmora
