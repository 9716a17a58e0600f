#pragma once
// A text window as a desktop file stores it: a plain description that the
// window registry turns into a window when a desktop is loaded, and that it
// hands out for each open window when a desktop is saved.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/settings_program.h"

namespace velmora {

// Window kinds (FormId).
enum WindowKind : int32_t {
    kPictureWindow = 3,
    kRecordWindow = 4,
    kPassageWindow = 5,
    kVerseListWindow = 6,
    kSearchWindow = 7,
    kEditorWindow = 9,
};

constexpr int kTopicStackDepth = 12;
constexpr size_t kNoteLangCapacity = 3;
constexpr size_t kWindowFileNameCapacity = 255;  // longer paths than the original's 64

struct TopicStackEntry {
    std::string lang;    // 3 characters
    int32_t type = 2;    // module type
    int32_t module = 0;  // module id of that type
    int16_t number = 0;  // entry number
    uint16_t line = 0;
};

struct WindowDescription {
    int32_t formId = 0;
    int32_t helpId = 0;
    std::string noteLang;
    int32_t noteType = 0;
    int32_t notePtr = 0;   // module id of noteType
    int16_t noteNmbr = 0;  // current verse or entry
    int32_t noteLine = 0;
    int32_t noteChar = 0;
    int32_t noteStack = 0;
    int32_t versionId = 0;
    std::string fileName;
    bool strongs = false;
    bool variants = false;
    bool footNotes = false;
    bool wordWrap = true;
    bool debug = false;
    int32_t vertPosn = 0;  // kind 4: the vertical scroll bar
    int32_t top = 0, left = 0, height = 0, width = 0;
    // Windows with a verse list (kinds 6 and 7).
    bool hasVerseList = false;
    int32_t searchPtr = 0;
    std::string searchText;
    int16_t xrefVerseNo = 0;
    // Element 0 holds the count; a search window's list has a second part
    // after the first (its count at element count + 1). When read from a file,
    // exactly the elements the file holds: a hand-edited count may claim more,
    // so users check against size().
    VerseNumbers verseList{0};
    // Topic stack entries 1 to 12 at indexes 0 to 11 (kind 4 with topics).
    std::array<TopicStackEntry, kTopicStackDepth> topicStack{};
};

// An open window as the registry reports it for saving.
struct OpenWindow {
    WindowDescription window;
    bool active = false;  // the active child window
};

// The text-window registry as desktops see it.
class DeskTopWindows {
  public:
    virtual ~DeskTopWindows() = default;
    // The open windows in registry order (window numbers ascending).
    virtual std::vector<OpenWindow> OpenWindows() = 0;
    // Closes every open window.
    virtual void CloseAllWindows() = 0;
    // Called on "[MdiChild Form]": the formatting code table starts afresh.
    virtual void BeginWindowSection() {}
    // Creates and opens a window from a description read at "[MdiChild End]".
    // False when no window can be created: the rest of the file is then left unread.
    virtual bool CreateWindow(const WindowDescription& window) = 0;
};

// Collects the descriptions read, for callers that build windows later (and
// the command-line tool); creation never fails.
class CollectedWindows : public DeskTopWindows {
  public:
    std::vector<WindowDescription> windows;
    std::vector<OpenWindow> open;  // handed out by OpenWindows()
    int closeAllCalls = 0;

    std::vector<OpenWindow> OpenWindows() override { return open; }
    void CloseAllWindows() override {
        ++closeAllCalls;
        open.clear();
    }
    bool CreateWindow(const WindowDescription& window) override {
        windows.push_back(window);
        open.push_back({window, false});
        return true;
    }
};

}  // namespace velmora
