// The main window's menus and tool bar: the main menu built from the command
// table, the commands built so far, the function-key shortcuts, the captions
// from the message file, and the twelve function-key buttons.

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/command_table.h"
#include "app/program_version.h"
#include "app/qt/main_window.h"
#include "app/window_arrangement.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"
#include "engine/fatal.h"
#include "engine/store_modules.h"
#include "platform/qt/qt_text.h"

namespace velmora {

// ---------------------------------------------------------------- menus

void TMDIForm::BuildMenus() {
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
                if (code == 20 || code == 30 || code == 40 || code == 57 || code == 66 ||
                    code == 83 || code == 95) {
                    into->addSeparator();
                }
            }
            actions_[code]->setData(code);
            actions_[code]->setWhatsThis(QString::number(kMenuHelpBase + code));
        }
    };
    fill(0, nullptr);
    for (int code : {54, 55, 56, 59, 60, 61, 62, 63, 64}) actions_[code]->setCheckable(true);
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
        if (!Command(code).name) continue;
        if (!actions_[code]) {
            FatalMessage(services_.platform, "Undefined MenuItem " + std::to_string(code));
        }
        actions_[code]->setShortcut(QKeySequence());
    }
    actions_[20]->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // Optional items: the Bible stories are not part of this installation;
    // Maps shows once an image collection is installed (UpdateCommandStates).
    actions_[37]->setVisible(false);
    actions_[42]->setVisible(false);
    UpdateCommandStates();
    ApplyFunctionKeyShortcuts();
}

bool TMDIForm::CommandBuilt(int code) const {
    switch (code) {
        case 3:
        case 4:
        case 5:  // ImportNotes, ImportTopics, ImportDefinitions
        case 8:
        case 9:
        case 10:  // ExportNotes, ExportTopics, ExportDefinitions
        case 41:  // SelectNotes
        case 74:  // UtilitiesMakeNewNoteSet
        case 6:   // ImportVerseList
        case 11:  // ExportVerseList
        case 12:  // ExportVerses
        case 22:
        case 23:
        case 24:
        case 25:  // the note editor
        case 57:  // the configuration in the editor
        case 26:  // EditVerseList
        case 33:  // ViewVerseList
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:  // the print commands
        case 19:
        case 44:  // printer options
        case 20:  // FileExit
        case 28:  // SearchPhrase
        case 29:  // SearchWord
        case 30:  // SearchSetRange
        case 32:  // ViewPassage
        case 34:  // ViewNote
        case 35:  // ViewDefinition
        case 36:  // ViewTopic
        case 37:  // ViewMaps
        case 38:  // ViewNext
        case 39:  // ViewPrevious
        case 40:  // SelectVersions
        case 46:
        case 47:
        case 48:
        case 49:
        case 50:  // the fonts
        case 51:  // colours
        case 52:  // preferences
        case 53:  // speed keys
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
        case kCopyToDiskCommand:
        case kVerifyCdCommand:
        case kCalendarCommand:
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
        if ((code == 3 || code == 4 || code == 5 || code == 8 || code == 9 || code == 10 ||
             code == 6 || code == 11 || code == 26 || (code >= 22 && code <= 24) || code == 30 ||
             code == 32 || code == 33 ||
             code == 34 || code == 35 || code == 36 || code == 40 || (code >= 14 && code <= 18)) &&
            !engineUp) {
            on = false;
        }
        // Import and export need a module of their kind.
        const StoreModules& stores = services_.ops.RecordStores();
        if ((code == 3 || code == 8) && stores.Count(kStoreNotes) == 0) on = false;
        if ((code == 4 || code == 9) && stores.Count(kStoreTopics) == 0) on = false;
        if ((code == 5 || code == 10) &&
            stores.Count(kStoreGreek) + stores.Count(kStoreHebrew) == 0) {
            on = false;
        }
        actions_[code]->setEnabled(on);
    }
    // The maps are an image collection's pictures, listed by a topic.
    const bool maps = services_.ops.RecordStores().Count(kStoreImages) > 0 &&
                      services_.ops.RecordStores().Count(kStoreTopics) > 0;
    actions_[37]->setVisible(maps);
    actions_[37]->setEnabled(maps);
    EnableButtons();
}

namespace {

// The function key a shortcut is (1..12), 0 for any other shortcut.
int FunctionKeyOf(const QKeySequence& shortcut) {
    for (int k = 1; k <= 12; ++k) {
        if (shortcut == QKeySequence(Qt::Key_F1 + (k - 1))) return k;
    }
    return 0;
}

}  // namespace

// A menu item holds one shortcut. An F key stays on the item it is on while
// the key still runs that item's command (so a key just assigned keeps it);
// any other F key comes off. Free items then take their keys, the later key
// of a command first, as when each key in turn sets its item's shortcut.
void TMDIForm::ApplyFunctionKeyShortcuts() {
    const auto& keys = services_.settings.options.FunctionKey;
    for (int code = 1; code <= kCommandCount; ++code) {
        if (!actions_[code] || code == 20) continue;
        const int k = FunctionKeyOf(actions_[code]->shortcut());
        if (k == 0 || keys[k - 1] != code) actions_[code]->setShortcut(QKeySequence());
    }
    for (int k = 12; k >= 1; --k) {
        const int code = keys[k - 1];
        if (code < 1 || code > kCommandCount || !actions_[code] || Command(code).isMenu ||
            code == 20) {
            continue;
        }
        const QKeySequence key(Qt::Key_F1 + (k - 1));
        bool held = false;
        for (QAction* a : actions_) held = held || (a && a->shortcut() == key);
        if (held || !actions_[code]->shortcut().isEmpty()) continue;
        actions_[code]->setShortcut(key);
        actions_[code]->setShortcutContext(Qt::WindowShortcut);
    }
}

std::string TMDIForm::CommandCaption(int code) const {
    CommandLine line =
        SplitCommandLine(services_.messages.GetMessageLine(kCommandListMessage, code));
    if (!line.caption.empty()) return line.caption;
    const char* fallback = Command(code).fallbackCaption;
    return fallback ? fallback : std::string();
}

void TMDIForm::RefreshCaptions() {
    std::string title = services_.messages.GetMessageLine(kCommandListMessage, 0);
    if (title.empty()) title = kApplicationTitle;
    setWindowTitle(ToQt(title + " " + kProgramVersion + " (" + kProgramBuildDate + ")"));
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
        // Reached by Tab, not taken by a click: a key pressed on a button
        // configures it.
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, k] { ButtonClicked(k); });
        buttons_[k] = b;
    }
    LayOutToolBar();
}

void TMDIForm::ButtonClicked(int k) {
    int code = services_.settings.options.FunctionKey[k - 1];
    if (code > 0) {
        RunCommand(code);
    } else {
        ConfigureButton(k);
    }
}

void TMDIForm::EnableButtons() {
    const auto& keys = services_.settings.options.FunctionKey;
    for (int k = 1; k <= 12; ++k) {
        const int code = keys[k - 1];
        QAction* a = code >= 1 && code <= kCommandCount ? actions_[code] : nullptr;
        buttons_[k]->setEnabled(code == 0 || (a && a->isEnabled()));
    }
}

void TMDIForm::RefreshToolBar() {
    const std::string hint = services_.messages.GetMessageLine(582, 0);
    const bool icon = services_.settings.window.ToolBarMode == kIconToolBar;
    for (int k = 1; k <= 12; ++k) {
        QPushButton* b = buttons_[k];
        b->setText(QString("f%1").arg(k));
        b->setToolTip(ToQt(hint));
        int code = services_.settings.options.FunctionKey[k - 1];
        if (code < 1 || code > kCommandCount || !Command(code).name) continue;
        CommandLine line =
            SplitCommandLine(services_.messages.GetMessageLine(kCommandListMessage, code));
        std::string text = PlainCaption(line.caption.empty() ? CommandCaption(code) : line.caption);
        if (icon) {
            b->setText(QString("F%1").arg(k));
            b->setToolTip(QString("F%1 ").arg(k) + ToQt(text));
        } else {
            b->setText(QString("F%1 ").arg(k) + ToQt(text));
            b->setToolTip(QString("F%1 ").arg(k) + ToQt(text));
        }
    }
    ApplyFunctionKeyShortcuts();
    ApplySpeedKeys();
    EnableButtons();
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
        buttons_[k]->setVisible(k <= rows * columns);
    }
}

void TMDIForm::FormResize() {
    if (!services_.settings.window.Initialised) return;
    LayOutToolBar();
    if (arrangeOnResize_) ArrangeWindows();
}

bool TMDIForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == toolBar_ && event->type() == QEvent::Resize) FormResize();
    // A right click on a button (on its place, when the button is disabled)
    // or a key pressed while it has the focus opens its configuration.
    if (watched == toolBar_ || (watched && watched->parent() == toolBar_)) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                const QPoint at = static_cast<QWidget*>(watched)->mapTo(toolBar_, mouse->position().toPoint());
                for (int k = 1; k <= 12; ++k) {
                    if (buttons_[k]->isVisible() && buttons_[k]->geometry().contains(at)) {
                        ConfigureButton(k);
                        return true;
                    }
                }
            }
        } else if (event->type() == QEvent::KeyPress && watched != toolBar_) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool passes = key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                                key == Qt::Key_Shift || key == Qt::Key_Control ||
                                key == Qt::Key_Alt || key == Qt::Key_Meta;
            if (!passes) {
                ConfigureButton(watched->property("tag").toInt());
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMDIForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

}  // namespace velmora
