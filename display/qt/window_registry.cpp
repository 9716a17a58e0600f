/*
 * Creates, finds, reuses and closes the text windows of the MDI area. Each Open call first tries
 * Reusable or LastOfKind to take over an existing window of the same kind. Otherwise CreateChild
 * makes a window with defaults from settings, and InitChild (directly or through Fill) loads its
 * content, with onNewWindow told of each new window. Children lists the live windows in ascending
 * window number by calling NextChild repeatedly, and LastOfKind, SyncWindows and OpenWindows all
 * walk that list. windows_ and openCount_ count created windows until Forget removes them.
 */
#include "display/qt/window_registry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <algorithm>

#include "display/qt/search_results_kind.h"
#include "display/qt/text_window.h"
#include "engine/fatal.h"

namespace velmora {

WindowRegistry::WindowRegistry(TextWindowServices& services, TextWindowHost& host, QMdiArea& area)
    : services_(services), host_(host), area_(area) {}

TMdiChild* WindowRegistry::CreateChild(int kind) {
    for (QMdiSubWindow* w : area_.subWindowList()) {
        if (w->isMaximized()) w->showNormal();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 1024x768 when there is no primary screen.
    const QSize screenSize = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    // Uses the clientArea hook when one is set, otherwise the MDI viewport size.
    const QSize client = clientArea ? clientArea() : area_.viewport()->size();

    // counter_ is never lowered here, so each child is given a number no earlier window had.
    ++counter_;
    ++openCount_;
    auto* child = new TMdiChild(services_, host_, counter_, kind, &area_);
    windows_.emplace_back(child);
    // These defaults come before any caller override such as SetDisplayFlags, and before InitChild
    // loads content.
    child->state().debug = services_.settings.window.Debug;
    child->state().versionId = services_.settings.modules.Range(kBibleVersion).current;
    child->state().strongs = services_.settings.window.DefaultStrongs;
    child->state().footNotes = services_.settings.window.DefaultFootNotes;
    child->state().variants = services_.settings.window.DefaultVariants;
    area_.addSubWindow(child);

    // Starts at 3/4 of the screen. For example, with a 1920x1080 screen and a 1600x900 client,
    // 1440x810 is centered at (80,45); with a 1200x700 client it shrinks to 1200x700 at (0,0).
    QRect r(0, 0, screenSize.width() * 3 / 4, screenSize.height() * 3 / 4);
    const MainWindowSettings& s = services_.settings.window;
    if (s.WindowArrangement != kArrangeNone) {
        if (kind == kPictureWindow) r.setSize(client);
        r.setWidth(std::min(r.width(), client.width()));
        r.setHeight(std::min(r.height(), client.height()));
        if (kind != kEditorWindow) {
            r.moveTo((client.width() - r.width()) / 2, (client.height() - r.height()) / 2);
        }
    } else {
        // Without an arrangement the width stays at 3/4 of the screen, the height becomes 3/5 of
        // the client, and the window sits at the origin.
        r.setHeight(client.height() * 3 / 5);
    }
    if (kind == kEditorWindow) {
        // A saved editor size is used when its height is positive. Otherwise, with a 1200x720
        // client, the editor gets x 100, width 1000 and height 480, keeping r's top.
        if (s.EditorHeight > 0) {
            r = QRect(s.EditorLeft, s.EditorTop, s.EditorWidth, s.EditorHeight);
        } else {
            r = QRect(client.width() / 12, r.top(), client.width() * 5 / 6,
                      client.height() * 2 / 3);
        }
    }
    child->setGeometry(r);
    child->show();
    return child;
}

// Windows are taken over only in the kArrangeVlrStyle arrangement, and then it is the
// highest-numbered live window of the kind.
TMdiChild* WindowRegistry::Reusable(int kind) const {
    if (services_.settings.window.WindowArrangement != kArrangeVlrStyle) return nullptr;
    return LastOfKind(kind);
}

TMdiChild* WindowRegistry::OpenPassageWindow(int version, int verse, const DisplayFlags& flags) {
    // A reused window is not passed to InitChild or onNewWindow. PreparePopup follows Refresh so
    // the menu matches the new version's features.
    if (TMdiChild* reuse = Reusable(kPassageWindow)) {
        reuse->state().formId = kPassageWindow;
        reuse->state().versionId = version;
        reuse->SetDisplayFlags(flags);
        reuse->Refresh(verse);
        reuse->PreparePopup();
        return reuse;
    }
    TMdiChild* child = CreateChild(kPassageWindow);
    if (!child) return nullptr;
    child->SetDisplayFlags(flags);
    child->InitChild(kPassageWindow, kHelpPassage, "", kPassageWindow, 0, verse, "", version);
    if (onNewWindow) onNewWindow(child);
    return child;
}

TMdiChild* WindowRegistry::OpenListWindow(const VerseNumbers& list, int version, int verse,
                                          const DisplayFlags& flags, int xrefVerse) {
    TMdiChild* child = Reusable(kVerseListWindow);
    const bool reused = child != nullptr;
    if (!child) child = CreateChild(kVerseListWindow);
    if (!child) return nullptr;
    WindowDescription& s = child->state();
    // An empty list becomes {0}, a count of zero, so later code can always read entry 0; an
    // xrefVerse of 0 or less makes a plain list.
    s.verseList = list.empty() ? VerseNumbers{0} : list;
    s.hasVerseList = true;
    s.xrefVerseNo = static_cast<int16_t>(xrefVerse);
    child->SetDisplayFlags(flags);
    return Fill(child, reused, kHelpVerseList, version, verse);
}

TMdiChild* WindowRegistry::OpenSearchWindow(const VerseNumbers& saved, const std::string& query,
                                            int version, const DisplayFlags& flags, bool checking,
                                            bool newWindow) {
    // A search run without asking for a new window takes over the last search window whatever the
    // arrangement; only a new-window request goes through Reusable.
    TMdiChild* child = newWindow ? Reusable(kSearchWindow) : LastOfKind(kSearchWindow);
    const bool reused = child != nullptr;
    if (!child) child = CreateChild(kSearchWindow);
    if (!child) return nullptr;
    WindowDescription& s = child->state();
    s.verseList = saved.empty() ? VerseNumbers{0} : saved;
    s.hasVerseList = true;
    s.searchText = query;
    if (SearchResultsKind* results = SearchResultsOf(child)) results->NewSearch(checking);
    child->SetDisplayFlags(flags);
    // Entry 1 is the first verse when the count is positive: {2,57,900} gives 57, and {0} gives 0.
    const int first = s.verseList[0] > 0 && s.verseList.size() > 1 ? s.verseList[1] : 0;
    return Fill(child, reused, kHelpSearch, version, first);
}

TMdiChild* WindowRegistry::OpenItemWindow(int kind, int helpId, int type, int module, int item,
                                          const std::string& file, bool reusable) {
    // Item windows always open on the current Bible version, not on the caller's version.
    const int version = services_.settings.modules.Range(kBibleVersion).current;
    if (TMdiChild* reuse = reusable ? Reusable(kind) : nullptr) {
        WindowDescription& s = reuse->state();
        s.noteType = type;
        s.notePtr = module;
        s.versionId = version;
        reuse->Refresh(item);
        reuse->PreparePopup();
        // A window that marked itself as destroying while refreshing is reported as null.
        return reuse->destroying ? nullptr : reuse;
    }
    TMdiChild* child = CreateChild(kind);
    if (!child) return nullptr;
    child->InitChild(kind, helpId, "", type, module, item, file, version);
    // A window that could not show its item (a picture) has closed itself.
    if (child->destroying) return nullptr;
    if (onNewWindow) onNewWindow(child);
    return child;
}

TMdiChild* WindowRegistry::OpenNoteWindow(int type, int module, int item) {
    return OpenItemWindow(kRecordWindow, kHelpRecord, type, module, item, "", true);
}

TMdiChild* WindowRegistry::OpenPictureWindow(int module, int key) {
    return OpenItemWindow(kPictureWindow, kHelpPicture, kPictureWindow, module, key, "", true);
}

TMdiChild* WindowRegistry::OpenEditorWindow(int type, int set, int key, const std::string& file) {
    // An editor is never taken over by another: it may hold unsaved text.
    return OpenItemWindow(kEditorWindow, kHelpEditor, type, set, key, file, false);
}

// A reused window is only given the version, then refreshed and its popup redone. A new one is
// passed to InitChild with its kind as note type and module 0, and then to onNewWindow.
TMdiChild* WindowRegistry::Fill(TMdiChild* child, bool reused, int helpId, int version, int verse) {
    if (reused) {
        child->state().versionId = version;
        child->Refresh(verse);
        child->PreparePopup();
        return child;
    }
    const int kind = child->kind();
    child->InitChild(kind, helpId, "", kind, 0, verse, "", version);
    if (onNewWindow) onNewWindow(child);
    return child;
}

TMdiChild* WindowRegistry::LastOfKind(int kind) const {
    // Children comes in ascending number, so the last match kept is the newest live window of the
    // kind.
    TMdiChild* found = nullptr;
    for (TMdiChild* c : Children()) {
        if (c->kind() == kind && !c->destroying) found = c;
    }
    return found;
}

// Finds the live child with the smallest window number above number, scanning every subwindow on
// each call, so Children costs time in proportion to the square of the window count. number and
// window change only when it returns true. Each subwindow must be named MdiChild, because the
// static_cast below relies on that.
bool WindowRegistry::NextChild(int& number, TMdiChild*& window) const {
    TMdiChild* best = nullptr;
    const auto list = area_.subWindowList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        QMdiSubWindow* w = *it;
        if (w->objectName() != "MdiChild") {
            FatalMessage(services_.platform, "Invalid MDI Child Pointer");
        }
        auto* c = static_cast<TMdiChild*>(w);
        if (c->destroying) continue;
        if (c->windowNumber() > number && (!best || c->windowNumber() < best->windowNumber())) {
            best = c;
        }
    }
    if (!best) return false;
    number = best->windowNumber();
    window = best;
    return true;
}

// Clears window unless it is still a subwindow of the area and is not being destroyed.
void WindowRegistry::IsChildValid(TMdiChild*& window) const {
    if (!window) return;
    for (QMdiSubWindow* w : area_.subWindowList()) {
        if (w == window && !window->destroying) return;
    }
    window = nullptr;
}

std::vector<TMdiChild*> WindowRegistry::Children() const {
    std::vector<TMdiChild*> out;
    int number = 0;
    TMdiChild* w = nullptr;
    while (NextChild(number, w)) out.push_back(w);
    return out;
}

// SyncScrolling also guards against reentry: it is cleared while the other windows follow, so a
// refresh that calls back here returns at once. It is restored if an exception escapes, and the
// exception is then rethrown. Followers have their display timers stopped, and the source's timer
// restarts at 300 afterwards.
void WindowRegistry::SyncWindows(TMdiChild* source, int verse) {
    bool& sync = services_.settings.window.SyncScrolling;
    if (!sync) return;
    sync = false;
    try {
        for (TMdiChild* w : Children()) {
            if (w == source) continue;
            // Each window follows as its kind does (a passage: passage_kind.cpp);
            // pictures and the editor do not follow. It follows
            // by reference: its version may number the verse otherwise.
            const int own = source ? w->VerseFrom(source->state().versionId, verse) : verse;
            if (own <= 0 || !w->FollowVerse(own)) continue;
            w->StopDisplayTimer();
        }
    } catch (...) {
        sync = true;
        throw;
    }
    if (source) source->StartDisplayTimer(300);
    sync = true;
}

void WindowRegistry::CloseAllChildren() {
    const auto list = area_.subWindowList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto* c = static_cast<TMdiChild*>(*it);
        // closingAll marks a window already asked to close, so a window reached again is not
        // closed twice.
        if (c->closingAll) continue;
        c->closingAll = true;
        c->close();
    }
    // Let the closed windows go.
    for (int i = 0; i < 100 && !area_.subWindowList().isEmpty(); ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    if (onAllClosed) onAllClosed();
    host_.RefreshStatus();
}

void WindowRegistry::Forget(TMdiChild* child) {
    // openCount_ never drops below zero, and current_ is cleared if it pointed at the forgotten
    // child.
    windows_.erase(std::remove(windows_.begin(), windows_.end(), child), windows_.end());
    if (openCount_ > 0) --openCount_;
    if (current_ == child) current_ = nullptr;
}

std::vector<OpenWindow> WindowRegistry::OpenWindows() {
    std::vector<OpenWindow> out;
    QMdiSubWindow* active = area_.currentSubWindow();
    // The active flag is set only for the child that is the area's current subwindow.
    for (TMdiChild* c : Children()) out.push_back({c->Describe(), c == active});
    return out;
}

// Does the same as CloseAllChildren but without the closingAll marks, onAllClosed or the status
// refresh.
void WindowRegistry::CloseAllWindows() {
    const auto list = area_.subWindowList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->close();
    for (int i = 0; i < 100 && !area_.subWindowList().isEmpty(); ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void WindowRegistry::BeginWindowSection() {
    // Loads the display codes with the bold font-style bit before the restored windows are
    // created.
    services_.codes.LoadDisplayCodes(services_.settings.options.FontStyle & kFontBold);
}

bool WindowRegistry::CreateWindow(const WindowDescription& d) {
    // Passage, picture, record, verse-list and search windows are restored; a
    // section of another kind is skipped (the rest of the desktop is still read).
    const bool listKind = d.formId == kVerseListWindow || d.formId == kSearchWindow;
    if (d.formId != kPassageWindow && d.formId != kRecordWindow && d.formId != kPictureWindow &&
        !listKind) {
        // Returns true so the caller goes on reading the desktop; false is returned only when
        // CreateChild fails.
        return true;
    }
    TMdiChild* child = CreateChild(d.formId);
    if (!child) return false;
    WindowDescription& s = child->state();
    s.noteStack = d.noteStack;
    s.strongs = d.strongs;
    s.footNotes = d.footNotes;
    s.variants = d.variants;
    s.xrefVerseNo = d.xrefVerseNo;
    s.topicStack = d.topicStack;
    s.wordWrap = d.wordWrap;
    s.searchPtr = d.searchPtr;
    s.debug = d.debug;
    // A debug flag on any restored window turns on debug for the whole program.
    if (d.debug) services_.settings.window.Debug = true;
    // Saved geometry is used only when both sides are positive; otherwise the window keeps
    // CreateChild's placement.
    if (d.height > 0 && d.width > 0) child->setGeometry(d.left, d.top, d.width, d.height);
    s.noteChar = d.noteChar;
    s.noteLine = d.noteLine;
    s.verseList = d.verseList;
    if (listKind) {
        s.hasVerseList = true;
        if (s.verseList.empty()) s.verseList = VerseNumbers{0};
        s.searchText = d.searchText;
    }
    // A restored search is checked again from its first entry as it shows:
    // how far it had been checked is not kept in the desktop, and checking a
    // verse that holds the search keeps it.
    if (SearchResultsKind* results = SearchResultsOf(child)) results->NewSearch(true);
    child->InitChild(d.formId, d.helpId, d.noteLang, d.noteType, d.notePtr, d.noteNmbr, d.fileName,
                     d.versionId);
    // The scroll position is set after InitChild has filled the window.
    if (d.formId == kRecordWindow) child->SetTextScroll(d.vertPosn);
    return true;
}

}  // namespace velmora
