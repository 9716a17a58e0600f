// A passage window: from a verse to the text on the screen. The steps, from
// a synchronised move of another window on:
//   WindowRegistry::SyncWindows -> TMdiChild::FollowVerse -> FollowVerse here
//   -> TMdiChild::MoveToVerse -> MoveToVerse here: the verse is loaded, or
//   ShowPassageAt works out its block -> LoadBlock asks the engine for each
//   verse (EngineInterface::GetVerseText) and puts it into the text box ->
//   TMdiChild::ShowDocument hands the box to MWPBox -> ScrollToVerse.

#include "display/qt/passage_kind.h"

#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "config/settings_module_names.h"
#include "display/font_characters.h"
#include "display/qt/mwp_box.h"
#include "display/qt/text_window_host.h"
#include "display/record_follow.h"
#include "notes/store_keys.h"
#include "platform/qt/qt_text.h"
#include "search/reference_list_reader.h"

namespace velmora {

namespace {

// Every passage window shares these traits, and the constructor hands them to TextWindowKind.
constexpr WindowKindTraits kPassageTraits{.formId = kPassageWindow,
                                          .itemIsVerse = true,
                                          .followsSync = true,
                                          .homeKeyHelp = true,
                                          .rotatesVersions = true};

}  // namespace

PassageKind::PassageKind(TMdiChild& window) : TextWindowKind(window, kPassageTraits) {}

// Null for a null window and for a window whose behaviour is not a PassageKind, since the
// dynamic_cast then yields null.
const PassageKind* PassageOf(const TMdiChild* window) {
    return window ? dynamic_cast<const PassageKind*>(&window->behaviour()) : nullptr;
}

// Moves only when the verse differs from the current one, and goes through TMdiChild::MoveToVerse
// rather than straight to MoveToVerse here; it always reports the verse as followed.
bool PassageKind::FollowVerse(int verse) {
    if (CurrentVerse() != verse) window_.MoveToVerse(verse);
    return true;
}

// A verse already in one of the two loaded blocks needs only a scroll; any other verse loads a
// block first.
void PassageKind::MoveToVerse(int verse) {
    if (VerseLoaded(verse)) {
        ScrollToVerse(verse);
    } else {
        ShowPassageAt(verse);
    }
}

// Slot 0 holds the earlier block, and LoadBlock moves a lone block into slot 0, so slot 0 is empty
// only when nothing is loaded (result 0).
int PassageKind::FirstLoaded() const {
    return slots_[0].empty() ? 0 : slots_[0].first;
}

// Sums the sizes of both blocks; for example, 1-31 and 32-56 give 56. The paragraph arithmetic
// elsewhere treats the two blocks as one run of verses, which the adjacent cases of ShowPassageAt
// build.
int PassageKind::LoadedCount() const {
    int n = 0;
    for (const PassageBlock& b : slots_) {
        if (!b.empty()) n += b.last - b.first + 1;
    }
    return n;
}

// For example, with verse 20 loaded first, a caret in paragraph 3 gives verse 22; a paragraph
// before 1 or past the loaded verses falls back to CurrentVerse.
int PassageKind::CaretVerse() {
    // Paragraph 1 holds the first loaded verse.
    const int paragraph = CaretParagraph();
    const int verse = FirstLoaded() + paragraph - 1;
    return paragraph >= 1 && VerseLoaded(verse) ? verse : CurrentVerse();
}

// Reads the word under the caret from its paragraph's text; without a Strong's number in it the
// key is not handled (false). Only Greek or Hebrew results open a note window.
bool PassageKind::Activate() {
    const QTextCursor caret = window_.mwpBox()->textCursor();
    const std::string word =
        WordAt(FromQt(caret.block().text()), static_cast<size_t>(caret.positionInBlock()));
    const std::string number = StrongsNumberIn(word);
    if (number.empty()) return false;
    // As in a lexicon: a leading "0" (or a number past the Greek ones) is Hebrew.
    std::vector<int> none;
    const EntryReference r =
        ReadEntryReference(services_.ops, number, kStoreGreek, CurrentVerse(), none);
    if (!r.ok || (r.kind != kStoreGreek && r.kind != kStoreHebrew)) return false;
    host().OpenNoteWindow(r.kind, 0, r.key);
    return true;
}

// True when the verse lies in either non-empty block.
bool PassageKind::VerseLoaded(int verse) const {
    for (const PassageBlock& b : slots_) {
        if (!b.empty() && verse >= b.first && verse <= b.last) return true;
    }
    return false;
}

void PassageKind::ShowPassageAt(int verse) {
    if (UseVersion() != kUseOk) return;
    const VersionHeader& h = services_.ops.Header();
    std::string name = ModuleIdToName(services_.settings.modules, kBibleVersion, state_.versionId);
    if (services_.settings.modules.Count(kBibleVersion) == 0) name = h.ShortName();
    // The block mode is chosen afresh only when nothing is loaded, so that adjacent blocks keep
    // the same cut.
    if (slots_[0].empty() && slots_[1].empty()) blockMode_ = BlockModeOf(h, name);
    const PassageBlock block = BlockOf(h, verse, blockMode_);
    if (block.empty()) return;
    const int s = block.first, e = block.last;

    // The new block ends just before slot 0. Slot 1's paragraphs start after slot 0's count, so
    // deleting at keep+1 n times removes them. For example, with 11-20 and 21-30 loaded, paragraph
    // 11 is deleted ten times.
    if (!slots_[0].empty() && slots_[0].first == e + 1) {
        // The new block comes just before the first: the second goes.
        if (!slots_[1].empty()) {
            const int keep = slots_[0].last - slots_[0].first + 1;
            for (int n = slots_[1].last - slots_[1].first + 1; n > 0; --n)
                box_.ParaDelete(keep + 1);
        }
        // The old first block becomes the second, and the new block is inserted from paragraph 1
        // above it.
        slots_[1] = slots_[0];
        slots_[0] = {};
        LoadBlock(0, block, 1);
    } else if (!slots_[1].empty() && slots_[1].last == s - 1) {
        // The new block follows the second: the first goes from the top.
        for (int n = slots_[0].last - slots_[0].first + 1; n > 0; --n) box_.ParaDelete(1);
        slots_[0] = slots_[1];
        slots_[1] = {};
        // The new block follows the former second block, now in slot 0, at the box's end position.
        LoadBlock(1, block, box_.paragraphCount());
    } else if (!slots_[0].empty() && slots_[0].last == s - 1 && slots_[1].empty()) {
        LoadBlock(1, block, box_.paragraphCount());
    } else {
        blockMode_ = BlockModeOf(h, name);
        const PassageBlock fresh = BlockOf(h, verse, blockMode_);
        slots_ = {};
        box_.SetDebug(state_.debug);
        box_.ClearBox(Header(), true);
        LoadBlock(0, fresh, 1);
    }
    // LoadBlock may stop early. With nothing loaded the empty document is still shown with a
    // caption. Otherwise the verse is pulled into the loaded range; for example, with 1-10 loaded,
    // 15 becomes 10.
    if (!VerseLoaded(verse)) {
        // Loading stopped before the verse: show what there is.
        if (slots_[0].empty()) {
            ShowDocument();
            SetCaption();
            return;
        }
        verse = std::clamp(verse, FirstLoaded(), FirstLoaded() + LoadedCount() - 1);
    }
    ShowDocument();
    ScrollToVerse(verse);
}

// Inserts verse lines in order from insertAt. It stops on a read failure (error shown), on a
// missing verse (message 948 only when it is the block's first verse) or when the box refuses a
// paragraph. The slot then records only the verses actually inserted, or nothing.
void PassageKind::LoadBlock(int slot, PassageBlock block, int insertAt) {
    if (UseVersion() != kUseOk) return;
    services_.codes.SetOutputMode(kOutputWindow);
    services_.notes.ForgetNoteMaps();  // notes written since show their marks
    const bool throughMap0 = ShowsThroughMap0(services_.ops.Header().charset());
    int last = -1;
    std::string line;
    for (int verse = block.first; verse <= block.last; ++verse) {
        // The engine's step: the verse's text as a line of the display codes.
        int status = services_.ops.GetVerseText(verse, line, kLabelVerseNumber);
        if (status == kVerseTextFailed) {
            services_.platform.messages.Show(MessageKind::Error, "Text Display",
                                             "The verse text could not be read (999).");
            break;
        }
        if (status != kVerseTextOk) {
            if (verse == block.first) services_.messages.ShowNumberedMessage(948, "");
            break;
        }
        // Verse lines go through map0 only for charsets that ShowsThroughMap0 selects.
        if (throughMap0) line = ToFontCharacters(line, services_.ops.CharacterTables().map0);
        if (!box_.ParaInsert(insertAt, line)) break;
        ++insertAt;
        last = verse;
    }
    slots_[slot] = last < 0 ? PassageBlock{} : PassageBlock{block.first, last};
    // Keeps slot 0 filled whenever any block is loaded, which FirstLoaded relies on.
    if (slots_[0].empty() && !slots_[1].empty()) {
        slots_[0] = slots_[1];
        slots_[1] = {};
    }
    SetVerseScrollRange();
}

void PassageKind::SetVerseScrollRange() {
    // ScrollMoved maps value v to verse FirstLoaded()+v-1, so 0 names the verse before the loaded
    // ones and LoadedCount()+1 the one after. For example, with 20-39 loaded and noteNmbr 25, the
    // position is 6.
    SetScrollBarRange(LoadedCount() + 1);
    int position = std::clamp<int>(state_.noteNmbr - FirstLoaded() + 1, 0, LoadedCount() + 1);
    SetScrollPosition(VerseLoaded(state_.noteNmbr) ? position : 1);
}

// noteNmbr is set before SetCaption because the caption is built from it. Verses that are not
// loaded are ignored.
void PassageKind::ScrollToVerse(int verse) {
    if (!VerseLoaded(verse)) return;
    ScrollToParagraph(verse - FirstLoaded() + 1);
    state_.noteNmbr = static_cast<int16_t>(verse);
    SetCaption();
    SetScrollPosition(verse - FirstLoaded() + 1);
}

void PassageKind::SetCaption() {
    if (UseVersion() != kUseOk) return;
    // Reference form 1 or 3 follows the book-name preference. The version's short name stands in
    // when no version names are configured.
    const int form = services_.settings.window.BookNameMode == 1 ? 1 : 3;
    std::string ref = services_.ops.ReferenceOfVerse(state_.noteNmbr, form);
    std::string name = ModuleIdToName(services_.settings.modules, kBibleVersion, state_.versionId);
    if (services_.settings.modules.Count(kBibleVersion) == 0) {
        name = services_.ops.Header().ShortName();
    }
    std::string caption =
        PassageCaption(ref, name, state_.strongs, state_.footNotes, state_.variants);
    // The debug caption adds the scroll value, the loaded count and each slot's size.
    if (state_.debug) {
        caption +=
            " [" + std::to_string(scrollBar().value()) + "/" + std::to_string(LoadedCount()) + " " +
            std::to_string(slots_[0].empty() ? 0 : slots_[0].last - slots_[0].first + 1) + " " +
            std::to_string(slots_[1].empty() ? 0 : slots_[1].last - slots_[1].first + 1) + "]";
    }
    SetCaptionText(caption);
}

bool PassageKind::Key(int key, Qt::KeyboardModifiers modifiers) {
    // Shifted keys are left to MwpBox, which handles the selection keys.
    if (modifiers & Qt::ShiftModifier) return false;
    if (busy()) return true;  // dropped while the window fills itself
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        // Ctrl moves by chapter and Alt by book. The key is consumed even when the version cannot
        // be used or no other chapter or book is found.
        if (ctrl || alt) {
            if (UseVersion() != kUseOk) return true;
            const VersionHeader& h = services_.ops.Header();
            const int verse = CurrentVerse();
            int target =
                key == Qt::Key_PageUp
                    ? (ctrl ? ChapterStartOrPrevious(h, verse) : PreviousBookStart(h, verse))
                    : (ctrl ? NextChapterStart(h, verse) : NextBookStart(h, verse));
            if (target > 0 && target != verse) GoToVerse(target);
            return true;
        }
        // Plain Page keys move five verses and the arrows one, all through the scroll value.
        MoveScroll(scrollBar().value() + (key == Qt::Key_PageUp ? -5 : 5));
        return true;
    }
    if (ctrl || alt) return false;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            MoveScroll(scrollBar().value() - 1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            MoveScroll(scrollBar().value() + 1);
            return true;
        default:
            return false;
    }
}

void PassageKind::ScrollMoved(int value) {
    // A verse outside 1..LastVerse only restores the scroll bar to the window's current verse.
    int verse = FirstLoaded() + value - 1;
    if (UseVersion() != kUseOk) return;
    if (verse < 1 || verse > LastVerse(services_.ops.Header())) {
        SetVerseScrollRange();  // nothing there: back to where the window is
        return;
    }
    GoToVerse(verse);
}

// The verse is worked out as in ScrollMoved, but only the title changes; a verse with no reference
// leaves the title as it is.
void PassageKind::SliderMoved(int value) {
    // While the thumb is dragged only the caption follows.
    int verse = FirstLoaded() + value - 1;
    if (UseVersion() != kUseOk) return;
    int form = services_.settings.window.BookNameMode == 1 ? 1 : 3;
    std::string ref = services_.ops.ReferenceOfVerse(verse, form);
    if (ref.empty()) return;
    std::string name = ModuleIdToName(services_.settings.modules, kBibleVersion, state_.versionId);
    window_.setWindowTitle(
        ToQt(PassageCaption(ref, name, state_.strongs, state_.footNotes, state_.variants)));
}

void PassageKind::Wheel(int steps) {
    // Each wheel step moves three verses; positive steps move towards the end.
    MoveScroll(scrollBar().value() + steps * 3);
}

}  // namespace velmora
