// The main window and its text windows: their arrangements, the display
// flags of the current window, and what the windows ask of the frame (the
// status line, synchronised scrolling, help, activation, new windows).

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <algorithm>

#include "app/qt/main_window.h"
#include "app/window_arrangement.h"
#include "display/help_file.h"
#include "display/qt/help_viewer.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"
#include "engine/guarded.h"
#include "engine/store_modules.h"
#include "notes/topic_names.h"
#include "platform/qt/qt_text.h"

namespace velmora {

// ---------------------------------------------------------------- arrangements

QSize TMDIForm::ArrangeArea() const {
    // The client area below the menu, less the tool bar (when shown), the
    // status area and a margin of 4.
    const QWidget* central = centralWidget();
    int h = central->height() - (toolBar_->isVisible() ? toolBar_->height() : 0) -
            statusArea_->height() - 4;
    int w = central->width() - 4;
    // Each size is clamped at zero, so a central widget 3 pixels wide gives w = 3 - 4 = -1, and
    // the width returned is 0.
    return QSize(std::max(0, w), std::max(0, h));
}

// The arrangement code comes from the settings. Cascade is left to Qt, and codes from
// kArrangeHorizontal to kArrangeVlrStyle get rectangles from ArrangeGeometry. Any other code,
// including kArrangeNone, moves nothing; the scroll bars are turned off in every case.
void TMDIForm::ArrangeWindows() {
    const int arrangement = services_.settings.window.WindowArrangement;
    std::vector<TMdiChild*> children = registry_->Children();
    if (arrangement == kArrangeCascade) {
        area_->cascadeSubWindows();
    } else if (arrangement >= kArrangeHorizontal && arrangement <= kArrangeVlrStyle) {
        // In every layout but the study layout, maximised windows are restored first, so the
        // rectangles set below take effect. In the study layout they stay maximised and count as
        // not taking part.
        if (arrangement != kArrangeVlrStyle) {
            for (TMdiChild* c : children) {
                if (c->isMaximized()) c->showNormal();
            }
        }
        // Each window is listed with its kind and with whether it is neither minimised nor
        // maximised. The list is in registry order, so rects[i] belongs to children[i].
        std::vector<ArrangedWindow> windows;
        for (TMdiChild* c : children) {
            windows.push_back({c->kind(), !c->isMinimized() && !c->isMaximized(), false});
        }
        const QSize a = ArrangeArea();
        const MainWindowSettings& s = services_.settings.window;
        auto rects = ArrangeGeometry(arrangement, windows, a.width(), a.height(), s.VlrStyleHeight,
                                     s.VlrStyleWidth);
        for (size_t i = 0; i < children.size(); ++i) {
            // An empty entry leaves that window where it is.
            if (!rects[i]) continue;
            QRect r(rects[i]->left, rects[i]->top, rects[i]->width, rects[i]->height);
            // setGeometry is skipped when the window already has this rectangle.
            if (children[i]->geometry() != r) children[i]->setGeometry(r);
        }
        // The record to search windows are lowered first. The next loop then raises picture and
        // editor windows and lowers all the others, so picture and editor windows end above the
        // rest.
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
    // This runs after any arrangement, including none.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The window takes the size and place NewWindowGeometry gives for the current arrangement.
// CascadeClear then shifts it in title-bar steps away from the rectangles of the other visible,
// non-minimised windows. WindowRect is filled in the order top, left, height, width.
void TMDIForm::ArrangeNewWindow(TMdiChild* child) {
    const MainWindowSettings& s = services_.settings.window;
    const QSize a = ArrangeArea();
    auto r = NewWindowGeometry(s.WindowArrangement, child->kind(), a.width(), a.height(),
                               s.VlrStyleHeight, s.VlrStyleWidth);
    // A picture window keeps the size its picture gave it.
    if (r && child->kind() != kPictureWindow) {
        child->setGeometry(r->left, r->top, r->width, r->height);
    }
    // Never exactly over another window, where it would hide it unseen.
    std::vector<WindowRect> taken;
    for (TMdiChild* c : registry_->Children()) {
        if (c == child || c->isMinimized() || !c->isVisible()) continue;
        const QRect g = c->geometry();
        taken.push_back({g.top(), g.left(), g.height(), g.width()});
    }
    const QRect g = child->geometry();
    // The step is the style's title-bar height, or 24 when the style reports zero or less.
    const int step = child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child);
    const WindowRect placed = CascadeClear({g.top(), g.left(), g.height(), g.width()}, taken,
                                           step > 0 ? step : 24, a.width(), a.height());
    int left = placed.left;
    int top = placed.top;
    if (child->kind() == kPictureWindow) {
        // Its picture within the area, as far as the window's size allows.
        left = std::max(0, std::min(left, a.width() - g.width()));
        top = std::max(0, std::min(top, a.height() - g.height()));
    }
    child->move(left, top);
}

// Menu codes 59 to 63 map to arrangements 1 to 5, so code 61 gives 3. The clicked item's checked
// state is read before the other four are unchecked, so at most one stays checked.
void TMDIForm::ArrangementToggle(int code) {
    const int arrangement = code - 58;  // 59 Cascade .. 63 study layout
    const bool on = actions_[code]->isChecked();
    for (int c = 59; c <= 63; ++c) {
        if (c != code) actions_[c]->setChecked(false);
    }
    // The flag is cleared on every toggle and set again only for the study layout.
    vlrArrangement_ = false;
    if (code == 63) {
        vlrArrangement_ = true;
        // Of kind 4 only the last stays open, of kind 5 likewise, of kinds 6
        // and 7 together likewise.
        TMdiChild* last4 = nullptr;
        TMdiChild* last5 = nullptr;
        TMdiChild* last67 = nullptr;
        std::vector<TMdiChild*> children = registry_->Children();
        // The loop overwrites each pointer, so the one kept is the last such window in the order
        // Children() returns.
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
        // Pending deferred deletions are processed now, so any closed window already queued for
        // deletion is gone before ArrangeWindows lists the children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (on) {
        services_.settings.window.WindowArrangement = arrangement;
        ArrangeWindows();
    } else {
        // Unchecking the active arrangement sets none and leaves every window where it is.
        services_.settings.window.WindowArrangement = kArrangeNone;
    }
}

// Each minimised window's left edge is the sum of the widths placed before it. With two windows
// 160 wide, the second goes to x = 160, with its bottom on the viewport's bottom.
void TMDIForm::ArrangeIcons() {
    // The minimised windows in a row along the bottom of the area.
    int x = 0;
    const int bottom = area_->viewport()->height();
    for (TMdiChild* c : registry_->Children()) {
        if (!c->isMinimized()) continue;
        QSize s = c->size();
        c->move(x, bottom - s.height());
        x += s.width();
    }
}

// ---------------------------------------------------------------- display flags

void TMDIForm::ToggleDisplayFlag(int code) {
    // Codes 54, 55 and 56 are Strong's, footnotes and variants; any other code takes the variants
    // branch. A passage to search window that offers the feature gets it toggled. Otherwise, or
    // when no such window is current, the default setting is toggled instead.
    TMdiChild* c = CurrentChild();
    if (c && c->kind() >= kPassageWindow && c->kind() <= kSearchWindow) {
        bool available = code == 54   ? c->StrongsAvailable()
                         : code == 55 ? c->FootNotesAvailable()
                                      : c->VariantsAvailable();
        if (available) {
            if (code == 54) c->ToggleStrongs();
            if (code == 55) c->ToggleFootNotes();
            if (code == 56) c->ToggleVariants();
            // All three checks are reread from the window's state.
            UpdateDisplayChecks();
            return;
        }
    }
    MainWindowSettings& s = services_.settings.window;
    bool& flag = code == 54   ? s.DefaultStrongs
                 : code == 55 ? s.DefaultFootNotes
                              : s.DefaultVariants;
    flag = !flag;
    // On the default path only this one item's check changes.
    actions_[code]->setChecked(flag);
}

void TMDIForm::UpdateDisplayChecks() {
    TMdiChild* c = CurrentChild();
    const MainWindowSettings& s = services_.settings.window;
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

// The window passed in is ignored; the checks follow whichever window is current.
void TMDIForm::DisplayFlagsChanged(TMdiChild*) {
    UpdateDisplayChecks();
}

// ---------------------------------------------------------------- host

TMdiChild* TMDIForm::CurrentChild() const {
    // The registry's current window comes first. Failing that, the area's active subwindow is
    // taken if its object name is "MdiChild", and it is cast on that basis. A window marked
    // destroying is not returned.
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

// The line joins the desktop name, the current window's title and the default range in brackets,
// separated by three spaces, for example "Desk   Title   [Range]".
void TMDIForm::RefreshStatus() {
    const MainWindowSettings& s = services_.settings.window;
    QString text = ToQt(s.DeskTopName);
    if (TMdiChild* c = CurrentChild()) text += "   " + c->windowTitle();
    if (!s.DefaultRange.empty()) text += "   [" + ToQt(s.DefaultRange) + "]";
    statusLine_->setText(text);
}

// A window moved to a verse: the registry asks every other window to follow
// (TMdiChild::FollowVerse, which hands the move to the window's kind).
void TMDIForm::SyncWindows(TMdiChild* source, int verse) {
    Guarded([&] { registry_->SyncWindows(source, verse); });
}

void TMDIForm::ShowHelp(int helpId) {
    // Help id 0 opens the manual instead.
    if (helpId == 0) return ShowManual(0);
    FileSystem& fs = services_.platform.fs;
    const StartupState& st = services_.state;
    std::string helpFile = st.helpFile;
    // A configured help file is used only if it exists. Otherwise one is found under sourcePath,
    // or under hdPath when sourcePath is empty, for the current language.
    if (helpFile.empty() || !fs.Exists(helpFile)) {
        helpFile =
            HelpFileFor(fs, st.sourcePath.empty() ? st.hdPath : st.sourcePath, st.language.code);
    }
    help_->SetFiles(helpFile, ManualFileFor(fs, st.sourcePath.empty() ? st.hdPath : st.sourcePath,
                                            st.language.code));
    help_->ShowContext(helpId, false);
    PlaceHelp();
}

void TMDIForm::PlaceHelp() {
    // Never over the frame's menu bar.
    const int below = menuBar()->mapToGlobal(QPoint(0, menuBar()->height())).y();
    // The x position is kept; only a frame whose top lies above the global bottom edge of the menu
    // bar is moved down to it.
    if (help_->frameGeometry().top() < below) help_->move(help_->x(), below);
}

// Unlike ShowHelp, this uses a configured help file without checking that it exists, and it passes
// true to ShowContext.
void TMDIForm::ShowManual(int context) {
    FileSystem& fs = services_.platform.fs;
    const StartupState& st = services_.state;
    const std::string dir = st.sourcePath.empty() ? st.hdPath : st.sourcePath;
    std::string helpFile =
        st.helpFile.empty() ? HelpFileFor(fs, dir, st.language.code) : st.helpFile;
    help_->SetFiles(helpFile, ManualFileFor(fs, dir, st.language.code));
    help_->ShowContext(context, true);
    PlaceHelp();
}

void TMDIForm::ChildActivated(TMdiChild* child) {
    // Activation is ignored before the settings are initialised, for a window being destroyed, and
    // for the window already current. UseVersion therefore runs once per change of window.
    if (!child || child->destroying) return;
    if (!services_.settings.window.Initialised) return;
    if (registry_->current() == child) return;
    registry_->SetCurrent(child);
    Guarded([&] { child->UseVersion(); });
    UpdateDisplayChecks();
    RefreshStatus();
}

void TMDIForm::ChildClosing(TMdiChild* child) {
    // The registry drops the window first, so the refreshed checks and status are not taken from
    // it through the registry.
    registry_->Forget(child);
    UpdateDisplayChecks();
    RefreshStatus();
}

// Always false: no key is handled here.
bool TMDIForm::SpeedKey(QKeyEvent*) {
    // The function keys are shortcuts of the menu items they run; Qt hands
    // them to the items before a window sees them.
    return false;
}

TMdiChild* TMDIForm::OpenPassageWindow(int version, int verse, const DisplayFlags& flags) {
    // c stays null unless the registry returns a window. Only a returned window is made current.
    TMdiChild* c = nullptr;
    Guarded([&] { c = registry_->OpenPassageWindow(version, verse, flags); });
    if (c) MakeCurrent(c);
    return c;
}

TMdiChild* TMDIForm::OpenListWindow(const std::vector<int16_t>& list, int version, int verse,
                                    const DisplayFlags& flags, int xrefVerse) {
    TMdiChild* c = nullptr;
    Guarded([&] { c = registry_->OpenListWindow(list, version, verse, flags, xrefVerse); });
    if (c) MakeCurrent(c);
    return c;
}

TMdiChild* TMDIForm::OpenNoteWindow(int type, int module, int item) {
    TMdiChild* c = nullptr;
    Guarded([&] { c = registry_->OpenNoteWindow(type, module, item); });
    if (c) MakeCurrent(c);
    return c;
}

TMdiChild* TMDIForm::OpenPictureWindow(int module, int key) {
    TMdiChild* c = nullptr;
    Guarded([&] { c = registry_->OpenPictureWindow(module, key); });
    if (c) MakeCurrent(c);
    return c;
}

std::string TMDIForm::DataDirectory() const {
    return services_.state.hdPath;
}

void TMDIForm::ViewMaps() {
    // The maps open as a topic note of module 0, at the item MapsTopicNumber looks up in the
    // messages.
    OpenNoteWindow(kStoreTopics, 0, MapsTopicNumber(services_.messages));
}

TMdiChild* TMDIForm::OpenSearchWindow(const std::vector<int16_t>& saved, const std::string& query,
                                      int version, const DisplayFlags& flags, bool checking,
                                      bool newWindow) {
    TMdiChild* c = nullptr;
    Guarded([&] {
        c = registry_->OpenSearchWindow(saved, query, version, flags, checking, newWindow);
    });
    if (c) MakeCurrent(c);
    return c;
}

void TMDIForm::MakeCurrent(TMdiChild* c) {
    // The registry is set before the subwindow is activated. If activation leads to
    // ChildActivated, that call finds the window already current and returns early.
    registry_->SetCurrent(c);
    area_->setActiveSubWindow(c);
    UpdateDisplayChecks();
    RefreshStatus();
}

void TMDIForm::keyPressEvent(QKeyEvent* event) {
    // Only F1 with no modifier opens the main window's help; every other key, F1 with modifiers
    // included, goes to QMainWindow.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelp(kMainWindowHelp);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace velmora
