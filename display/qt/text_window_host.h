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
    // Prints a rich-text source under the window's caption (an editor's text).
    virtual void PrintSource(TMdiChild* /*child*/, const std::string& /*source*/) {}
    // A line of text asked for in a small dialog (the editor's search and
    // replacement texts, a key to save under); false when cancelled.
    virtual bool AskText(int captionMessage, std::string& text) { return false; }
    // A file to save into, chosen by the person ("" when cancelled).
    virtual std::string ChooseSaveFile(const std::string& suggested) { return {}; }
    // A file to read, chosen by the person ("" when cancelled).
    virtual std::string ChooseOpenFile(const std::string& suggested) { return {}; }
    // Opens a note editor (kind 9) on a record (type 0, 1, 2 or 4, its set
    // and key) or a plain text file (type 8); null when none could be made.
    virtual TMdiChild* OpenEditor(int type, int set, int key, const std::string& file) {
        return nullptr;
    }
    // An editor saved a record (the windows showing it and the note markers
    // follow) or the configuration file (read again).
    virtual void EditorSaved(int /*type*/, int /*set*/, int /*key*/, bool /*configuration*/) {}
    // Prints a picture after the printer dialog: scaled to the page, or as
    // it is at the page's top left corner (the pop-up's Print and Print As Is).
    virtual void PrintPicture(const QImage& /*picture*/, const std::string& /*title*/,
                              bool /*asIs*/) {}
    // True the first time it is asked about a version (display slot): a
    // version that numbers its verses otherwise is told once a session.
    virtual bool FirstToldOfNumbering(int /*version*/) { return false; }
    // The data directory, where a picture is prepared before it is shown.
    virtual std::string DataDirectory() const { return {}; }
};

}  // namespace velmora
