// The message and language files shipped in data/.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "config/message_file.h"
#include "tests/support/run_command.h"
#include "tests/support/test_platform.h"

namespace velmora {
namespace {

using testing::RunTool;
using testing::TestPlatform;

// VELMORA_SOURCE_DIR must be defined at build time; the tests read the files in the source tree
// itself.
const std::string kDataDir = std::string(VELMORA_SOURCE_DIR) + "/data/";

// Binary mode keeps CR bytes. A file that won't open yields an empty string, which the CR LF
// test's first assertion catches.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A failed load of MESSAGES.ENG stops each test in SetUp, before any lookup.
class EnglishMessages : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(messages.LoadMessageFile(kDataDir + "MESSAGES.ENG"), kMessageFileLoaded);
    }
    TestPlatform tp;
    MessageFile messages{tp.platform};
};

// The tool checks the file's checksum. A nonzero exit fails the test and prints the tool's error
// together with the --fix command to run after an edit.
TEST(MessageData, ChecksumIsRight) {
    auto r = RunTool({"message-checksum", kDataDir + "MESSAGES.ENG"});
    EXPECT_EQ(r.exitCode, 0) << r.err
                             << "(after editing data/MESSAGES.ENG run: velmora-tool "
                                "message-checksum data/MESSAGES.ENG --fix)";
}

TEST(MessageData, PlainCrLfTextWithoutPercent) {
    std::string bytes = ReadFile(kDataDir + "MESSAGES.ENG");
    ASSERT_FALSE(bytes.empty());
    // Every LF must follow a CR and every CR must precede an LF, so lines end only in CR LF; any
    // other byte below 32 fails.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n');
        }
        // "%" reads as "$"; the file holds neither stray percent signs nor control bytes.
        ASSERT_NE(bytes[i], '%') << "at " << i;
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        ASSERT_TRUE(c >= 32 || c == '\r' || c == '\n') << "byte " << int(c) << " at " << i;
    }
    // The last line must be ended too.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(EnglishMessages, EveryNumberTheProgramUsesIsPresent) {
    // Message numbers in use, plus 801 to 822 (22 numbers) and 955 to 963 (9 numbers) added below;
    // each needs a non-empty first line.
    std::vector<int> numbers = {
        0,   1,   5,   10,  210, 220, 230, 232, 240, 250, 260, 270, 280, 281, 282, 283, 284, 290,
        292, 311, 312, 314, 400, 410, 411, 420, 442, 460, 461, 572, 577, 578, 579, 580, 581, 582,
        583, 586, 587, 851, 852, 854, 915, 916, 917, 918, 919, 922, 925, 928, 931, 932, 935, 938,
        947, 948, 949, 953, 965, 966, 968, 981, 984, 985, 992, 994, 995, 996, 997, 998, 999};
    for (int n = 801; n <= 822; ++n) numbers.push_back(n);
    for (int n = 955; n <= 963; ++n) numbers.push_back(n);
    for (int n : numbers) {
        auto lines = messages.MessageLines(n);
        ASSERT_FALSE(lines.empty()) << "message " << n << " is missing";
        EXPECT_FALSE(lines[0].empty()) << "message " << n << " has no first line";
    }
    // The file may hold no more messages than kMaxMessages.
    EXPECT_LE(messages.MessageCount(), kMaxMessages);
}

TEST_F(EnglishMessages, RevisionAndTitleLines) {
    EXPECT_NE(messages.GetMessageLine(0, 0).find("(Rev 00033)"), std::string::npos);
    // The maps topic: the first five characters of the third line of message 1.
    std::string maps = messages.GetMessageLine(1, 2);
    ASSERT_GE(maps.size(), 5u);
    // A result of 5 means characters 0 to 4 are digits and a non-digit sixth follows: "12345 Maps"
    // passes, while "1234 Maps" and "12345" fail.
    EXPECT_EQ(maps.find_first_not_of("0123456789"), 5u);
}

TEST_F(EnglishMessages, CommandListInCodeOrder) {
    // Code order of the main menu; codes 84 to 86 have no command.
    const char* kNames[] = {"mnuFile",
                            "FileImport",
                            "ImportNotes",
                            "ImportTopics",
                            "ImportDefinitions",
                            "ImportVerseList",
                            "FileExport",
                            "ExportNotes",
                            "ExportTopics",
                            "ExportDefinitions",
                            "ExportVerseList",
                            "ExportVerses",
                            "FilePrint",
                            "PrintPassage",
                            "PrintVerseList",
                            "PrintNotes",
                            "PrintDefinitions",
                            "PrintTopics",
                            "PrintSetPrinterOptions",
                            "FileExit",
                            "mnuEdit",
                            "EditNote",
                            "EditTopic",
                            "EditDefinition",
                            "EditTextFile",
                            "EditVerseList",
                            "mnuSearch",
                            "SearchPhrase",
                            "SearchWord",
                            "SearchSetRange",
                            "mnuView",
                            "ViewPassage",
                            "ViewVerseList",
                            "ViewNote",
                            "ViewDefinition",
                            "ViewTopic",
                            "ViewMaps",
                            "ViewNext",
                            "ViewPrevious",
                            "SelectVersions",
                            "SelectNotes",
                            "ViewBibleStories",
                            "mnuOptions",
                            "OptionsSetPrinterOptions",
                            "OptionsFonts",
                            "OptionsDisplayFont",
                            "OptionsFixedDisplayFont",
                            "OptionsPrinterFont",
                            "OptionsFixedPrinterFont",
                            "OptionsEditorFont",
                            "OptionsSelectColours",
                            "OptionsPreferences",
                            "OptionsSetSpeedKeys",
                            "OptionsStrongs",
                            "OptionsFootNotes",
                            "OptionsVariants",
                            "OptionsConfigureSCRIPTOR",
                            "mnuWindow",
                            "WindowCascade",
                            "WindowTileHorizontal",
                            "WindowTileVertical",
                            "WindowTileVerticalHorizontal",
                            "WindowTileVLRStyle",
                            "WindowSynchroniseScrolling",
                            "WindowCloseAllWindows",
                            "WindowArrangeIcons",
                            "mnuDeskTop",
                            "DeskTopLoad",
                            "DeskTopMerge",
                            "DeskTopSave",
                            "DeskTopCreate",
                            "DeskTopDelete",
                            "mnuUtilities",
                            "UtilitiesMakeNewNoteSet",
                            "UtilitiesCopyCDFilestoDisk",
                            "UtilitiesBackup",
                            "UtilitiesBackupNotes",
                            "UtilitiesBackupTopics",
                            "UtilitiesBackupLexicons",
                            "UtilitiesBackupImages",
                            "UtilitiesBackupBibleVersions",
                            "UtilitiesBackupInstallDisk",
                            "UtilitiesRestore",
                            "",
                            "",
                            "",
                            "UtilitiesReconfigureSystem",
                            "UtilitiesDiagnostics",
                            "UtilitiesDiagnosticsTestPrinter",
                            "UtilitiesDiagnosticsTestMouse",
                            "UtilitiesDiagnosticsTestVGA",
                            "UtilitiesDiagnosticsTestCDRom",
                            "UtilitiesDiagnosticsWindowsResources",
                            "UtilitiesCalendar",
                            "UtilitiesAstroCalendar",
                            "mnuHelp",
                            "HelpGettingStartedTutorial",
                            "HelpManual",
                            "HelpOrdering",
                            "HelpAbout"};
    static_assert(sizeof kNames / sizeof kNames[0] == 100);
    auto lines = messages.MessageLines(10);
    ASSERT_EQ(lines.size(), 101u);
    for (int code = 1; code <= 100; ++code) {
        const std::string& line = lines[code];
        size_t dollar = line.find('$');
        // A line without $ has the name "", which only the three empty entries expect.
        std::string name = dollar == std::string::npos ? "" : line.substr(dollar + 1);
        EXPECT_EQ(name, kNames[code - 1]) << "code " << code;
        // The caption must not be empty: the text before $, or the whole line when there is none.
        EXPECT_GT(dollar == std::string::npos ? line.size() : dollar, 0u) << "code " << code;
    }
}

// Each listed block must have exactly that many lines, none of them empty.
TEST_F(EnglishMessages, DialogBlocksHaveTheirLines) {
    struct Block {
        int number;
        size_t lines;
    } blocks[] = {
        {210, 9},  {220, 9},  {230, 6}, {240, 6},  {250, 6},
        {260, 6},  {270, 6},  {280, 5}, {290, 11}, {311, 2},
        {312, 6},  {314, 6},  {400, 8}, {410, 6},  {420, 9},
        {460, 14}, {572, 4},  {577, 4}, {578, 5},  {579, 4},
        {580, 11}, {581, 11}, {583, 5}, {586, 4},  {587, 16 + 12 + 7 + 7},
        {801, 22},
    };
    for (const auto& b : blocks) {
        auto lines = messages.MessageLines(b.number);
        EXPECT_EQ(lines.size(), b.lines) << "message " << b.number;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].empty()) << "message " << b.number << " line " << i;
        }
    }
    // The pop-up captions and the word-wheel captions stand both as lines of
    // their first message and as messages of their own.
    auto popup = messages.MessageLines(801);
    for (int tag = 1; tag <= 21; ++tag) {
        EXPECT_EQ(messages.GetMessageLine(801 + tag, 0), popup[tag]) << "tag " << tag;
    }
    auto wheel = messages.MessageLines(280);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(messages.GetMessageLine(280 + k, 0), wheel[k]);
    // The calendar's words are the ones its input is compared with.
    auto calendar = messages.MessageLines(587);
    // Message 587's 42 lines are 16 lines, then 12 months at 16 to 27, 7 weekdays at 28 to 34 and
    // 7 more from 35.
    EXPECT_EQ(calendar[16], "January");
    EXPECT_EQ(calendar[27], "December");
    EXPECT_EQ(calendar[28], "Monday");
    EXPECT_EQ(calendar[34], "Sunday");
    EXPECT_EQ(calendar[35], "Julian Period");
    // The three words of the search range keywords.
    EXPECT_EQ(messages.GetMessageLine(232, 0), "ALL OT NT");
    // The port list ends at the end of its message.
    EXPECT_EQ(messages.MessageLines(292), (std::vector<std::string>{"PRN"}));
    // A number with no message gives an empty list, as 293 must.
    EXPECT_TRUE(messages.MessageLines(293).empty());
}

TEST_F(EnglishMessages, ConfigurationHeaderIsComments) {
    // Message 442 heads Davuv.Ira up to its first empty line: comment lines
    // that the configuration reader must not take for header values.
    auto lines = messages.MessageLines(442);
    ASSERT_GE(lines.size(), 2u);
    // used counts the lines before the first empty one, or all of them when none is empty.
    size_t used = 0;
    while (used < lines.size() && !lines[used].empty()) ++used;
    ASSERT_GE(used, 1u);
    for (size_t i = 0; i < used; ++i) {
        // lines[i][0] exists here because used counts only non-empty lines.
        EXPECT_EQ(lines[i][0], ';') << lines[i];
        EXPECT_EQ(lines[i].find("LANGUAGE"), std::string::npos);
        EXPECT_EQ(lines[i].find("VLRVersion"), std::string::npos);
        // rfind(prefix, 0) is 0 only when the line starts with the prefix, so these reject lines
        // beginning "; CDPATH " or "; HDPATH " but allow those words elsewhere.
        EXPECT_NE(lines[i].rfind("; CDPATH ", 0), 0u);
        EXPECT_NE(lines[i].rfind("; HDPATH ", 0), 0u);
        EXPECT_LE(lines[i].size(), 255u);
    }
}

// The ENG entry must follow a CR LF, so it starts a line and is not the first one; its two fonts
// are quoted because they contain spaces.
TEST(LanguageData, InstallListOffersEnglish) {
    std::string bytes = ReadFile(kDataDir + "Install.Msg");
    EXPECT_NE(bytes.find("\r\nENG "), std::string::npos);
    EXPECT_NE(bytes.find("\"DejaVu Sans\" \"DejaVu Sans Mono\""), std::string::npos);
}

}  // namespace
}  // namespace velmora
