// The pop-up menu of a text window: its 21 items, their captions from the
// message file, which of them the window's content type and version show,
// the chosen versions' submenu, and the commands behind them.

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "config/settings_module_names.h"
#include "display/popup_profile.h"
#include "display/qt/text_window.h"
#include "display/qt/text_window_kind.h"
#include "display/verse_list_page.h"
#include "engine/guarded.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// Caps the note-set submenu at 26 entries, the tag range 769 to 794 that PreparePopup gives them;
// any note sets past the 26th get no item.
constexpr int kPopupSubmenuItems = 26;

// Indexed by tag, with entry 0 unused so that tag n reads entry n; the three tables must keep the
// kPop tag order. Each name becomes the action's objectName.
constexpr const char* kPopupNames[kPopupItems + 1] = {
    "",
    "PopMenuNext",
    "PopMenuPrevious",
    "PopMenuNote",
    "PopMenuContext",
    "PopMenuVerseList",
    "PopMenuXrefs",
    "PopMenuCopy",
    "PopMenuVrsn",
    "PopMenuStrongs",
    "PopMenuCopyAppend",
    "PopMenuHelp",
    "PopMenuFootnotes",
    "PopMenuVariants",
    "PopMenuUser",
    "PopMenuCopyWindow",
    "PopMenuPaste",
    "PopMenuPrint",
    "PopMenuEdit",
    "PopMenuWordWrap",
    "PopMenuCopyRTF",
    "PopMenuRotateCarousel",
};

// Used when message 801 has no line for a tag; the trailing star marks a caption that did not come
// from the message file.
constexpr const char* kPopupFallback[kPopupItems + 1] = {
    "",
    "Next*",
    "Previous*",
    "Notes*",
    "Context*",
    "Verse List*",
    "Cross References*",
    "Copy*",
    "Versions*",
    "Strong's*",
    "Append*",
    "Help*",
    "Footnotes*",
    "Variants*",
    "User Note*",
    "Copy Window*",
    "Paste*",
    "Print*",
    "Edit*",
    "Word Wrap*",
    "Copy RTF*",
    "Next Version*",
};

// An empty string means no shortcut. Each row holds 11 entries, so index 4 (Context) is Ctrl+F5
// and index 21 (Next Version) is Ctrl+F2.
constexpr const char* kPopupShortcuts[kPopupItems + 1] = {
    "",   "Right", "Left", "", "Ctrl+F5", "Ctrl+F9", "Ctrl+F3", "",        "", "", "",
    "F1", "",      "",     "", "",        "",        "",        "Ctrl+F8", "", "", "Ctrl+F2",
};

// The commands of the pop-up that this program carries out so far.
bool PopupCommandBuilt(int tag) {
    // Tags left out here (Note, User Note, Paste and Edit) return false, so PreparePopup may show
    // them but leaves them greyed; the Note submenu is enabled again separately.
    switch (tag) {
        case kPopNext:
        case kPopPrevious:
        case kPopContext:
        case kPopVerseList:
        case kPopXrefs:
        case kPopVersion:
        case kPopStrongs:
        case kPopHelp:
        case kPopFootnotes:
        case kPopVariants:
        case kPopWordWrap:
        case kPopRotateCarousel:
        case kPopCopy:
        case kPopCopyAppend:
        case kPopCopyWindow:
        case kPopCopyRtf:
        case kPopPrint:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Creates one action per tag from 1 to 21, once per window; PreparePopup later sets captions,
// visibility, checks and submenu entries, and may run many times. The Note and Version items
// become submenus, and every other item calls OnPopup with its tag.
void TMdiChild::BuildPopup() {
    popup_ = new QMenu(this);
    popup_->setObjectName("Popup");
    for (int tag = 1; tag <= kPopupItems; ++tag) {
        QAction* a = nullptr;
        // A submenu's menuAction carries the tag, name and shortcut like a plain item but runs
        // nothing itself; only the entries PreparePopup adds to it do.
        if (tag == kPopNote || tag == kPopVersion) {
            QMenu* sub = popup_->addMenu(QString());
            a = sub->menuAction();
            if (tag == kPopVersion) versionMenu_ = sub;
            if (tag == kPopNote) {
                noteMenu_ = sub;
                // Which sets note the verse is looked up when the list shows:
                // a library of many sets reads none of their maps to open a
                // window.
                connect(sub, &QMenu::aboutToShow, this, [this] { TickNotedSets(); });
            }
        } else {
            a = popup_->addAction(QString());
            connect(a, &QAction::triggered, this, [this, tag] { OnPopup(tag); });
        }
        // Name, data and the popupActions_ slot are all keyed by tag; later code reaches an item
        // only through popupActions_[tag].
        a->setObjectName(kPopupNames[tag]);
        a->setData(tag);
        // Tests the first character, so an empty table entry sets no shortcut.
        if (*kPopupShortcuts[tag]) {
            a->setShortcut(QKeySequence(QString::fromLatin1(kPopupShortcuts[tag])));
            // Arrows and F1 go through the window's own key handling; the
            // others work as shortcuts inside the window.
            if (tag != kPopNext && tag != kPopPrevious && tag != kPopHelp) {
                // Together with addAction on the window, this lets the key fire while focus is
                // anywhere inside the window, even when the menu is closed.
                a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                addAction(a);
            } else {
                a->setShortcutContext(Qt::WidgetShortcut);
            }
        }
        // Only these four toggles are checkable; PreparePopup sets their ticks from state_ each
        // time it runs.
        if (tag == kPopStrongs || tag == kPopFootnotes || tag == kPopVariants ||
            tag == kPopWordWrap) {
            a->setCheckable(true);
        }
        popupActions_[tag] = a;
        // The separator sits right after Word Wrap and is named so that PreparePopup can find it
        // among the menu's actions.
        if (tag == kPopWordWrap) popup_->addSeparator()->setObjectName("PopMenuSeparator");
    }
}

// Needs BuildPopup to have run first, since it uses popupActions_, versionMenu_ and noteMenu_. It
// runs again whenever the version or flags change (ShowVersionAt, ToggleFlag, and a reused
// window), so each step rebuilds its part from state_.
void TMdiChild::PreparePopup() {
    // Captions: the lines of message 801 after its title, for tags 1 to 21.
    for (int tag = 1; tag <= kPopupItems; ++tag) {
        // For example, if message 801 has no fifth line, tag 5 reads "Verse List*".
        std::string text = services_.messages.GetMessageLine(801, tag);
        popupActions_[tag]->setText(ToQt(text.empty() ? kPopupFallback[tag] : text));
    }
    // features stays default-constructed unless the window's version becomes current, so
    // PopupShown then decides without any capabilities or charset.
    PopupVersionFeatures features;
    Guarded([&] {
        if (UseVersion() == kUseOk) {
            features.capabilities = services_.ops.Capabilities();
            features.charset = services_.ops.Header().charset();
        }
    });
    std::array<bool, kPopupItems + 1> shown = PopupShown(state_.noteType, features);
    for (int tag = 1; tag <= kPopupItems; ++tag) {
        popupActions_[tag]->setVisible(shown[tag]);
        // An item can be visible but disabled: the profile shows it, yet PopupCommandBuilt has no
        // command for it.
        popupActions_[tag]->setEnabled(shown[tag] && PopupCommandBuilt(tag));
    }
    popupActions_[kPopStrongs]->setChecked(state_.strongs);
    popupActions_[kPopFootnotes]->setChecked(state_.footNotes);
    popupActions_[kPopVariants]->setChecked(state_.variants);
    popupActions_[kPopWordWrap]->setChecked(state_.wordWrap);
    // The separator is matched by name because it has no tag or popupActions_ slot.
    for (QAction* a : popup_->actions()) {
        if (a->objectName() == "PopMenuSeparator") a->setVisible(kind_->traits().popupSeparator);
    }

    // The chosen versions (tags 1025 to 1050).
    versionMenu_->clear();
    const auto& versions = services_.settings.options.Versions;
    // The index i of a Versions slot sets both the tag 1025+i and the name suffix; negative ids
    // are empty slots that are skipped but still use up their index. For example, {3, -1, 5} gives
    // tags 1025 and 1027.
    for (int i = 0; i < static_cast<int>(versions.size()); ++i) {
        int id = versions[i];
        if (id < 0) continue;
        std::string name = ModuleIdToName(services_.settings.modules, kBibleVersion, id);
        QAction* a = versionMenu_->addAction(ToQt(name));
        a->setObjectName(QString("PopMenuVrsnList%1").arg(i));
        a->setData(1025 + i);
        a->setCheckable(true);
        a->setChecked(id == state_.versionId);
        // The id is captured by value, so the entry opens that version even if state_.versionId
        // changes before it is chosen.
        connect(a, &QAction::triggered, this, [this, id] { Guarded([&] { OpenInVersion(id); }); });
    }
    // The submenu is disabled when no version is listed, even where the profile shows it.
    versionMenu_->menuAction()->setEnabled(shown[kPopVersion] && !versionMenu_->isEmpty());

    // The note sets (tags 769 to 794), ticked where the verse has a note
    // when the list shows (TickNotedSets).
    noteMenu_->clear();
    const ModuleNameTable& names = services_.settings.modules;
    // For example, 30 note sets give 26 entries, and 4 sets give 4.
    const int sets = std::min(names.Count(kNoteSet), kPopupSubmenuItems);
    for (int i = 0; i < sets; ++i) {
        QAction* a = noteMenu_->addAction(ToQt(ModuleIdToName(names, kNoteSet, i)));
        a->setObjectName(QString("PopMenuNoteList%1").arg(i));
        a->setData(769 + i);
        a->setCheckable(true);
        // The verse is read when the entry is triggered, not when the menu is built, and it is
        // converted to the current Bible version by VerseInCurrentBible.
        connect(a, &QAction::triggered, this,
                [this, i] { Guarded([&] { host_.OpenNoteWindow(kNoteSet, i, VerseInCurrentBible(CurrentVerse())); }); });
    }
    // This replaces the disabled state that the loop above gave kPopNote, which PopupCommandBuilt
    // leaves out.
    noteMenu_->menuAction()->setEnabled(shown[kPopNote] && !noteMenu_->isEmpty());
}

// Runs on each aboutToShow and gets the set index back from the entry's data: data 771 gives set
// 2. noted starts false, so an entry is ticked only when HasNote returns true.
void TMdiChild::TickNotedSets() {
    const int verse = CurrentVerse();
    for (QAction* a : noteMenu_->actions()) {
        const int set = a->data().toInt() - 769;
        bool noted = false;
        Guarded([&] { noted = services_.notes.HasNote(set, verse); });
        a->setChecked(noted);
    }
}

// The current verse in another version: a passage window, or for a list
// window a list window on the same verses.
void TMdiChild::OpenInVersion(int version) {
    const int verse = CurrentVerse();
    // Maps this window's verse numbers to the target version's numbering; Align gives 0 or less
    // for a verse the target lacks.
    const VerseAligner align = services_.ops.AlignerBetween(state_.versionId, version);
    if (kind() == kVerseListWindow || kind() == kSearchWindow) {
        // The same references, as the other version numbers them (a verse
        // whose book it lacks is left out); a search's descriptors stay behind.
        const VerseNumbers& mine = state_.verseList;
        // The new list uses the same layout as the old one, with the count in entry 0. For
        // example, if 100 maps to 204 and 101 and 102 both map to 205, then {3,100,101,102}
        // becomes {2,204,205}; the merge is applied only when the aligner is not the identity.
        const int count = ListCount(mine);
        VerseNumbers list{0};
        for (int i = 1; i <= count; ++i) {
            const int v = align.Align(mine[i]);
            const bool joined = !align.identity() && list.size() > 1 && list.back() == v;
            if (v > 0 && !joined) list.push_back(static_cast<int16_t>(v));
        }
        // The count is written after the loop because dropped and merged verses are only known
        // once the loop has finished.
        list[0] = static_cast<int16_t>(list.size() - 1);
        // The top verse and the cross-reference source are both moved into the target's numbering.
        host_.OpenListWindow(list, version, align.Align(verse), displayFlags(),
                             align.Align(state_.xrefVerseNo));
        return;
    }
    host_.OpenPassageWindow(version, align.Align(verse), displayFlags());
}

// The whole switch runs inside one Guarded call. Next and Previous pass Right and Left to the kind
// as if typed, so they follow its own key handling. The four copy tags pass their tag on so
// CopyCommand can tell them apart, and unbuilt tags do nothing.
void TMdiChild::OnPopup(int tag) {
    Guarded([&] {
        switch (tag) {
            case kPopNext:
                kind_->Key(Qt::Key_Right, Qt::NoModifier);
                break;
            case kPopPrevious:
                kind_->Key(Qt::Key_Left, Qt::NoModifier);
                break;
            case kPopContext:
                ShowContext();
                break;
            case kPopVerseList:
                AddCaretVerseToList();
                break;
            case kPopXrefs:
                ShowCrossReferences();
                break;
            case kPopStrongs:
                ToggleStrongs();
                break;
            case kPopFootnotes:
                ToggleFootNotes();
                break;
            case kPopVariants:
                ToggleVariants();
                break;
            case kPopWordWrap:
                ToggleWordWrap();
                break;
            case kPopHelp:
                host_.ShowHelp(state_.helpId);
                break;
            case kPopRotateCarousel:
                RotateCarousel();
                break;
            case kPopCopy:
            case kPopCopyAppend:
            case kPopCopyWindow:
            case kPopCopyRtf:
                CopyCommand(tag);
                break;
            case kPopPrint:
                host_.PrintWindow(this);
                break;
            default:
                break;
        }
    });
}

}  // namespace velmora
