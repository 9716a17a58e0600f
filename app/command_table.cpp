/*
 * Holds the fixed menu tree of the main window as a static list of rows and answers lookups on it.
 * Each row gives a command code, its item name, the code of the menu holding it, whether it opens
 * a menu, and a caption to show when the message file gives none. Command reads a per-code array
 * built from the rows on first use, while CommandCode and MenuChildren scan the rows directly.
 * SplitCommandLine and PlainCaption handle caption text from the message file, and CommandPath
 * combines them with the parent links into a readable menu path.
 */
#include "app/command_table.h"

#include <algorithm>

#include "platform/string_util.h"

namespace velmora {
namespace {

// Codes of the rows that open menus, used as the parent field of their items; each must equal the
// code of its own menu row, or MenuChildren would put items under the wrong menu or under none.
constexpr int kFile = 1, kImport = 2, kExport = 7, kPrint = 13, kEdit = 21, kSearch = 27,
              kView = 31, kOptions = 43, kFonts = 45, kWindow = 58, kDeskTop = 67, kUtilities = 73,
              kBackup = 76, kDiagnostics = 88, kHelp = 96;

// One entry of the static list; its caption becomes CommandInfo::fallbackCaption.
struct Row {
    int code;
    const char* name;
    int parent;
    bool isMenu;
    const char* caption;
};

// Rows are in ascending code order, and MenuChildren returns items in this order, so each menu
// shows its items top to bottom as listed here. Codes 84 to 86 have no row.
constexpr Row kRows[] = {
    {1, "mnuFile", 0, true, "&File*"},
    {2, "FileImport", kFile, true, "&Import*"},
    {3, "ImportNotes", kImport, false, "&Notes*"},
    {4, "ImportTopics", kImport, false, "&Topics*"},
    {5, "ImportDefinitions", kImport, false, "&Definitions*"},
    {6, "ImportVerseList", kImport, false, "&Verse List*"},
    {7, "FileExport", kFile, true, "&Export*"},
    {8, "ExportNotes", kExport, false, "&Notes*"},
    {9, "ExportTopics", kExport, false, "&Topics*"},
    {10, "ExportDefinitions", kExport, false, "&Definitions*"},
    {11, "ExportVerseList", kExport, false, "&Verse List*"},
    {12, "ExportVerses", kExport, false, "Verses to &Clipboard*"},
    {13, "FilePrint", kFile, true, "&Print*"},
    {14, "PrintPassage", kPrint, false, "&Passage*"},
    {15, "PrintVerseList", kPrint, false, "&Verse List*"},
    {16, "PrintNotes", kPrint, false, "&Notes*"},
    {17, "PrintDefinitions", kPrint, false, "&Definitions*"},
    {18, "PrintTopics", kPrint, false, "&Topics*"},
    {19, "PrintSetPrinterOptions", kPrint, false, "Printer &Options*"},
    {20, "FileExit", kFile, false, "E&xit*"},
    {21, "mnuEdit", 0, true, "&Edit*"},
    {22, "EditNote", kEdit, false, "&Note*"},
    {23, "EditTopic", kEdit, false, "&Topic*"},
    {24, "EditDefinition", kEdit, false, "&Definition*"},
    {25, "EditTextFile", kEdit, false, "Text &File*"},
    {26, "EditVerseList", kEdit, false, "&Verse List*"},
    {27, "mnuSearch", 0, true, "&Search*"},
    {28, "SearchPhrase", kSearch, false, "&Phrase*"},
    {29, "SearchWord", kSearch, false, "&Word*"},
    {30, "SearchSetRange", kSearch, false, "Set &Range*"},
    {31, "mnuView", 0, true, "&View*"},
    {32, "ViewPassage", kView, false, "&Passage*"},
    {33, "ViewVerseList", kView, false, "&Verse List*"},
    {34, "ViewNote", kView, false, "&Note*"},
    {35, "ViewDefinition", kView, false, "&Definition*"},
    {36, "ViewTopic", kView, false, "&Topic*"},
    {37, "ViewMaps", kView, false, "&Maps*"},
    {38, "ViewNext", kView, false, "Ne&xt*"},
    {39, "ViewPrevious", kView, false, "P&revious*"},
    {40, "SelectVersions", kView, false, "Select V&ersions*"},
    {41, "SelectNotes", kView, false, "Select N&otes*"},
    {42, "ViewBibleStories", kView, false, "&Bible Stories*"},
    {43, "mnuOptions", 0, true, "&Options*"},
    {44, "OptionsSetPrinterOptions", kOptions, false, "&Printer Options*"},
    {45, "OptionsFonts", kOptions, true, "&Fonts*"},
    {46, "OptionsDisplayFont", kFonts, false, "&Display Font*"},
    {47, "OptionsFixedDisplayFont", kFonts, false, "&Fixed Display Font*"},
    {48, "OptionsPrinterFont", kFonts, false, "&Printer Font*"},
    {49, "OptionsFixedPrinterFont", kFonts, false, "Fi&xed Printer Font*"},
    {50, "OptionsEditorFont", kFonts, false, "&Editor Font*"},
    {51, "OptionsSelectColours", kOptions, false, "&Colours*"},
    {52, "OptionsPreferences", kOptions, false, "P&references*"},
    {53, "OptionsSetSpeedKeys", kOptions, false, "&Speed Keys*"},
    {54, "OptionsStrongs", kOptions, false, "S&trong's Numbers*"},
    {55, "OptionsFootNotes", kOptions, false, "F&ootnotes*"},
    {56, "OptionsVariants", kOptions, false, "&Variants*"},
    {57, "OptionsConfigureSCRIPTOR", kOptions, false, "Con&figuration*"},
    {58, "mnuWindow", 0, true, "&Window*"},
    {59, "WindowCascade", kWindow, false, "&Cascade*"},
    {60, "WindowTileHorizontal", kWindow, false, "Tile &Horizontal*"},
    {61, "WindowTileVertical", kWindow, false, "Tile &Vertical*"},
    {62, "WindowTileVerticalHorizontal", kWindow, false, "Tile V&ertical/Horizontal*"},
    {63, "WindowTileVLRStyle", kWindow, false, "&Study Layout*"},
    {64, "WindowSynchroniseScrolling", kWindow, false, "&Synchronise Scrolling*"},
    {65, "WindowCloseAllWindows", kWindow, false, "C&lose All Windows*"},
    {66, "WindowArrangeIcons", kWindow, false, "&Arrange Icons*"},
    {67, "mnuDeskTop", 0, true, "&DeskTop*"},
    {68, "DeskTopLoad", kDeskTop, false, "&Load*"},
    {69, "DeskTopMerge", kDeskTop, false, "&Merge*"},
    {70, "DeskTopSave", kDeskTop, false, "&Save*"},
    {71, "DeskTopCreate", kDeskTop, false, "&Create*"},
    {72, "DeskTopDelete", kDeskTop, false, "&Delete*"},
    {73, "mnuUtilities", 0, true, "&Utilities*"},
    {74, "UtilitiesMakeNewNoteSet", kUtilities, false, "Make New &Note Set*"},
    {75, "UtilitiesCopyCDFilestoDisk", kUtilities, false, "&Copy CD Files to Disk*"},
    {76, "UtilitiesBackup", kUtilities, true, "&Backup*"},
    {77, "UtilitiesBackupNotes", kBackup, false, "&Notes*"},
    {78, "UtilitiesBackupTopics", kBackup, false, "&Topics*"},
    {79, "UtilitiesBackupLexicons", kBackup, false, "&Lexicons*"},
    {80, "UtilitiesBackupImages", kBackup, false, "&Images*"},
    {81, "UtilitiesBackupBibleVersions", kBackup, false, "&Bible Versions*"},
    {82, "UtilitiesBackupInstallDisk", kBackup, false, "Install &Disk*"},
    {83, "UtilitiesRestore", kUtilities, false, "&Restore*"},
    {87, "UtilitiesReconfigureSystem", kUtilities, false, "Reconfigure &System*"},
    {88, "UtilitiesDiagnostics", kUtilities, true, "&Diagnostics*"},
    {89, "UtilitiesDiagnosticsTestPrinter", kDiagnostics, false, "Test &Printer*"},
    {90, "UtilitiesDiagnosticsTestMouse", kDiagnostics, false, "Test &Mouse*"},
    {91, "UtilitiesDiagnosticsTestVGA", kDiagnostics, false, "Test &Display*"},
    {92, "UtilitiesDiagnosticsTestCDRom", kDiagnostics, false, "Test &CD*"},
    {93, "UtilitiesDiagnosticsWindowsResources", kDiagnostics, false, "System &Resources*"},
    {94, "UtilitiesCalendar", kUtilities, false, "C&alendar*"},
    {95, "UtilitiesAstroCalendar", kUtilities, false, "As&tronomical Calendar*"},
    {96, "mnuHelp", 0, true, "&Help*"},
    {97, "HelpGettingStartedTutorial", kHelp, false, "&Getting Started*"},
    {98, "HelpManual", kHelp, false, "&Manual*"},
    {99, "HelpOrdering", kHelp, false, "&Ordering*"},
    {100, "HelpAbout", kHelp, false, "&About*"},
};

// Array indexed directly by code. Slot 0 and every code without a row keep a null name, which
// callers test to tell that no command exists.
struct Table {
    std::array<CommandInfo, kCommandCount + 1> entries{};
    Table() {
        // Every slot gets its own code first, even those no row fills in.
        for (int code = 0; code <= kCommandCount; ++code) entries[code].code = code;
        for (const Row& r : kRows) {
            entries[r.code] = {r.code, r.name, r.parent, r.isMenu, r.caption};
        }
    }
};

// Built once, on the first call, as a function-local static, and not changed after.
const Table& TheTable() {
    static const Table table;  // constant after construction
    return table;
}

}  // namespace

// Any code outside 1..kCommandCount, for example 0 or -5, maps to slot 0, whose name is null, so
// the returned reference can always be read.
const CommandInfo& Command(int code) {
    const Table& t = TheTable();
    return code >= 1 && code <= kCommandCount ? t.entries[code] : t.entries[0];
}

// Linear search through the rows; the match is exact and case-sensitive, so "viewpassage" gives 0.
// No row has an empty name, so an empty name also gives 0.
int CommandCode(std::string_view name) {
    for (const Row& r : kRows) {
        if (name == r.name) return r.code;
    }
    return 0;
}

// A code that is not a menu, or that has no row, gives an empty list. For 0 the result is the
// top-level menus 1, 21, 27, 31, 43, 58, 67, 73 and 96.
std::vector<int> MenuChildren(int parentCode) {
    std::vector<int> out;
    for (const Row& r : kRows) {
        if (r.parent == parentCode) out.push_back(r.code);
    }
    return out;
}

// Splits at the first '$': "&Passage*$ViewPassage" gives caption "&Passage*" and name
// "ViewPassage". Any later '$' stays in the name. Without a '$' the whole trimmed line is the
// caption and the name stays empty.
CommandLine SplitCommandLine(std::string_view line) {
    CommandLine out;
    size_t dollar = line.find('$');
    if (dollar == std::string_view::npos) {
        out.caption = std::string(Trim(line));
        return out;
    }
    out.caption = std::string(Trim(line.substr(0, dollar)));
    out.name = std::string(Trim(line.substr(dollar + 1)));
    return out;
}

// A single '&' is dropped and "&&" becomes one '&': "Tile V&ertical" gives "Tile Vertical", and
// "A&&B" gives "A&B". A lone '&' at the end is dropped too.
std::string PlainCaption(std::string_view caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

// Builds the path from the item outward, putting each parent's plain caption in front. For code
// 14, with captions "&File", "&Print" and "&Passage", the steps give "Passage", then "Print >
// Passage", then "File > Print > Passage", stopping at parent 0.
std::string CommandPath(int code, const std::function<std::string(int)>& caption) {
    // Codes without a command, including codes out of range, give an empty path without calling
    // the caption callback.
    if (!Command(code).name) return {};
    std::string path = PlainCaption(caption(code));
    // The table holds no loops, but a path is never longer than the table.
    for (int parent = Command(code).parent, depth = 0; parent != 0 && depth < kCommandCount;
         parent = Command(parent).parent, ++depth) {
        path = PlainCaption(caption(parent)) + " > " + path;
    }
    return path;
}

}  // namespace velmora
