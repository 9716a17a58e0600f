// The common part of TMdiChild: its widgets, the steps every kind goes
// through (each handed on to the window's kind), the keys every window knows,
// its events and the display timer.

#include "display/qt/text_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "display/qt/mwp_box.h"
#include "display/qt/text_window_kind.h"
#include "engine/guarded.h"

namespace velmora {
namespace {

// Keeps at most n bytes, so strings fit the capacities passed in.
std::string Cut(const std::string& s, size_t n) {
    return s.size() > n ? s.substr(0, n) : s;
}

}  // namespace

TMdiChild::TMdiChild(TextWindowServices& services, TextWindowHost& host, int windowNumber, int kind,
                     QWidget* parent)
    : QMdiSubWindow(parent),
      services_(services),
      host_(host),
      windowNumber_(windowNumber),
      box_(services.platform.messages) {
    setObjectName("MdiChild");
    // Closing the window also destroys it.
    setAttribute(Qt::WA_DeleteOnClose);
    displayTimer_.setSingleShot(true);
    connect(&displayTimer_, &QTimer::timeout, this, &TMdiChild::OnDisplayTimer);
    // Widgets and popup come before SetKind, which uses scroll_ and mwp_.
    BuildWidgets();
    BuildPopup();
    SetKind(kind);
}

TMdiChild::~TMdiChild() = default;

void TMdiChild::SetKind(int kind) {
    state_.formId = kind;
    // A kind object is made only when the form id changes; re-initialising with the same kind
    // keeps the object and its state.
    if (!kind_ || kind_->traits().formId != kind) kind_ = MakeWindowKind(*this, kind);
    const bool textScrolls = kind_->traits().textScrolls;
    // Kinds whose text scrolls hide the verse scroll bar and let the text box scroll itself.
    scroll_->setVisible(!textScrolls);
    mwp_->setVerticalScrollBarPolicy(textScrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TMdiChild::BuildWidgets() {
    auto* body = new QWidget(this);
    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mwp_ = new MwpBox(body);
    memo_ = new QPlainTextEdit(body);
    memo_->setObjectName("MemoBox");
    memo_->setReadOnly(true);
    memo_->hide();
    scroll_ = new QScrollBar(Qt::Vertical, body);
    scroll_->setObjectName("VScrollBar");
    // Without tracking, valueChanged fires only on release; sliderMoved reports the drag.
    scroll_->setTracking(false);
    scroll_->setRange(0, 2);
    scroll_->setPageStep(5);
    scroll_->setSingleStep(1);
    layout->addWidget(mwp_, 1);
    layout->addWidget(memo_, 1);
    layout->addWidget(scroll_);
    setWidget(body);
    mwp_->installEventFilter(this);
    memo_->installEventFilter(this);
    scroll_->installEventFilter(this);
    // The viewport filter is what lets eventFilter see context-menu and double-click events.
    mwp_->viewport()->installEventFilter(this);
    connect(scroll_, &QScrollBar::valueChanged, this, &TMdiChild::OnScrollChanged);
    connect(scroll_, &QScrollBar::sliderMoved, this, &TMdiChild::OnSliderMoved);
    connect(scroll_, &QScrollBar::sliderPressed, this, [this] { tracking_ = true; });
    connect(scroll_, &QScrollBar::sliderReleased, this, [this] { tracking_ = false; });
    connect(mwp_, &MwpBox::wheelSteps, this, &TMdiChild::OnWheel);
}

void TMdiChild::InitChild(int kind, int helpId, const std::string& noteLang, int noteType,
                          int noteSet, int item, const std::string& fileName, int version) {
    // busy_ stays set until OnDisplayTimer, so scroll and wheel events are ignored while the
    // window loads.
    busy_ = true;
    SetKind(kind);
    state_.helpId = helpId;
    state_.noteLang = Cut(noteLang, kNoteLangCapacity);
    state_.noteType = noteType;
    state_.notePtr = noteSet;
    // The item is stored as a 16-bit value.
    state_.noteNmbr = static_cast<int16_t>(item);
    state_.fileName = Cut(fileName, kWindowFileNameCapacity);
    state_.versionId = version;
    Guarded([&] {
        ClearUnsupportedFlags();
        services_.codes.LoadDisplayCodes(services_.settings.options.FontStyle & kFontBold);
        PreparePopup();
        Refresh(item);
    });
}

// The steps that differ by kind go to the kind (a passage: passage_kind.cpp).

void TMdiChild::Refresh(int item) {
    Guarded([&] { kind_->Refresh(item); });
}

void TMdiChild::RefreshInBackground(int item) {
    // OnDisplayTimer reads and clears this flag: the window is not raised or focused.
    inBackground_ = true;
    Refresh(item);
}

void TMdiChild::MoveToVerse(int verse) {
    Guarded([&] { kind_->MoveToVerse(verse); });
}

bool TMdiChild::FollowVerse(int verse) {
    return kind_->FollowVerse(verse);
}

// A move made in this window: the other windows follow first (the host's
// SyncWindows asks each of them to FollowVerse), then this one moves.
void TMdiChild::GoToVerse(int verse) {
    Guarded([&] {
        host_.SyncWindows(this, verse);
        MoveToVerse(verse);
    });
}

int TMdiChild::CurrentVerse() const {
    return kind_->CurrentVerse();
}

WindowDescription TMdiChild::Describe() const {
    WindowDescription d = state_;
    QRect r = geometry();
    d.top = r.top();
    d.left = r.left();
    d.height = r.height();
    d.width = r.width();
    // Only text-scrolling kinds save their text scroll position.
    if (kind_->traits().textScrolls) d.vertPosn = TextScroll();
    return d;
}

void TMdiChild::OnScrollChanged(int value) {
    // updatingScroll_ ignores scroll changes made while it is set, and lastScroll_ drops repeats
    // of the same value.
    if (updatingScroll_ || busy_ || value == lastScroll_) return;
    lastScroll_ = value;
    Guarded([&] { kind_->ScrollMoved(value); });
}

void TMdiChild::OnSliderMoved(int value) {
    if (busy_) return;
    Guarded([&] { kind_->SliderMoved(value); });
}

void TMdiChild::OnWheel(int steps) {
    if (busy_) return;
    kind_->Wheel(steps);
}

bool TMdiChild::FormKeyDown(QKeyEvent* event) {
    const int key = event->key();
    const auto mods = event->modifiers();
    const WindowKindTraits& traits = kind_->traits();
    if (key == Qt::Key_Escape) {
        if (state_.noteStack > 0) {
            // Back through the topic stack: a record window's own step back,
            // any other window's Previous.
            const int back = traits.formId == kRecordWindow ? Qt::Key_Escape : Qt::Key_Left;
            Guarded([&] { kind_->Key(back, Qt::NoModifier); });
            return true;
        }
        if (traits.closesOnEscape) close();
        return true;
    }
    // Only plain F1 opens help.
    if (key == Qt::Key_F1 &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
        host_.ShowHelp(state_.helpId);
        return true;
    }
    // Shift+Home selects to the start of the line.
    if (key == Qt::Key_Home && !(mods & (Qt::ControlModifier | Qt::ShiftModifier)) &&
        traits.homeKeyHelp) {
        host_.ShowHelp(kHelpHomeKey);
        return true;
    }
    // Speed keys come before the kind's own keys.
    if (host_.SpeedKey(event)) return true;
    bool taken = false;
    Guarded([&] { taken = kind_->Key(key, mods); });
    return taken;
}

bool TMdiChild::SelectionKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return true;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        mwp_->SelectText();
        return true;
    }
    return false;
}

bool TMdiChild::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Copy and Select All are handled only when the text box has focus.
        if (watched == mwp_ && SelectionKey(key)) return true;
        if (FormKeyDown(key)) return true;
    } else if (event->type() == QEvent::ContextMenu && watched == mwp_->viewport()) {
        PreparePopup();
        popup_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == mwp_->viewport()) {
        // The verse clicked on, for the kinds that open it.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The caret moves to the click point first, so Activate reads the verse or reference
        // there.
        mwp_->setTextCursor(mwp_->cursorForPosition(at));
        bool taken = false;
        Guarded([&] { taken = kind_->Activate(); });
        if (taken) return true;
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
    if (event->type() == QEvent::WindowStateChange && isActiveWindow() &&
        (windowState() & Qt::WindowActive)) {
        host_.ChildActivated(this);
    }
}

void TMdiChild::closeEvent(QCloseEvent* event) {
    bool closes = true;
    // The kind can veto the close. A vetoed close leaves everything as it was.
    Guarded([&] { closes = kind_->ConfirmClose(false); });
    if (!closes) {
        event->ignore();
        return;
    }
    destroying = true;
    // Stopping the timer and setting destroying before the host is told keeps a pending display
    // from running on a closing window.
    displayTimer_.stop();
    host_.ChildClosing(this);
    QMdiSubWindow::closeEvent(event);
}

void TMdiChild::StartDisplayTimer(int ms) {
    displayTimer_.start(ms);
}

void TMdiChild::StopDisplayTimer() {
    displayTimer_.stop();
}

void TMdiChild::FireDisplayTimer() {
    // Runs the pending display step now instead of waiting for the timeout.
    displayTimer_.stop();
    OnDisplayTimer();
}

// Runs after a refresh, when the timeout fires or through FireDisplayTimer, and ends the busy
// state that InitChild began.
void TMdiChild::OnDisplayTimer() {
    displayTimer_.stop();
    if (destroying) return;
    // A kind's own view, else the plain text control (the editor, the debug
    // display) or the text box.
    QWidget* box = kind_->View();
    if (!box) {
        box = state_.debug || state_.formId == kEditorWindow ? static_cast<QWidget*>(memo_) : mwp_;
    }
    box->setVisible(true);
    if (!inBackground_) {
        raise();
        // Only a foreground refresh raises, activates and focuses the window.
        if (mdiArea() && mdiArea()->activeSubWindow() != this) mdiArea()->setActiveSubWindow(this);
        box->setFocus();
    }
    inBackground_ = false;
    busy_ = false;
    host_.RefreshStatus();
}

}  // namespace velmora
