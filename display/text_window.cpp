/*
 * TMdiChild is one MDI subwindow showing a single engine text window: a passage, record, list,
 * search or editor kind, chosen by state_.formId. Its body holds an MwpBox view, a read-only memo
 * that replaces the view when state_.debug is set, and a vertical scroll bar, plus a right-click
 * popup menu whose captions, visibility and check marks PreparePopup rebuilds from state_ each
 * time it matters. Before any engine query the window makes its own version current through
 * UseVersion. Key and context-menu events from the child widgets arrive through eventFilter;
 * passage moves go through the scroll bar, whose handler turns a position into a verse and asks
 * the host to sync the other windows. InitChild must follow construction, and busy_ stays set
 * until the display timer shows the box.
 */
#include "display/text_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

#include "config/settings_module_names.h"
#include "display/popup_profile.h"
#include "display/qt/mwp_box.h"
#include "engine/fatal.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// Engine calls inside event handlers: a fatal engine message has been shown
// already and asked the main window to close; the handler just stops.
template <typename F>
void Guarded(F&& f) {
    // Only OperationAbort is caught; other exceptions pass through. Calls nest: an abort inside an
    // inner Guarded ends just that inner call, and the outer lambda carries on after it.
    try {
        f();
    } catch (const OperationAbort&) {
    }
}

// Indexed by popup tag from 1 to kPopupItems; element 0 is a filler so a tag indexes the table
// directly. Each name becomes the object name of its action in BuildPopup.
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

// Captions used by PreparePopup when message 801 has no line for the tag, in the same tag order.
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

// Key sequences by tag; an empty string means the entry gets no shortcut.
constexpr const char* kPopupShortcuts[kPopupItems + 1] = {
    "",   "Right", "Left", "", "Ctrl+F5", "Ctrl+F9", "Ctrl+F3", "",        "", "", "",
    "F1", "",      "",     "", "",        "",        "",        "Ctrl+F8", "", "", "Ctrl+F2",
};

// The commands of the pop-up that this program carries out so far.
bool PopupCommandBuilt(int tag) {
    // Entries whose tag is not listed here can still be shown, but PreparePopup leaves them
    // disabled. kPopVersion has no case in OnPopup: its work is done by the submenu entries
    // PreparePopup connects.
    switch (tag) {
        case kPopNext:
        case kPopPrevious:
        case kPopVersion:
        case kPopStrongs:
        case kPopHelp:
        case kPopFootnotes:
        case kPopVariants:
        case kPopWordWrap:
        case kPopRotateCarousel:
            return true;
        default:
            return false;
    }
}

// Keeps at most n bytes, so state strings stay within their fixed capacities; with n 8,
// "Revelation" becomes "Revelati".
std::string Cut(const std::string& s, size_t n) {
    return s.size() > n ? s.substr(0, n) : s;
}

}  // namespace

TMdiChild::TMdiChild(TextWindowServices& services, TextWindowHost& host, int windowNumber,
                     QWidget* parent)
    : QMdiSubWindow(parent),
      services_(services),
      host_(host),
      windowNumber_(windowNumber),
      box_(services.platform.messages) {
    setObjectName("MdiChild");
    // The widget is deleted after it closes, so closeEvent is the last point at which the host
    // hears of it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Single-shot, so each start shows the window once; OnDisplayTimer also stops it, so a direct
    // call cancels any pending timeout.
    displayTimer_.setSingleShot(true);
    connect(&displayTimer_, &QTimer::timeout, this, &TMdiChild::OnDisplayTimer);
    BuildWidgets();
    BuildPopup();
}

TMdiChild::~TMdiChild() = default;

void TMdiChild::BuildWidgets() {
    auto* body = new QWidget(this);
    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mwp_ = new MwpBox(body);
    memo_ = new QPlainTextEdit(body);
    memo_->setObjectName("MemoBox");
    memo_->setReadOnly(true);
    // Hidden until OnDisplayTimer, which shows it in place of the view only when state_.debug is
    // set.
    memo_->hide();
    scroll_ = new QScrollBar(Qt::Vertical, body);
    scroll_->setObjectName("VScrollBar");
    // Without tracking, valueChanged fires only when the thumb is released, so a drag updates just
    // the caption through OnSliderMoved and the verse jump happens once.
    scroll_->setTracking(false);
    scroll_->setRange(0, 2);
    scroll_->setPageStep(5);
    scroll_->setSingleStep(1);
    layout->addWidget(mwp_, 1);
    layout->addWidget(memo_, 1);
    layout->addWidget(scroll_);
    setWidget(body);
    // Filtering every child and the view's viewport sends their key presses to FormKeyDown and
    // lets eventFilter catch focus and context-menu events.
    mwp_->installEventFilter(this);
    memo_->installEventFilter(this);
    scroll_->installEventFilter(this);
    mwp_->viewport()->installEventFilter(this);
    connect(scroll_, &QScrollBar::valueChanged, this, &TMdiChild::OnScrollChanged);
    connect(scroll_, &QScrollBar::sliderMoved, this, &TMdiChild::OnSliderMoved);
    connect(scroll_, &QScrollBar::sliderPressed, this, [this] { tracking_ = true; });
    connect(scroll_, &QScrollBar::sliderReleased, this, [this] { tracking_ = false; });
    connect(mwp_, &MwpBox::wheelSteps, this, &TMdiChild::OnWheel);
}

void TMdiChild::BuildPopup() {
    popup_ = new QMenu(this);
    popup_->setObjectName("Popup");
    // One entry per tag in tag order, so the menu follows the order of the three tables.
    for (int tag = 1; tag <= kPopupItems; ++tag) {
        QAction* a = nullptr;
        // These two become submenus: the name, data and shortcut sit on the submenu's menuAction,
        // and no triggered handler is connected. The version submenu is filled by PreparePopup.
        if (tag == kPopNote || tag == kPopVersion) {
            QMenu* sub = popup_->addMenu(QString());
            a = sub->menuAction();
            if (tag == kPopVersion) versionMenu_ = sub;
        } else {
            a = popup_->addAction(QString());
            connect(a, &QAction::triggered, this, [this, tag] { OnPopup(tag); });
        }
        a->setObjectName(kPopupNames[tag]);
        a->setData(tag);
        // Entries with an empty shortcut string are skipped.
        if (*kPopupShortcuts[tag]) {
            a->setShortcut(QKeySequence(QString::fromLatin1(kPopupShortcuts[tag])));
            // Arrows and F1 go through the window's own key handling; the
            // others work as shortcuts inside the window.
            if (tag != kPopNext && tag != kPopPrevious && tag != kPopHelp) {
                // Added to the window itself, so the shortcut works anywhere inside it even while
                // the popup is closed.
                a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                addAction(a);
            } else {
                a->setShortcutContext(Qt::WidgetShortcut);
            }
        }
        // The four toggles; PreparePopup sets their check marks from state_.
        if (tag == kPopStrongs || tag == kPopFootnotes || tag == kPopVariants ||
            tag == kPopWordWrap) {
            a->setCheckable(true);
        }
        // popupActions_ is filled by tag, so element 0 is never set here.
        popupActions_[tag] = a;
        // Placed after Word Wrap; PreparePopup finds it by this object name to hide it in record
        // windows.
        if (tag == kPopWordWrap) popup_->addSeparator()->setObjectName("PopMenuSeparator");
    }
}

void TMdiChild::PreparePopup() {
    // Captions: the lines of message 801 after its title, for tags 1 to 21.
    for (int tag = 1; tag <= kPopupItems; ++tag) {
        std::string text = services_.messages.GetMessageLine(801, tag);
        // An empty message line falls back to the starred caption of the same tag.
        popupActions_[tag]->setText(ToQt(text.empty() ? kPopupFallback[tag] : text));
    }
    // Left at its defaults when the window's version cannot be made current or the engine aborts,
    // so PopupShown then decides with no version capabilities.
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
        // An entry is enabled only when it is both shown and built, so hidden entries are disabled
        // too.
        popupActions_[tag]->setEnabled(shown[tag] && PopupCommandBuilt(tag));
    }
    popupActions_[kPopStrongs]->setChecked(state_.strongs);
    popupActions_[kPopFootnotes]->setChecked(state_.footNotes);
    popupActions_[kPopVariants]->setChecked(state_.variants);
    popupActions_[kPopWordWrap]->setChecked(state_.wordWrap);
    // The separator is found by name because it has no place in popupActions_.
    for (QAction* a : popup_->actions()) {
        if (a->objectName() == "PopMenuSeparator") a->setVisible(state_.formId != kRecordWindow);
    }

    // The chosen versions (tags 1025 to 1050).
    versionMenu_->clear();
    // The submenu was just emptied, so it always mirrors the current Versions setting.
    const auto& versions = services_.settings.options.Versions;
    // The slot index, not a running count, gives the data and name, so skipped slots leave gaps:
    // Versions {5, -1, 7} gives entries with data 1025 and 1027.
    for (int i = 0; i < static_cast<int>(versions.size()); ++i) {
        int id = versions[i];
        if (id < 0) continue;
        std::string name = ModuleIdToName(services_.settings.modules, kBibleVersion, id);
        QAction* a = versionMenu_->addAction(ToQt(name));
        a->setObjectName(QString("PopMenuVrsnList%1").arg(i));
        a->setData(1025 + i);
        a->setCheckable(true);
        a->setChecked(id == state_.versionId);
        // Choosing a version opens a new passage window at this window's verse with its flags;
        // this window keeps its own version.
        connect(a, &QAction::triggered, this, [this, id] {
            Guarded([&] { host_.OpenPassageWindow(id, CurrentVerse(), displayFlags()); });
        });
    }
    // Disabled when the entry is hidden or no slot holds a version.
    versionMenu_->menuAction()->setEnabled(shown[kPopVersion] && !versionMenu_->isEmpty());
}

void TMdiChild::OnPopup(int tag) {
    Guarded([&] {
        switch (tag) {
            case kPopNext:
                // Next and Previous reuse the arrow-key path, so they step the scroll bar by one
                // and do nothing outside passage windows.
                PassageKey(Qt::Key_Right, Qt::NoModifier);
                break;
            case kPopPrevious:
                PassageKey(Qt::Key_Left, Qt::NoModifier);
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
            default:
                break;
        }
    });
}

int TMdiChild::UseVersion() {
    EngineInterface& ops = services_.ops;
    // An id outside the engine's display slots fails without calling the engine.
    if (state_.versionId < 0 || state_.versionId >= ops.DisplaySlotCount()) {
        return kUseFailed;
    }
    // Makes the window's version current with its three flags; callers must do this before
    // Capabilities or Header so those answer for this version.
    return services_.ops.SetVOpt(state_.versionId, state_.footNotes, state_.variants,
                                 state_.strongs);
}

void TMdiChild::ClearUnsupportedFlags() {
    // When the version cannot be made current, the flags are left unchanged.
    if (UseVersion() != kUseOk) return;
    uint8_t caps = services_.ops.Capabilities();
    if (!(caps & kCapStrongs)) state_.strongs = false;
    if (!(caps & kCapVariantsA)) state_.footNotes = false;
    if (!(caps & kCapVariantsB)) state_.variants = false;
}

void TMdiChild::InitChild(int kind, int helpId, const std::string& noteLang, int noteType,
                          int noteSet, int item, const std::string& fileName, int version) {
    // Set for the whole fill; key, scroll and wheel handlers ignore input until OnDisplayTimer
    // clears it.
    busy_ = true;
    state_.formId = kind;
    state_.helpId = helpId;
    state_.noteLang = Cut(noteLang, kNoteLangCapacity);
    state_.noteType = noteType;
    state_.notePtr = noteSet;
    // The item is narrowed to 16 bits as stored in state_.
    state_.noteNmbr = static_cast<int16_t>(item);
    state_.fileName = Cut(fileName, kWindowFileNameCapacity);
    state_.versionId = version;
    // Unsupported flags are cleared before the popup is prepared, so its check marks reflect the
    // version; the display comes last.
    Guarded([&] {
        ClearUnsupportedFlags();
        services_.codes.LoadDisplayCodes(services_.settings.options.FontStyle & kFontBold);
        PreparePopup();
        Refresh(item);
    });
}

void TMdiChild::Refresh(int item) {
    Guarded([&] {
        // Only passage windows redraw here; other kinds just record the item.
        switch (state_.formId) {
            case kPassageWindow:
                ShowPassageAt(item);
                break;
            default:
                state_.noteNmbr = static_cast<int16_t>(item);
                break;
        }
    });
}

void TMdiChild::MoveToVerse(int verse) {
    Guarded([&] {
        if (state_.formId != kPassageWindow) return Refresh(verse);
        // A verse already loaded is scrolled to without reloading; otherwise the passage is
        // rebuilt around it.
        if (VerseLoaded(verse)) {
            ScrollToVerse(verse);
        } else {
            ShowPassageAt(verse);
        }
    });
}

void TMdiChild::GoToVerse(int verse) {
    Guarded([&] {
        // The host hears of the move before this window moves.
        host_.SyncWindows(this, verse);
        MoveToVerse(verse);
    });
}

void TMdiChild::ShowVersionAt(int version, int verse) {
    Guarded([&] {
        // Only a real change resets the slots, trims the flags to the new version, rebuilds the
        // popup and tells the host; the same version just navigates.
        if (version != state_.versionId) {
            state_.versionId = version;
            slots_ = {};
            ClearUnsupportedFlags();
            PreparePopup();
            host_.DisplayFlagsChanged(this);
        }
        GoToVerse(verse);
    });
}

void TMdiChild::VersionStateChanged() {
    Guarded([&] {
        ClearUnsupportedFlags();
        PreparePopup();
    });
}

int TMdiChild::CurrentVerse() const {
    // Record and passage windows keep their position in noteNmbr; every other kind reports 0.
    switch (state_.formId) {
        case kRecordWindow:
        case kPassageWindow:
            return state_.noteNmbr;
        default:
            return 0;
    }
}

DisplayFlags TMdiChild::displayFlags() const {
    // Word wrap is not part of the shared flags; it stays with this window.
    return {state_.strongs, state_.footNotes, state_.variants};
}

void TMdiChild::SetDisplayFlags(const DisplayFlags& flags) {
    state_.strongs = flags.strongs;
    state_.footNotes = flags.footNotes;
    state_.variants = flags.variants;
}

bool TMdiChild::StrongsAvailable() {
    // Each check makes the version current first and is false when that fails.
    return UseVersion() == kUseOk && (services_.ops.Capabilities() & kCapStrongs);
}
bool TMdiChild::FootNotesAvailable() {
    return UseVersion() == kUseOk && (services_.ops.Capabilities() & kCapVariantsA);
}
bool TMdiChild::VariantsAvailable() {
    return UseVersion() == kUseOk && (services_.ops.Capabilities() & kCapVariantsB);
}

void TMdiChild::RedrawAtSameVerse() {
    // The verse is read before the slots are reset, so the redraw returns to it.
    int verse = CurrentVerse();
    slots_ = {};
    Refresh(verse);
}

void TMdiChild::ToggleStrongs() {
    state_.strongs = !state_.strongs;
    // The new value is also stored as the default in the window settings.
    services_.settings.window.DefaultStrongs = state_.strongs;
    PreparePopup();
    host_.DisplayFlagsChanged(this);
    RedrawAtSameVerse();
}

void TMdiChild::ToggleFootNotes() {
    state_.footNotes = !state_.footNotes;
    services_.settings.window.DefaultFootNotes = state_.footNotes;
    PreparePopup();
    host_.DisplayFlagsChanged(this);
    RedrawAtSameVerse();
}

void TMdiChild::ToggleVariants() {
    state_.variants = !state_.variants;
    services_.settings.window.DefaultVariants = state_.variants;
    PreparePopup();
    host_.DisplayFlagsChanged(this);
    RedrawAtSameVerse();
}

void TMdiChild::ToggleWordWrap() {
    // Unlike the other toggles, word wrap is neither stored in settings nor reported to the host,
    // and only its own check mark is updated.
    state_.wordWrap = !state_.wordWrap;
    popupActions_[kPopWordWrap]->setChecked(state_.wordWrap);
    RedrawAtSameVerse();
}

void TMdiChild::RotateCarousel() {
    // Only form kinds numbered from kPassageWindow to kSearchWindow rotate.
    if (state_.formId < kPassageWindow || state_.formId > kSearchWindow) return;
    const auto& versions = services_.settings.options.Versions;
    const int start = state_.versionId;
    if (UseVersion() != kUseOk) return;
    const int verses = services_.ops.Header().verseCount();
    int index = 0;
    // Looks for the current version in slots 1 to 25; when it is absent the walk starts from slot
    // 0.
    for (int i = 1; i <= 25; ++i) {
        if (versions[i] == start) {
            index = i;
            break;
        }
    }
    EngineInterface& ops = services_.ops;
    for (int step = 0; step < static_cast<int>(versions.size()); ++step) {
        // Steps forward and wraps after slot 25 to slot 0, trying at most as many slots as
        // Versions holds.
        index = index >= 25 ? 0 : index + 1;
        int candidate = versions[index];
        // Skipped: empty slots, ids beyond the display slots, versions that cannot be made
        // current, and versions whose verse count differs from the start's, so the same verse
        // number still names the same verse.
        if (candidate < 0) continue;
        if (candidate == start) return;  // round the carousel: nothing else fits
        if (candidate >= ops.DisplaySlotCount()) continue;
        // Tried with all flags off; ClearUnsupportedFlags below then applies the window's own
        // flags to the chosen version.
        if (services_.ops.SetVOpt(candidate, false, false, false) != kUseOk) continue;
        if (ops.Header().verseCount() != verses) continue;
        // Example: slots 1 = A, 2 = -1, 3 = B with the same verse count, current A: slot 2 is
        // skipped and B is chosen.
        state_.versionId = candidate;
        ClearUnsupportedFlags();
        PreparePopup();
        host_.DisplayFlagsChanged(this);
        RedrawAtSameVerse();
        return;
    }
}

WindowDescription TMdiChild::Describe() const {
    // The saved state plus the subwindow's geometry, which is relative to the MDI area.
    WindowDescription d = state_;
    QRect r = geometry();
    d.top = r.top();
    d.left = r.left();
    d.height = r.height();
    d.width = r.width();
    return d;
}

bool TMdiChild::PassageKey(int key, Qt::KeyboardModifiers modifiers) {
    // Returns whether the key was taken. Non-passage windows and Shift combinations pass the key
    // on.
    if (state_.formId != kPassageWindow) return false;
    if (modifiers & Qt::ShiftModifier) return false;
    if (busy_) return true;  // dropped while the window fills itself
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        // Ctrl moves by chapter, Alt by book; with both held Ctrl wins.
        if (ctrl || alt) {
            if (UseVersion() != kUseOk) return true;
            const VersionHeader& h = services_.ops.Header();
            const int verse = CurrentVerse();
            int target =
                key == Qt::Key_PageUp
                    ? (ctrl ? ChapterStartOrPrevious(h, verse) : PreviousBookStart(h, verse))
                    : (ctrl ? NextChapterStart(h, verse) : NextBookStart(h, verse));
            // A target of 0 or the current verse means nothing to move to, but the key is still
            // taken.
            if (target > 0 && target != verse) GoToVerse(target);
            return true;
        }
        // Plain page keys move five positions, the bar's page step.
        MoveScroll(scroll_->value() + (key == Qt::Key_PageUp ? -5 : 5));
        return true;
    }
    // Other Ctrl or Alt combinations pass on to other handlers.
    if (ctrl || alt) return false;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            MoveScroll(scroll_->value() - 1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            MoveScroll(scroll_->value() + 1);
            return true;
        default:
            return false;
    }
}

void TMdiChild::MoveScroll(int newPosition) {
    // Clamped to the bar's range; when that leaves the value unchanged nothing happens and the
    // status is not refreshed. Example: value 2 of maximum 2, Page Down asks for 7, gets 2, and
    // returns.
    newPosition = std::clamp(newPosition, scroll_->minimum(), scroll_->maximum());
    if (newPosition == scroll_->value()) return;
    scroll_->setValue(newPosition);  // the scroll handler moves the window
    host_.RefreshStatus();
}

void TMdiChild::OnScrollChanged(int value) {
    // Ignored while updatingScroll_ is set, while the window fills, or for the value last handled.
    if (updatingScroll_ || busy_ || value == lastScroll_) return;
    lastScroll_ = value;
    Guarded([&] {
        if (state_.formId == kPassageWindow) {
            // Position 1 is the first loaded verse: with FirstLoaded() 100, position 3 means verse
            // 102.
            int verse = FirstLoaded() + value - 1;
            if (UseVersion() != kUseOk) return;
            if (verse < 1 || verse > LastVerse(services_.ops.Header())) {
                SetScrollRange();  // nothing there: back to where the window is
                return;
            }
            GoToVerse(verse);
        }
    });
}

void TMdiChild::OnSliderMoved(int value) {
    if (state_.formId != kPassageWindow || busy_) return;
    // While the thumb is dragged only the caption follows.
    Guarded([&] {
        // Same mapping from position to verse as OnScrollChanged.
        int verse = FirstLoaded() + value - 1;
        if (UseVersion() != kUseOk) return;
        // Book-name preference 1 picks reference form 1; any other value picks form 3.
        int form = services_.settings.window.BookNameMode == 1 ? 1 : 3;
        std::string ref = services_.ops.ReferenceOfVerse(verse, form);
        // An empty reference leaves the caption as it was.
        if (ref.empty()) return;
        std::string name =
            ModuleIdToName(services_.settings.modules, kBibleVersion, state_.versionId);
        setWindowTitle(
            ToQt(PassageCaption(ref, name, state_.strongs, state_.footNotes, state_.variants)));
    });
}

void TMdiChild::OnWheel(int steps) {
    if (state_.formId != kPassageWindow || busy_) return;
    // Each wheel step moves three positions; its sign gives the direction.
    MoveScroll(scroll_->value() + steps * 3);
}

bool TMdiChild::FormKeyDown(QKeyEvent* event) {
    const int key = event->key();
    const auto mods = event->modifiers();
    // Escape is taken even in editor windows, which do not close on it, unless a note stack is
    // open.
    if (key == Qt::Key_Escape) {
        if (state_.noteStack > 0) return false;  // the kind's own handler steps back
        if (state_.formId != kEditorWindow) close();
        return true;
    }
    // Plain F1 opens help for the window's own topic; with a modifier it goes on down the chain.
    if (key == Qt::Key_F1 &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
        host_.ShowHelp(state_.helpId);
        return true;
    }
    // Home without Ctrl opens the Home-key help in form kinds from kRecordWindow to kSearchWindow.
    if (key == Qt::Key_Home && !(mods & Qt::ControlModifier) && state_.formId >= kRecordWindow &&
        state_.formId <= kSearchWindow) {
        host_.ShowHelp(kHelpHomeKey);
        return true;
    }
    // The order decides which handler wins a key: window keys, then the host's speed keys, then
    // passage moves.
    if (host_.SpeedKey(event)) return true;
    bool taken = false;
    Guarded([&] { taken = PassageKey(key, mods); });
    return taken;
}

bool TMdiChild::eventFilter(QObject* watched, QEvent* event) {
    // A key taken by FormKeyDown stops here; any other goes on to the default handling.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(key)) return true;
    } else if (event->type() == QEvent::ContextMenu && watched == mwp_->viewport()) {
        PreparePopup();
        popup_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    } else if (event->type() == QEvent::FocusIn) {
        host_.ChildActivated(this);
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void TMdiChild::focusInEvent(QFocusEvent* event) {
    QMdiSubWindow::focusInEvent(event);
    host_.ChildActivated(this);
}

void TMdiChild::changeEvent(QEvent* event) {
    QMdiSubWindow::changeEvent(event);
    // Reports activation only when the state change leaves this window active.
    if (event->type() == QEvent::WindowStateChange && isActiveWindow() &&
        (windowState() & Qt::WindowActive)) {
        host_.ChildActivated(this);
    }
}

void TMdiChild::closeEvent(QCloseEvent* event) {
    // Set and the timer stopped before the host is told, so a pending timeout cannot raise or
    // focus a closing window.
    destroying = true;
    displayTimer_.stop();
    host_.ChildClosing(this);
    QMdiSubWindow::closeEvent(event);
}

void TMdiChild::StartDisplayTimer(int ms) {
    // Starting an active timer restarts the countdown.
    displayTimer_.start(ms);
}

void TMdiChild::StopDisplayTimer() {
    displayTimer_.stop();
}

void TMdiChild::FireDisplayTimer() {
    // Stopped first so the handler runs now and the pending timeout does not run it again.
    displayTimer_.stop();
    OnDisplayTimer();
}

void TMdiChild::OnDisplayTimer() {
    displayTimer_.stop();
    // A window being closed is not shown again.
    if (destroying) return;
    raise();
    // The debug memo replaces the view when state_.debug is set.
    QWidget* box = state_.debug ? static_cast<QWidget*>(memo_) : mwp_;
    box->setVisible(true);
    // Made the active subwindow only when it is not already, then focused.
    if (mdiArea() && mdiArea()->activeSubWindow() != this) mdiArea()->setActiveSubWindow(this);
    box->setFocus();
    // Ends the fill period, so keys, scrolling and the wheel are handled from now on.
    busy_ = false;
    host_.RefreshStatus();
}

}  // namespace velmora
