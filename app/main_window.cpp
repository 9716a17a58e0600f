/*
 * Implements the main window: a menu bar built from the command table, twelve function-key
 * buttons, an MDI area of child windows and a status line. Menu items and buttons both run
 * commands by code. Captions come from the command list message, and the function-key settings
 * decide which items carry F1 to F12 and what the buttons show. A WindowRegistry keeps the
 * children and calls back when one opens or all close, while this window tiles, cascades and
 * orders them. It also acts as the settings host, reporting screen size and geometry and mirroring
 * settings into menu checks.
 */
#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/command_table.h"
#include "app/window_arrangement.h"
#include "config/desktop_file.h"
#include "config/message_startup.h"
#include "display/help_file.h"
#include "display/qt/help_viewer.h"
#include "display/qt/window_registry.h"
#include "display/text_window.h"
#include "engine/fatal.h"
#include "platform/path_util.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

constexpr char kProgramRelease[] = " 7.06";
constexpr char kProgramDate[] = "July 1, 1998";

// Runs f and catches only OperationAbort, so an aborted engine operation returns to the event loop
// instead of escaping the handler; any other exception still propagates.
template <typename F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const OperationAbort&) {
    }
}

}  // namespace

TMDIForm::TMDIForm(ProgramServices& services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      windowServices_{services.platform, services.ops,      services.codes,
                      services.fonts,    services.messages, services.settings},
      ctx_{services.platform, services.ops.ModuleFiles(), services.settings, SettingsHost{},
           nullptr,           services.state.hdPath} {
    setObjectName("MDIForm");
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    // Registers this window as the platform's closer; the destructor clears it only while it still
    // points here.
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
    // Activation by creation order makes next and previous window follow the order in which the
    // windows were opened.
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
    // The tool bar's width decides how the buttons wrap, so its resize events also run FormResize.
    toolBar_->installEventFilter(this);

    registry_ = std::make_unique<WindowRegistry>(windowServices_, *this, *area_);
    // New windows are placed by the current arrangement, and when every window has closed the
    // default desktop is restored.
    registry_->onNewWindow = [this](TMdiChild* c) { ArrangeNewWindow(c); };
    registry_->clientArea = [this] { return area_->viewport()->size(); };
    registry_->onAllClosed = [this] { ResetToDefaultDeskTop(ctx_); };
    help_ = std::make_unique<HelpViewer>(services_.platform.fs);
    fileDialogs_ = std::make_unique<FileDialogs>();
    dialogs_ = std::make_unique<DialogRunner>();

    // ctx_ reaches this window through these host interfaces, so they must be set before any
    // desktop code runs on ctx_, including the onAllClosed reset above.
    ctx_.host.screen = this;
    ctx_.host.frame = this;
    ctx_.host.checks = this;
    ctx_.host.controls = this;
    ctx_.host.defaults = this;
    ctx_.host.messages = &services_.messages;
    ctx_.host.history = &services_.history;
    ctx_.windows = registry_.get();

    timer_.setSingleShot(true);
    // Being single-shot, each start of the timer leads to one ArrangeWindows call.
    connect(&timer_, &QTimer::timeout, this, [this] {
        timer_.stop();
        ArrangeWindows();
    });
    searchTimer_.setSingleShot(true);
    helpTestTimer_.setSingleShot(true);

    // The order matters: BuildCommandTable needs every action from BuildMenus, and RefreshCaptions
    // reaches RefreshToolBar, which uses the buttons made by BuildToolBar.
    BuildMenus();
    BuildToolBar();
    BuildCommandTable();
    RefreshCaptions();
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        // Only subwindows named "MdiChild" are treated as TMdiChild; others, and the null Qt sends
        // when no window is active, are ignored.
        if (w && w->objectName() == "MdiChild") ChildActivated(static_cast<TMdiChild*>(w));
    });
}

TMDIForm::~TMDIForm() {
    if (services_.platform.close == this) services_.platform.close = nullptr;
}

// ---------------------------------------------------------------- menus

void TMDIForm::BuildMenus() {
    // A std::function lets the lambda call itself for submenus. A menu under parent 0 goes on the
    // menu bar and deeper ones go into their parent menu. Menu rows store their menuAction in
    // actions_, so later code handles menus and commands alike.
    std::function<void(int, QMenu*)> fill = [&](int parent, QMenu* into) {
        for (int code : MenuChildren(parent)) {
            const CommandInfo& c = Command(code);
            if (c.isMenu) {
                QMenu* m = parent == 0 ? menuBar()->addMenu(QString()) : into->addMenu(QString());
                m->setObjectName(QString::fromLatin1(c.name));
                menus_[code] = m;
                actions_[code] = m->menuAction();
                actions_[code]->setObjectName(QString::fromLatin1(c.name));
                fill(code, m);
            } else {
                QAction* a = into->addAction(QString());
                a->setObjectName(QString::fromLatin1(c.name));
                connect(a, &QAction::triggered, this, [this, code] { Dispatch(code); });
                actions_[code] = a;
                // A separator follows each of these items in its menu.
                if (code == 20 || code == 30 || code == 40 || code == 57 || code == 66 ||
                    code == 83 || code == 95) {
                    into->addSeparator();
                }
            }
            actions_[code]->setData(code);
            // The What's This text holds the help context, kMenuHelpBase plus the code: 1132 for
            // ViewPassage.
            actions_[code]->setWhatsThis(QString::number(kMenuHelpBase + code));
        }
    };
    fill(0, nullptr);
    // The display flags 54 to 56 and the Window items 59 to 64 show a check mark.
    for (int code : {54, 55, 56, 59, 60, 61, 62, 63, 64}) actions_[code]->setCheckable(true);
    // A hidden action on Ctrl+Alt+Shift+D toggles the Debug setting, then redraws every child at
    // its current verse with the new state.
    debugState_ = new QAction(this);
    debugState_->setObjectName("DebugState");
    debugState_->setCheckable(true);
    debugState_->setVisible(false);
    debugState_->setShortcut(QKeySequence("Ctrl+Alt+Shift+D"));
    addAction(debugState_);
    connect(debugState_, &QAction::triggered, this, [this] {
        services_.settings.window.Debug = !services_.settings.window.Debug;
        CheckDebug(services_.settings.window.Debug);
        for (TMdiChild* c : registry_->Children()) {
            c->state().debug = services_.settings.window.Debug;
            c->Refresh(c->CurrentVerse());
        }
    });
}

void TMDIForm::BuildCommandTable() {
    for (int code = 1; code <= kCommandCount; ++code) {
        // Every code that has a name must have an action by now; a gap is fatal.
        if (!Command(code).name) continue;
        if (!actions_[code]) {
            FatalMessage(services_.platform, "Undefined MenuItem " + std::to_string(code));
        }
        actions_[code]->setShortcut(QKeySequence());
    }
    // Exit keeps Alt+F4, because ApplyFunctionKeyShortcuts skips code 20 when it clears shortcuts.
    actions_[20]->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Optional items: the external picture program is not part of this installation.
    actions_[37]->setVisible(false);
    actions_[42]->setVisible(false);
    UpdateCommandStates();
    ApplyFunctionKeyShortcuts();
}

// Commands listed here are enabled. Any other command is disabled by UpdateCommandStates, while
// menus, submenus included, stay enabled.
bool TMDIForm::CommandBuilt(int code) const {
    switch (code) {
        case 20:  // FileExit
        case 30:  // SearchSetRange
        case 32:  // ViewPassage
        case 40:  // SelectVersions
        case 54:
        case 55:
        case 56:  // Strong's, footnotes, variants
        case 59:
        case 60:
        case 61:
        case 62:
        case 63:
        case 64:
        case 65:
        case 66:  // the Window menu
        case 68:
        case 69:
        case 70:
        case 71:
        case 72:  // the DeskTop menu
        case 97:
        case 98:
        case 99:
        case 100:
            return true;
        default:
            return Command(code).isMenu;
    }
}

void TMDIForm::UpdateCommandStates() {
    const bool engineUp = services_.ops.VersionCount() > 0;
    for (int code = 1; code <= kCommandCount; ++code) {
        if (!actions_[code]) continue;
        bool on = CommandBuilt(code);
        // Set Range, Passage and Select Versions also need at least one Bible version in the
        // engine.
        if ((code == 32 || code == 30 || code == 40) && !engineUp) on = false;
        actions_[code]->setEnabled(on);
    }
}

// Clears every shortcut except Exit's, then gives the code in FunctionKey[k-1] the shortcut Fk:
// with FunctionKey[1] = 32, F2 runs View Passage. Codes out of range, codes without an action and
// codes naming a menu are skipped. If two keys name one code, the later key replaces the earlier
// one.
void TMDIForm::ApplyFunctionKeyShortcuts() {
    for (int code = 1; code <= kCommandCount; ++code) {
        if (actions_[code] && code != 20) actions_[code]->setShortcut(QKeySequence());
    }
    const auto& keys = services_.settings.options.FunctionKey;
    for (int k = 1; k <= 12; ++k) {
        int code = keys[k - 1];
        if (code < 1 || code > kCommandCount || !actions_[code] || Command(code).isMenu) continue;
        actions_[code]->setShortcut(QKeySequence(Qt::Key_F1 + (k - 1)));
        actions_[code]->setShortcutContext(Qt::WindowShortcut);
    }
}

std::string TMDIForm::CommandCaption(int code) const {
    // Takes the caption part of line `code` of the command list message, then the table's fallback
    // when that is empty, and an empty string when the table has none either.
    CommandLine line =
        SplitCommandLine(services_.messages.GetMessageLine(kCommandListMessage, code));
    if (!line.caption.empty()) return line.caption;
    const char* fallback = Command(code).fallbackCaption;
    return fallback ? fallback : std::string();
}

void TMDIForm::RefreshCaptions() {
    std::string title = services_.messages.GetMessageLine(kCommandListMessage, 0);
    if (title.empty()) title = kApplicationTitle;
    setWindowTitle(ToQt(title + kProgramRelease + " (" + kProgramDate + ")"));
    for (int code = 1; code <= kCommandCount; ++code) {
        if (actions_[code]) actions_[code]->setText(ToQt(CommandCaption(code)));
    }
    RefreshToolBar();
}

// ---------------------------------------------------------------- tool bar

void TMDIForm::BuildToolBar() {
    for (int k = 1; k <= 12; ++k) {
        auto* b = new QPushButton(QString("f%1").arg(k), toolBar_);
        b->setObjectName(QString("F%1").arg(k));
        b->setProperty("tag", k);
        b->setFocusPolicy(Qt::NoFocus);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QPushButton::clicked, this, [this, k] { ButtonClicked(k); });
        buttons_[k] = b;
    }
    LayOutToolBar();
}

void TMDIForm::ButtonClicked(int k) {
    // FunctionKey is zero-based while the buttons are numbered 1 to 12, hence k - 1. A key holding
    // 0 or less does nothing.
    int code = services_.settings.options.FunctionKey[k - 1];
    if (code > 0) RunCommand(code);
    // Without a command the button configuration would open (not part of
    // this program yet).
}

void TMDIForm::RefreshToolBar() {
    const std::string hint = services_.messages.GetMessageLine(582, 0);
    const bool icon = services_.settings.window.ToolBarMode == kIconToolBar;
    for (int k = 1; k <= 12; ++k) {
        QPushButton* b = buttons_[k];
        b->setText(QString("f%1").arg(k));
        b->setToolTip(ToQt(hint));
        int code = services_.settings.options.FunctionKey[k - 1];
        if (code < 1 || code > kCommandCount) continue;
        CommandLine line =
            SplitCommandLine(services_.messages.GetMessageLine(kCommandListMessage, code));
        // The plain caption is used for the button. For F2 on "&Passage$ViewPassage", text mode
        // shows "F2 Passage", while icon mode shows "F2" and puts the caption in the tip.
        std::string text = PlainCaption(line.caption.empty() ? CommandCaption(code) : line.caption);
        if (icon) {
            b->setText(QString("F%1").arg(k));
            b->setToolTip(QString("F%1 ").arg(k) + ToQt(text));
        } else {
            b->setText(QString("F%1 ").arg(k) + ToQt(text));
            b->setToolTip(QString("F%1 ").arg(k) + ToQt(text));
        }
    }
    // Shortcuts are applied again so they follow the same key assignments as the buttons.
    ApplyFunctionKeyShortcuts();
}

void TMDIForm::LayOutToolBar() {
    const MainWindowSettings& s = services_.settings.window;
    const int rows = s.ToolBarRows(), columns = s.ToolBarColumns();
    const int buttonHeight = buttons_[1]->sizeHint().height();
    ToolBarLayout l = ::velmora::LayOutToolBar(rows, columns, toolBar_->width(), buttonHeight);
    toolBar_->setFixedHeight(l.height);
    for (int k = 1; k <= 12; ++k) {
        const WindowRect& r = l.buttons[k - 1];
        buttons_[k]->setGeometry(r.left, r.top, r.width, r.height);
        // Buttons past rows times columns are hidden: one row of six shows only F1 to F6.
        buttons_[k]->setVisible(k <= rows * columns);
    }
}

void TMDIForm::FormResize() {
    // Nothing is laid out until the settings mark the window as initialised.
    if (!services_.settings.window.Initialised) return;
    LayOutToolBar();
    if (arrangeOnResize_) ArrangeWindows();
}

bool TMDIForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == toolBar_ && event->type() == QEvent::Resize) FormResize();
    return QMainWindow::eventFilter(watched, event);
}

void TMDIForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// ---------------------------------------------------------------- arrangements

QSize TMDIForm::ArrangeArea() const {
    // The client area below the menu, less the tool bar (when shown), the
    // status area and a margin of 4.
    const QWidget* central = centralWidget();
    // Example: a central widget 800 by 600 with a visible tool bar 40 high and a status area 20
    // high gives 796 by 536. Negative results are clamped to 0.
    int h = central->height() - (toolBar_->isVisible() ? toolBar_->height() : 0) -
            statusArea_->height() - 4;
    int w = central->width() - 4;
    return QSize(std::max(0, w), std::max(0, h));
}

void TMDIForm::ArrangeWindows() {
    const int arrangement = services_.settings.window.WindowArrangement;
    std::vector<TMdiChild*> children = registry_->Children();
    if (arrangement == kArrangeCascade) {
        area_->cascadeSubWindows();
    } else if (arrangement >= kArrangeHorizontal && arrangement <= kArrangeVlrStyle) {
        // Tiling needs normal windows, so maximized ones are restored, except in the study layout.
        if (arrangement != kArrangeVlrStyle) {
            for (TMdiChild* c : children) {
                if (c->isMaximized()) c->showNormal();
            }
        }
        std::vector<ArrangedWindow> windows;
        for (TMdiChild* c : children) {
            windows.push_back({c->kind(), !c->isMinimized() && !c->isMaximized(), false});
        }
        const QSize a = ArrangeArea();
        const MainWindowSettings& s = services_.settings.window;
        auto rects = ArrangeGeometry(arrangement, windows, a.width(), a.height(), s.VlrStyleHeight,
                                     s.VlrStyleWidth);
        for (size_t i = 0; i < children.size(); ++i) {
            // A window without a rectangle keeps its geometry, and geometry is set only when it
            // differs.
            if (!rects[i]) continue;
            QRect r(rects[i]->left, rects[i]->top, rects[i]->width, rects[i]->height);
            if (children[i]->geometry() != r) children[i]->setGeometry(r);
        }
        // Record to search windows are lowered first, then picture and editor windows are raised
        // and all others lowered, so picture and editor windows end on top.
        for (TMdiChild* c : children) {
            if (c->kind() >= kRecordWindow && c->kind() <= kSearchWindow) c->lower();
        }
        for (TMdiChild* c : children) {
            if (c->kind() == kPictureWindow || c->kind() == kEditorWindow) {
                c->raise();
            } else {
                c->lower();
            }
        }
    }
    // The scroll bars are switched off again after arranging.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TMDIForm::ArrangeNewWindow(TMdiChild* child) {
    const MainWindowSettings& s = services_.settings.window;
    const QSize a = ArrangeArea();
    auto r = NewWindowGeometry(s.WindowArrangement, child->kind(), a.width(), a.height(),
                               s.VlrStyleHeight, s.VlrStyleWidth);
    // With no rectangle for this kind and arrangement, the window keeps the placement it already
    // has.
    if (r) child->setGeometry(r->left, r->top, r->width, r->height);
}

void TMDIForm::ArrangementToggle(int code) {
    // Item 59 gives arrangement 1, and so on up to 63, which gives 5; CheckArrangement uses the
    // same mapping.
    const int arrangement = code - 58;  // 59 Cascade .. 63 study layout
    const bool on = actions_[code]->isChecked();
    // Unchecking the other arrangement items keeps at most one of them checked.
    for (int c = 59; c <= 63; ++c) {
        if (c != code) actions_[c]->setChecked(false);
    }
    vlrArrangement_ = false;
    if (code == 63) {
        vlrArrangement_ = true;
        // Of kind 4 only the last stays open, of kind 5 likewise, of kinds 6
        // and 7 together likewise.
        TMdiChild* last4 = nullptr;
        TMdiChild* last5 = nullptr;
        TMdiChild* last67 = nullptr;
        std::vector<TMdiChild*> children = registry_->Children();
        for (TMdiChild* c : children) {
            if (c->kind() == kRecordWindow) last4 = c;
            if (c->kind() == kPassageWindow) last5 = c;
            if (c->kind() == kVerseListWindow || c->kind() == kSearchWindow) last67 = c;
        }
        for (TMdiChild* c : children) {
            if (c->kind() >= kRecordWindow && c->kind() <= kSearchWindow && c != last4 &&
                c != last5 && c != last67) {
                c->close();
            }
        }
        // Pending deferred deletions run now, so windows just closed are gone before the layout is
        // computed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (on) {
        services_.settings.window.WindowArrangement = arrangement;
        ArrangeWindows();
    } else {
        // Unchecking stops arranging; the windows stay where they are.
        services_.settings.window.WindowArrangement = kArrangeNone;
    }
}

void TMDIForm::ArrangeIcons() {
    // The minimised windows in a row along the bottom of the area.
    int x = 0;
    const int bottom = area_->viewport()->height();
    for (TMdiChild* c : registry_->Children()) {
        if (!c->isMinimized()) continue;
        QSize s = c->size();
        c->move(x, bottom - s.height());
        // Example: two minimised windows 160 wide go to x 0 and x 160.
        x += s.width();
    }
}

// ---------------------------------------------------------------- display flags

void TMDIForm::ToggleDisplayFlag(int code) {
    TMdiChild* c = CurrentChild();
    // A passage to search window takes the flag itself when it supports it; otherwise the default
    // for new windows is toggled instead.
    if (c && c->kind() >= kPassageWindow && c->kind() <= kSearchWindow) {
        bool available = code == 54   ? c->StrongsAvailable()
                         : code == 55 ? c->FootNotesAvailable()
                                      : c->VariantsAvailable();
        if (available) {
            if (code == 54) c->ToggleStrongs();
            if (code == 55) c->ToggleFootNotes();
            if (code == 56) c->ToggleVariants();
            UpdateDisplayChecks();
            return;
        }
    }
    MainWindowSettings& s = services_.settings.window;
    bool& flag = code == 54   ? s.DefaultStrongs
                 : code == 55 ? s.DefaultFootNotes
                              : s.DefaultVariants;
    flag = !flag;
    actions_[code]->setChecked(flag);
}

void TMDIForm::UpdateDisplayChecks() {
    TMdiChild* c = CurrentChild();
    const MainWindowSettings& s = services_.settings.window;
    // The checks show the current window's flags, or the defaults when no passage to search window
    // is current.
    if (c && c->kind() >= kPassageWindow && c->kind() <= kSearchWindow) {
        actions_[54]->setChecked(c->state().strongs);
        actions_[55]->setChecked(c->state().footNotes);
        actions_[56]->setChecked(c->state().variants);
    } else {
        actions_[54]->setChecked(s.DefaultStrongs);
        actions_[55]->setChecked(s.DefaultFootNotes);
        actions_[56]->setChecked(s.DefaultVariants);
    }
}

void TMDIForm::DisplayFlagsChanged(TMdiChild*) {
    UpdateDisplayChecks();
}

// ---------------------------------------------------------------- host

TMdiChild* TMDIForm::CurrentChild() const {
    // The registry's current child comes first; otherwise Qt's current subwindow is used, if it is
    // an MdiChild that is not being destroyed.
    TMdiChild* c = registry_->current();
    registry_->IsChildValid(c);
    if (c) return c;
    QMdiSubWindow* w = area_->currentSubWindow();
    if (w && w->objectName() == "MdiChild") {
        auto* child = static_cast<TMdiChild*>(w);
        if (!child->destroying) return child;
    }
    return nullptr;
}

void TMDIForm::RefreshStatus() {
    const MainWindowSettings& s = services_.settings.window;
    // Status text is the desktop name, then the current window's title and the default range in
    // brackets, each set off by three spaces.
    QString text = ToQt(s.DeskTopName);
    if (TMdiChild* c = CurrentChild()) text += "   " + c->windowTitle();
    if (!s.DefaultRange.empty()) text += "   [" + ToQt(s.DefaultRange) + "]";
    statusLine_->setText(text);
}

void TMDIForm::SyncWindows(TMdiChild* source, int verse) {
    Guarded([&] { registry_->SyncWindows(source, verse); });
}

void TMDIForm::ShowHelp(int helpId) {
    // Context 0 opens the manual instead.
    if (helpId == 0) return ShowManual(0);
    FileSystem& fs = services_.platform.fs;
    const StartupState& st = services_.state;
    std::string helpFile = st.helpFile;
    // A help file that is unset or missing is derived from sourcePath, or from hdPath when
    // sourcePath is empty, and the language code.
    if (helpFile.empty() || !fs.Exists(helpFile)) {
        helpFile =
            HelpFileFor(fs, st.sourcePath.empty() ? st.hdPath : st.sourcePath, st.language.code);
    }
    help_->SetFiles(helpFile, ManualFileFor(fs, st.sourcePath.empty() ? st.hdPath : st.sourcePath,
                                            st.language.code));
    help_->ShowContext(helpId, false);
}

void TMDIForm::ShowManual(int context) {
    FileSystem& fs = services_.platform.fs;
    const StartupState& st = services_.state;
    const std::string dir = st.sourcePath.empty() ? st.hdPath : st.sourcePath;
    std::string helpFile =
        st.helpFile.empty() ? HelpFileFor(fs, dir, st.language.code) : st.helpFile;
    help_->SetFiles(helpFile, ManualFileFor(fs, dir, st.language.code));
    help_->ShowContext(context, true);
}

void TMDIForm::ChildActivated(TMdiChild* child) {
    // Ignored for null or dying windows, before the window is initialised, and when the child is
    // already current, so activating it again does not switch the engine's version again.
    if (!child || child->destroying) return;
    if (!services_.settings.window.Initialised) return;
    if (registry_->current() == child) return;
    registry_->SetCurrent(child);
    Guarded([&] { child->UseVersion(); });
    UpdateDisplayChecks();
    RefreshStatus();
}

void TMDIForm::ChildClosing(TMdiChild* child) {
    registry_->Forget(child);
    UpdateDisplayChecks();
    RefreshStatus();
}

// Returns false, so the key event is never consumed here.
bool TMDIForm::SpeedKey(QKeyEvent*) {
    // The function keys are shortcuts of the menu items they run; Qt hands
    // them to the items before a window sees them.
    return false;
}

TMdiChild* TMDIForm::OpenPassageWindow(int version, int verse, const DisplayFlags& flags) {
    TMdiChild* c = nullptr;
    // The result is null when the registry returns none or the open aborts. Only a window that
    // opened becomes current and active.
    Guarded([&] { c = registry_->OpenPassageWindow(version, verse, flags); });
    if (c) {
        registry_->SetCurrent(c);
        area_->setActiveSubWindow(c);
        UpdateDisplayChecks();
        RefreshStatus();
    }
    return c;
}

void TMDIForm::keyPressEvent(QKeyEvent* event) {
    // F1 arrives here only when no action's shortcut has taken it first; it then opens the main
    // window's help.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelp(kMainWindowHelp);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------- settings host

int TMDIForm::ScreenWidth() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Falls back to 1024 by 768 when no screen is known.
    return s ? s->availableGeometry().width() : 1024;
}

int TMDIForm::ScreenHeight() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().height() : 768;
}

FrameRect TMDIForm::Geometry() {
    QRect r = geometry();
    return FrameRect{r.top(), r.left(), r.width(), r.height()};
}

void TMDIForm::SetGeometry(const FrameRect& rect) {
    // Sizes of zero or less are ignored, and a geometry equal to the current one is not set again.
    if (rect.width <= 0 || rect.height <= 0) return;
    QRect r(rect.left, rect.top, rect.width, rect.height);
    if (geometry() != r) setGeometry(r);
}

void TMDIForm::CheckArrangement(int arrangement) {
    // Arrangement n checks item 58 + n; any value outside 1 to 5 leaves all five unchecked.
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
    for (int k = 1; k <= 12; ++k) {
        buttons_[k]->setToolTipDuration(on ? -1 : 0);
    }
}

void TMDIForm::SetToolBarVisible(bool on) {
    toolBar_->setVisible(on);
}

void TMDIForm::SetBusy(bool busy) {
    if (busy) {
        // Qt stacks override cursors, so each busy call must be matched by exactly one non-busy
        // call.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void TMDIForm::EnsureDisplaySlots() {
    // One display slot per registered version: a window's version id is the
    // slot it shows.
    EngineInterface& ops = services_.ops;
    // Adds slots until there is one per version, each at the next index.
    while (ops.DisplaySlotCount() < ops.VersionCount()) {
        ops.AddDisplaySlot(ops.DisplaySlotCount(), 1);
    }
}

void TMDIForm::ApplyDefaultVersion(int version, bool footNotes, bool variants, bool strongs) {
    EnsureDisplaySlots();
    // A version without a slot is ignored.
    if (version < 0 || version >= services_.ops.DisplaySlotCount()) {
        return;
    }
    Guarded([&] { services_.ops.SetVOpt(version, footNotes, variants, strongs); });
}

void TMDIForm::SetDefaultRange(const std::string& range) {
    // Ranges longer than 32 characters are cut to their first 32.
    services_.settings.window.DefaultRange = range.size() > 32 ? range.substr(0, 32) : range;
}

void TMDIForm::RefreshNamedRanges() {}

void TMDIForm::RequestClose() {
    closeRequested_ = true;
    // The close runs from the event loop once the caller has returned.
    QTimer::singleShot(0, this, [this] { close(); });
}

// ---------------------------------------------------------------- activation

void TMDIForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // On regaining activation, the registry's remembered child is made the active subwindow and
    // given focus again.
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
