#pragma once
// What a text window asks of the window that holds it (the main window and
// its window registry).

#include <cstdint>
#include <string>
#include <vector>

class QImage;
class QKeyEvent;

namespace velmora {

class TMdiChild;

struct DisplayFlags {
    bool strongs = false;
    bool footNotes = false;
    bool variants = false;
};

class TextWindowHost {
  public:
    virtual ~TextWindowHost() = default;
    // The status line shows the current state again.
    virtual void RefreshStatus() = 0;
    // Moves the other windows to the verse when synchronised scrolling is on.
    virtual void SyncWindows(TMdiChild* source, int verse) = 0;
    virtual void ShowHelp(int helpId) = 0;
    // The window became the active one.
    virtual void ChildActivated(TMdiChild* child) = 0;
    // The window is going away.
    virtual void ChildClosing(TMdiChild* child) = 0;
    // The speed keys of the main window (function keys); true when taken.
    virtual bool SpeedKey(QKeyEvent* event) = 0;
    // Opens a new passage window; null when none could be made.
    virtual TMdiChild* OpenPassageWindow(int version, int verse, const DisplayFlags& flags) = 0;
    // Opens a new verse-list window on list (element 0 the count) at the
    // verse; xrefVerse: the verse whose cross references the list holds (0:
    // none). Null when none could be made.
    virtual TMdiChild* OpenListWindow(const std::vector<int16_t>& list, int version, int verse,
                                      const DisplayFlags& flags, int xrefVerse) = 0;
    // Opens a record window (kind 4) of the store kind (0 Greek, 1 Hebrew, 2
    // topics, 4 verse notes) on module index `module` of that kind at entry
    // item. Null when none could be made.
    virtual TMdiChild* OpenNoteWindow(int type, int module, int item) = 0;
    // Opens a picture window (kind 3) on entry `key` of image collection
    // `module`. Null when none could be made or the picture closed it.
    virtual TMdiChild* OpenPictureWindow(int /*module*/, int /*key*/) { return nullptr; }
    // Appends the verse to the program's saved verse list.
    virtual void AddToVerseList(int verse) = 0;
    // A window's display flags changed: the main menu's check marks follow.
    virtual void DisplayFlagsChanged(TMdiChild* child) = 0;
    // The main window has finished starting.
    virtual bool Initialised() const = 0;
    // Prints the window's document (the pop-up's Print).
    virtual void PrintWindow(TMdiChild* /*child*/) {}
    // Prints a picture after the printer dialog: scaled to the page, or as
    // it is at the page's top left corner (the pop-up's Print and Print As Is).
    virtual void PrintPicture(const QImage& /*picture*/, const std::string& /*title*/,
                              bool /*asIs*/) {}
    // The data directory, where a picture is prepared before it is shown.
    virtual std::string DataDirectory() const { return {}; }
};

}  // namespace velmora
