#pragma once
// What reading and writing the settings needs from the rest of the program,
// as small interfaces. The desktop program fills them in with its main
// window, menus and tool bar; the command-line tool and tests use
// HeadlessSettingsHost. Every pointer of SettingsHost may be null, which means
// "nothing to tell"; without a screen or a main window the settings routines
// use a headless 1024 x 768 one.

#include <array>
#include <string>

#include "engine/message_service.h"

namespace velmora {

// The size of the screen the program runs on, in pixels.
class ScreenMetrics {
  public:
    virtual ~ScreenMetrics() = default;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
};

struct FrameRect {
    int top = 0, left = 0, width = 0, height = 0;
    bool operator==(const FrameRect&) const = default;
};

// The main window's position and size.
class MainWindowGeometry {
  public:
    virtual ~MainWindowGeometry() = default;
    virtual FrameRect Geometry() = 0;
    virtual void SetGeometry(const FrameRect& rect) = 0;
};

// Check marks of the Window and Debug menus.
class MenuCheckMarks {
  public:
    virtual ~MenuCheckMarks() = default;
    // Marks the item of arrangement 1 to 5 and clears the others (0 clears all).
    virtual void CheckArrangement(int arrangement) = 0;
    virtual void CheckSyncScrolling(bool on) = 0;
    virtual void CheckDebug(bool on) = 0;
};

// The tool bar, menu captions and the busy cursor of the main window.
class FrameControls {
  public:
    virtual ~FrameControls() = default;
    virtual void SetHints(bool on) = 0;  // the twelve buttons show hints
    virtual void SetToolBarVisible(bool on) = 0;
    virtual void LayOutToolBar() = 0;     // rows and columns changed
    virtual void RefreshToolBar() = 0;    // captions of the twelve buttons
    virtual void RefreshCaptions() = 0;   // menus and tool bar from the message file
    virtual void SetBusy(bool busy) = 0;  // hourglass cursor
};

// The engine and search side of loading settings.
class SettingsDefaults {
  public:
    virtual ~SettingsDefaults() = default;
    // Makes the default version current with the default footnote, variant and
    // Strong's flags.
    virtual void ApplyDefaultVersion(int version, bool footNotes, bool variants, bool strongs) = 0;
    // Sets the default search range from its text.
    virtual void SetDefaultRange(const std::string& range) = 0;
    // Refreshes the named standard ranges.
    virtual void RefreshNamedRanges() = 0;
};

// The table of the entry history ("[KeyBoard Stack]"): 8 entries of 5 kinds.
class EntryHistoryCells {
  public:
    static constexpr int kEntries = 8;
    static constexpr int kKinds = 5;
    virtual ~EntryHistoryCells() = default;
    virtual std::string Cell(int entry, int kind) = 0;
    virtual void SetCell(int entry, int kind, const std::string& text) = 0;
};

struct SettingsHost {
    ScreenMetrics* screen = nullptr;      // required
    MainWindowGeometry* frame = nullptr;  // required
    MenuCheckMarks* checks = nullptr;
    FrameControls* controls = nullptr;
    SettingsDefaults* defaults = nullptr;
    EntryHistoryCells* history = nullptr;
    MessageService* messages = nullptr;  // message 10: the command names of function keys
};

// A host without a screen: a fixed screen size, a stored main-window
// rectangle, and the check marks and entry history kept as plain values.
class HeadlessSettingsHost : public ScreenMetrics,
                             public MainWindowGeometry,
                             public MenuCheckMarks,
                             public EntryHistoryCells {
  public:
    int screenWidth = 1024;
    int screenHeight = 768;
    FrameRect rect{0, 0, 1024, 768};
    int checkedArrangement = 0;
    bool syncChecked = false;
    bool debugChecked = false;
    // Strings start empty; written without "{}", which clang 14 crashes on.
    std::array<std::array<std::string, kKinds>, kEntries> cells;

    int ScreenWidth() override { return screenWidth; }
    int ScreenHeight() override { return screenHeight; }
    FrameRect Geometry() override { return rect; }
    void SetGeometry(const FrameRect& r) override { rect = r; }
    void CheckArrangement(int arrangement) override { checkedArrangement = arrangement; }
    void CheckSyncScrolling(bool on) override { syncChecked = on; }
    void CheckDebug(bool on) override { debugChecked = on; }
    std::string Cell(int entry, int kind) override { return cells[entry][kind]; }
    void SetCell(int entry, int kind, const std::string& text) override {
        cells[entry][kind] = text;
    }

    // A SettingsHost on this object (messages as given).
    SettingsHost Host(MessageService* messages = nullptr) {
        SettingsHost h;
        h.screen = this;
        h.frame = this;
        h.checks = this;
        h.history = this;
        h.messages = messages;
        return h;
    }
};

}  // namespace velmora
