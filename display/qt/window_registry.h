#pragma once
// The registry of the text windows: creating and sizing them, the opening
// functions, the visit in window-number order, synchronised scrolling and
// closing them all. It is also what desktop files see of the windows.

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "config/desktop_window.h"
#include "display/qt/text_window_host.h"
#include "display/qt/text_window_services.h"

class QMdiArea;

namespace velmora {

class TMdiChild;

class WindowRegistry : public DeskTopWindows {
  public:
    WindowRegistry(TextWindowServices& services, TextWindowHost& host, QMdiArea& area);

    // A new, sized and shown window (not yet filled).
    TMdiChild* CreateChild(int kind);
    // Opening functions; null when no window could be made.
    TMdiChild* OpenPassageWindow(int version, int verse, const DisplayFlags& flags);
    // A verse-list window (kind 6) on list (element 0 the count) with the
    // verse's entry at the top; xrefVerse: the verse whose cross references
    // the list holds (0: a plain verse list).
    TMdiChild* OpenListWindow(const VerseNumbers& list, int version, int verse,
                              const DisplayFlags& flags, int xrefVerse = 0);
    // A search results window (kind 7) on a saved search as the search engine
    // wrote it, for the query text it answers, run on version. checking: the
    // verses still have to be checked against the text as they are shown
    // (the engine's state().verifyNow right after the search). Unless
    // newWindow, the search window made last shows the new results.
    TMdiChild* OpenSearchWindow(const VerseNumbers& saved, const std::string& query, int version,
                                const DisplayFlags& flags, bool checking, bool newWindow);

    // A record window (kind 4) of the store kind (0 Greek, 1 Hebrew, 2
    // topics, 4 verse notes) on module index `module` of that kind at entry
    // item.
    TMdiChild* OpenNoteWindow(int type, int module, int item);
    // A picture window (kind 3) on entry `key` of image collection `module`.
    // Null when none could be made, or when the picture could not be shown
    // and the window closed itself.
    TMdiChild* OpenPictureWindow(int module, int key);
    // A note editor (kind 9) on a record (type 0, 1, 2 or 4, its set and
    // key) or a plain text file (type 8) kept in `file`.
    TMdiChild* OpenEditorWindow(int type, int set, int key, const std::string& file);

    // The open window with the smallest number above `number`; false when none.
    bool NextChild(int& number, TMdiChild*& window) const;
    // Sets window to null when it is no longer open.
    void IsChildValid(TMdiChild*& window) const;
    // Every open window in number order.
    std::vector<TMdiChild*> Children() const;
    // Moves every other window to the verse (synchronised scrolling).
    void SyncWindows(TMdiChild* source, int verse);
    // Closes every window and makes the default desktop current.
    void CloseAllChildren();

    int windowCounter() const { return counter_; }
    int openCount() const { return openCount_; }
    // The program's current window (may be null).
    TMdiChild* current() const { return current_; }
    void SetCurrent(TMdiChild* child) { current_ = child; }
    // Called by a window that goes away.
    void Forget(TMdiChild* child);

    // Called for each new window once it is filled (the frame places it).
    std::function<void(TMdiChild*)> onNewWindow;
    // Called after CloseAllChildren has closed the windows (desktop reset).
    std::function<void()> onAllClosed;
    // The main window's client area (width, height) for sizing.
    std::function<QSize()> clientArea;

    // DeskTopWindows.
    std::vector<OpenWindow> OpenWindows() override;
    void CloseAllWindows() override;
    void BeginWindowSection() override;
    bool CreateWindow(const WindowDescription& window) override;

  private:
    TMdiChild* Reusable(int kind) const;
    // Opens a window of the kind on an item of a store module (or a file):
    // in Study Layout a window of the kind is reused when `reusable`.
    TMdiChild* OpenItemWindow(int kind, int helpId, int type, int module, int item,
                              const std::string& file, bool reusable);
    // Shows the list window's content: a reused window at the verse, a new
    // one filled (content type = kind) and placed.
    TMdiChild* Fill(TMdiChild* child, bool reused, int helpId, int version, int verse);
    // The open window of the kind made last (null: none).
    TMdiChild* LastOfKind(int kind) const;

    TextWindowServices& services_;
    TextWindowHost& host_;
    QMdiArea& area_;
    int counter_ = 0;
    int openCount_ = 0;
    std::vector<QPointer<TMdiChild>> windows_;
    QPointer<TMdiChild> current_;
};

}  // namespace velmora
