/*
 * Builds the program frame and answers what the settings, windows and desktop ask of it. The
 * constructor lays out the tool bar, the multiple-document area and the status line. It creates
 * the window registry and the helpers, then points the settings context's host interfaces back at
 * the frame. Geometry and SetGeometry keep the place that was asked for and the place that was
 * given, so reading the place back returns what was asked. Menu check marks, tool-bar tool tips,
 * the busy cursor, the default version and range, and theme and activation changes are handled
 * here as well.
 */
#include "app/qt/main_window.h"

#include "config/program_start.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/qt/program_icon.h"
#include "app/window_arrangement.h"
#include "config/desktop_file.h"
#include "config/message_startup.h"
#include "display/qt/help_viewer.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"
#include "engine/guarded.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/font_chooser.h"
#include "platform/qt/qt_text.h"

namespace velmora {

TMDIForm::TMDIForm(ProgramServices& services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      windowServices_{services.platform, services.ops,      services.codes,  services.fonts,
                      services.messages, services.settings, services.search, services.notes},
      ctx_{services.platform, services.ops.ModuleFiles(), services.settings, SettingsHost{},
           nullptr,           services.state.hdPath} {
    // The clipboard is not part of the brace-initialised list, so it is set here.
    windowServices_.clipboard = &services.clipboard;
    setObjectName("MDIForm");
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setWindowIcon(ProgramIcon());
    // Lets a fatal message reach RequestClose; the destructor clears this only while it still
    // points at this frame.
    services_.platform.close = this;

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolBar_ = new QWidget(central);
    toolBar_->setObjectName("ToolBarArea");
    area_ = new QMdiArea(central);
    area_->setObjectName("MdiArea");
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setActivationOrder(QMdiArea::CreationOrder);
    statusArea_ = new QWidget(central);
    statusArea_->setObjectName("StatusArea");
    auto* statusLayout = new QHBoxLayout(statusArea_);
    statusLayout->setContentsMargins(4, 2, 4, 2);
    statusLine_ = new QLabel(statusArea_);
    statusLine_->setObjectName("StatusLine");
    statusLayout->addWidget(statusLine_, 1);
    layout->addWidget(toolBar_);
    layout->addWidget(area_, 1);
    layout->addWidget(statusArea_);
    setCentralWidget(central);
    // The tool bar's events pass through this frame's eventFilter first.
    toolBar_->installEventFilter(this);

    // Needs area_ to exist already; new windows are arranged, and closing the last window resets
    // the desktop to the default.
    registry_ = std::make_unique<WindowRegistry>(windowServices_, *this, *area_);
    registry_->onNewWindow = [this](TMdiChild* c) { ArrangeNewWindow(c); };
    registry_->clientArea = [this] { return area_->viewport()->size(); };
    registry_->onAllClosed = [this] { ResetToDefaultDeskTop(ctx_); };
    help_ = std::make_unique<HelpViewer>(services_.platform.fs);
    fileDialogs_ = std::make_unique<FileDialogs>();
    dialogs_ = std::make_unique<DialogRunner>();
    fontChooser_ = std::make_unique<FontChooser>();
    TakeSystemColours();

    // The settings context's empty host gets the frame's interfaces, and its null window pointer
    // gets the registry, which now exists.
    ctx_.host.screen = this;
    ctx_.host.frame = this;
    ctx_.host.checks = this;
    ctx_.host.controls = this;
    ctx_.host.defaults = this;
    ctx_.host.messages = &services_.messages;
    ctx_.host.history = &services_.history;
    ctx_.windows = registry_.get();

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        timer_.stop();
        ArrangeWindows();
    });
    searchTimer_.setSingleShot(true);
    helpTestTimer_.setSingleShot(true);

    // Captions are set after the menus, tool bar and command table are built, because
    // RefreshCaptions names their items.
    BuildMenus();
    BuildToolBar();
    BuildCommandTable();
    RefreshCaptions();
    // Only sub-windows named "MdiChild" are treated as text windows; a null argument, which means
    // nothing is active, is ignored.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (w && w->objectName() == "MdiChild") ChildActivated(static_cast<TMdiChild*>(w));
    });
}

TMDIForm::~TMDIForm() {
    if (services_.platform.close == this) services_.platform.close = nullptr;
}

// ---------------------------------------------------------------- settings host

int TMDIForm::ScreenWidth() {
    // screen() can be null before the frame is shown; then the primary screen is used, and 1024 is
    // used when there is no screen at all.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().width() : 1024;
}

int TMDIForm::ScreenHeight() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().height() : 768;
}

// The frame's place is its outer rectangle, title bar included, measured
// from the corner of the screen's available area; a maximised frame is the
// whole of that area, and a frame given the whole area is maximised.
QRect TMDIForm::AvailableArea() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Reports the whole area when maximised, else the outer rectangle relative to the area. If that
// still equals placed_, the asked rectangle is returned. For example, asking {top 10, left 0,
// width 2000, height 600} on a 1920×1040 area places {10, 0, 1920, 600}, and reading back gives
// the 2000 that was asked.
FrameRect TMDIForm::Geometry() {
    const QRect area = AvailableArea();
    // While the frame stays where it was put, the place asked for (a
    // desktop's lines set it one value at a time, and each is fitted only
    // with the others).
    const FrameRect shown = isMaximized()
                                ? FrameRect{0, 0, area.width(), area.height()}
                                : [&] {
                                      const QRect r = frameGeometry().translated(-area.topLeft());
                                      return FrameRect{r.top(), r.left(), r.width(), r.height()};
                                  }();
    return shown == placed_ ? asked_ : shown;
}

void TMDIForm::SetGeometry(const FrameRect& rect) {
    // Non-positive sizes are ignored, leaving asked_ and placed_ unchanged.
    if (rect.width <= 0 || rect.height <= 0) return;
    const QRect area = AvailableArea();
    const int width = std::min(rect.width, area.width());
    const int height = std::min(rect.height, area.height());
    asked_ = rect;
    // A rectangle covering the whole area, after capping, maximises the frame.
    if (width == area.width() && height == area.height()) {
        if (!isMaximized()) showMaximized();
        placed_ = FrameRect{0, 0, area.width(), area.height()};
        return;
    }
    // The frame must leave the maximised state before it can be moved and resized.
    if (isMaximized()) showNormal();
    // Within the area, title bar and all: a frame never starts above or
    // beside the screen's usable part.
    const int left = std::clamp(rect.left, 0, area.width() - width);
    const int top = std::clamp(rect.top, 0, area.height() - height);
    // resize sets the inner size while the rectangle is outer, so the border and title sizes are
    // subtracted; the minimum is 1.
    const QSize edges = frameGeometry().size() - geometry().size();
    move(area.left() + left, area.top() + top);
    resize(std::max(width - edges.width(), 1), std::max(height - edges.height(), 1));
    // placed_ records what the window system actually gave, which may differ from what was asked.
    const QRect r = frameGeometry().translated(-area.topLeft());
    placed_ = FrameRect{r.top(), r.left(), r.width(), r.height()};
}

void TMDIForm::CheckArrangement(int arrangement) {
    // Items 59 to 63 map to arrangements 1 to 5; an arrangement outside that range checks none of
    // them.
    for (int code = 59; code <= 63; ++code) actions_[code]->setChecked(code - 58 == arrangement);
    vlrArrangement_ = arrangement == kArrangeVlrStyle;
}

void TMDIForm::CheckSyncScrolling(bool on) {
    actions_[64]->setChecked(on);
}

void TMDIForm::CheckDebug(bool on) {
    debugState_->setChecked(on);
}

void TMDIForm::SetHints(bool on) {
    // Buttons 1 to 12 only, since index 0 is unused; -1 keeps Qt's length-based tool-tip time.
    for (int k = 1; k <= 12; ++k) {
        buttons_[k]->setToolTipDuration(on ? -1 : 0);
    }
}

void TMDIForm::SetToolBarVisible(bool on) {
    toolBar_->setVisible(on);
}

// Override cursors stack, so each SetBusy(true) needs a matching SetBusy(false).
void TMDIForm::SetBusy(bool busy) {
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

// The global qualifier calls the free function of the same name rather than this member.
void TMDIForm::EnsureDisplaySlots() {
    ::velmora::EnsureDisplaySlots(services_.ops);
}

void TMDIForm::ApplyDefaultVersion(int version, bool footNotes, bool variants, bool strongs) {
    EnsureDisplaySlots();
    // Slots are ensured first so the count is current; a version outside them is not set.
    if (version < 0 || version >= services_.ops.DisplaySlotCount()) {
        return;
    }
    Guarded([&] { services_.ops.SetVOpt(version, footNotes, variants, strongs); });
}

void TMDIForm::SetDefaultRange(const std::string& range) {
    // The range is capped at 32 characters; a 40-character range keeps its first 32.
    services_.settings.window.DefaultRange = range.size() > 32 ? range.substr(0, 32) : range;
    ApplySearchRange();
}

void TMDIForm::ApplySearchRange() {
    // The range is read against the current version (the default version,
    // made current just before); an empty or unreadable one leaves the
    // search range as it was.
    const std::string& range = services_.settings.window.DefaultRange;
    // With no versions there is nothing to read the range against.
    if (range.empty() || services_.ops.VersionCount() == 0) return;
    Guarded([&] { services_.search.SetSearchRange(range); });
}

void TMDIForm::RefreshNamedRanges() {
    // The keywords (whole version, Old and New Testament) and typed ranges
    // both come out as verse numbers of one version; after the version
    // changes they are read again against the new one.
    ApplySearchRange();
}

// closing() is true at once, but the close runs from the event loop after the caller has returned.
void TMDIForm::RequestClose() {
    closeRequested_ = true;
    QTimer::singleShot(0, this, [this] { close(); });
}

// ---------------------------------------------------------------- activation

void TMDIForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ThemeChange) {
        // The desktop's theme changed: the system colours follow it.
        TakeSystemColours();
        // Windows are redrawn only once the settings are initialised.
        if (services_.settings.window.Initialised) RedisplayAll();
        return;
    }
    if (event->type() != QEvent::ActivationChange) return;
    // On regaining activation, the registry's current text window is made active again and given
    // focus.
    if (isActiveWindow()) {
        TMdiChild* remembered = registry_->current();
        registry_->IsChildValid(remembered);
        if (remembered) {
            area_->setActiveSubWindow(remembered);
            remembered->setFocus();
        }
    }
}

}  // namespace velmora
