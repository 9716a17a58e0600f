#pragma once
// The program-wide settings as one object: the options record, the state the
// main window keeps with it, and the table of installed modules. The owner of
// the main window owns one instance and passes it by reference to whatever
// reads or writes settings (desktop files, dialogs, start-up).

#include <cstdint>
#include <string>
#include <vector>

#include "config/settings_module_names.h"
#include "config/user_options.h"
#include "engine/standard_verses.h"
#include "platform/system_colours.h"

namespace velmora {

// Verse lists: 16-bit verse numbers, element 0 holds the count (at most
// kStandardVerses).
using VerseNumbers = std::vector<int16_t>;

constexpr size_t kDeskTopNameCapacity = 80;
constexpr size_t kSearchTextCapacity = 80;
constexpr size_t kDefaultRangeCapacity = 32;
constexpr size_t kControlParmCapacity = 255;
// Paths are longer on this platform than the original's 64 characters.
constexpr size_t kSettingsPathCapacity = 255;

enum WindowArrangementCode : int32_t {
    kArrangeNone = 0,
    kArrangeCascade = 1,
    kArrangeHorizontal = 2,
    kArrangeVertical = 3,
    kArrangeVerticalHorizontal = 4,
    kArrangeVlrStyle = 5,
};

enum ToolBarModeCode : int { kIconToolBar = 1, kTextToolBar = 2 };

// The main window's state kept with the settings.
struct MainWindowSettings {
    std::string DeskTopFileName;  // full path of the current desktop; empty: none
    std::string DeskTopName;      // the name shown to the user
    int32_t RunNumber = 0;        // highest run number seen, raised on every save
    std::string SourcePath, DestinationPath, WorkingPath, ControlPath;
    std::string ControlParm;
    int32_t EditorTop = 0, EditorLeft = 0, EditorWidth = 0, EditorHeight = 0;
    uint16_t VlrStyleHeight = 0, VlrStyleWidth = 0;
    int32_t WindowArrangement = kArrangeNone;
    bool SyncScrolling = false;
    bool WordWrap = true;
    bool ShowHints = true;
    bool ShowToolBar = true;
    bool TranslateNotes = true;
    bool NewWindowFlg = false;
    bool NewSearchWindow = false;    // search results go to a new window
    int ToolBarMode = kTextToolBar;  // icon: 1 row of 12 buttons; text: 2 rows of 6
    int MenuCaptionMode = 1;         // 1 or 3 follow the book names, 2 standard abbreviations
    int BookNameMode = 3;            // 1 short names, 3 full names
    int32_t DefaultVersion = 0;
    bool DefaultStrongs = false;
    bool DefaultFootNotes = false;
    bool DefaultVariants = false;
    std::string DefaultRange;
    std::string SearchText;  // the current search text
    VerseNumbers UserVerseList{0};
    bool Debug = false;        // the program-wide debug display flag
    bool Initialised = false;  // start-up has finished (the full desktop pass runs)

    int ToolBarRows() const { return ToolBarMode == kIconToolBar ? 1 : 2; }
    int ToolBarColumns() const { return ToolBarMode == kIconToolBar ? 12 : 6; }
};

struct ProgramSettings {
    UserOptions options;
    MainWindowSettings window;
    ModuleNameTable modules;
    // The program-wide display font (FontName= sets it; the writer stores it).
    std::string DisplayFontName;
    // What colour indices 16 to 36 stand for: the desktop's own colours.
    SystemColours systemColours;
};

}  // namespace velmora
