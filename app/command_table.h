#pragma once
// The command table of the main window: command codes 1 to 100, each naming
// one menu item, in the order of the command list of message 10. A menu item
// is either a menu of its own (a top-level menu or a submenu) or a command
// inside the menu that precedes it.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings_function_keys.h"

namespace velmora {

// Help contexts of the menu items: this base plus the command code.
constexpr int kMenuHelpBase = 1100;
constexpr int kMainWindowHelp = 1016;

// The Edit commands and the configuration.
constexpr int kEditNoteCommand = 22;
constexpr int kEditTopicCommand = 23;
constexpr int kEditDefinitionCommand = 24;
constexpr int kEditTextFileCommand = 25;
constexpr int kEditConfigurationCommand = 57;

// The Options commands.
constexpr int kDisplayFontCommand = 46;
constexpr int kFixedDisplayFontCommand = 47;
constexpr int kPrinterFontCommand = 48;
constexpr int kFixedPrinterFontCommand = 49;
constexpr int kEditorFontCommand = 50;
constexpr int kColoursCommand = 51;
constexpr int kPreferencesCommand = 52;
constexpr int kSpeedKeysCommand = 53;

// The Utilities commands.
constexpr int kCopyToDiskCommand = 75;
constexpr int kVerifyCdCommand = 92;
constexpr int kCalendarCommand = 94;

struct CommandInfo {
    int code = 0;                // 1..100
    const char* name = nullptr;  // menu item name ("ViewPassage"); null: no command
    int parent = 0;              // code of the menu holding the item; 0 for top-level menus
    bool isMenu = false;         // opens a menu (top level or submenu)
    const char* fallbackCaption = nullptr;  // used while the message file has no list
};

// The entry of a code; an entry with a null name for codes without a command
// (84 to 86) and for codes outside 1..100.
const CommandInfo& Command(int code);
// The code of a menu item name, 0 when there is none.
int CommandCode(std::string_view name);
// The codes of the items directly inside a menu (0: the top-level menus), in order.
std::vector<int> MenuChildren(int parentCode);

// One line of the command list in message 10: "caption$Name".
struct CommandLine {
    std::string caption;  // with its "&" accelerator marks
    std::string name;     // after "$", trimmed; empty when the line has no "$"
};
CommandLine SplitCommandLine(std::string_view line);
// The caption without "&" marks (a "&&" stays one "&").
std::string PlainCaption(std::string_view caption);
// A command as a list offers it: its menu path and its code.
struct CommandEntry {
    std::string text;
    int code = 0;
};

// A command as the menus lead to it, "File > Print > Passage": the plain
// captions of its menus and its own, each given by `caption` (a code to its
// caption with "&" marks). Empty for a code without a command.
std::string CommandPath(int code, const std::function<std::string(int)>& caption);

}  // namespace velmora
