/*
 * Checks the command table against known codes. Named menu items map both ways between code and
 * name, and unused codes have no name. Every command's parent is an earlier menu code, which gives
 * nine top-level menus. It also checks how a menu line splits into caption and $name, and how
 * ampersands are taken out of captions.
 */
#include "app/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmora {
namespace {

TEST(CommandTable, CodesNameTheirMenuItems) {
    struct Case {
        int code;
        const char* name;
    } cases[] = {
        {1, "mnuFile"},         {20, "FileExit"},         {32, "ViewPassage"},
        {40, "SelectVersions"}, {54, "OptionsStrongs"},   {63, "WindowTileVLRStyle"},
        {72, "DeskTopDelete"},  {83, "UtilitiesRestore"}, {87, "UtilitiesReconfigureSystem"},
        {100, "HelpAbout"}};
    for (const Case& c : cases) {
        ASSERT_NE(Command(c.code).name, nullptr) << c.code;
        EXPECT_STREQ(Command(c.code).name, c.name);
        EXPECT_EQ(CommandCode(c.name), c.code);
    }
}

TEST(CommandTable, CodesWithoutCommands) {
    // Codes 84 to 86 are gaps between used codes, and 0, -1 and 101 have no command either; an
    // unknown name maps back to 0.
    for (int code : {0, 84, 85, 86, 101, -1}) EXPECT_EQ(Command(code).name, nullptr) << code;
    EXPECT_EQ(CommandCode("NoSuchItem"), 0);
}

TEST(CommandTable, EveryCommandSitsInAMenu) {
    std::set<std::string> names;
    int commands = 0;
    for (int code = 1; code <= kCommandCount; ++code) {
        const CommandInfo& c = Command(code);
        if (!c.name) continue;
        ++commands;
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        if (c.parent != 0) {
            EXPECT_TRUE(Command(c.parent).isMenu) << c.name;
            // A parent always precedes its children, so a menu is known before its items.
            EXPECT_LT(c.parent, code) << c.name;
        } else {
            EXPECT_TRUE(c.isMenu) << c.name;
        }
    }
    EXPECT_EQ(commands, 97);
    std::vector<int> top = MenuChildren(0);
    EXPECT_EQ(top, (std::vector<int>{1, 21, 27, 31, 43, 58, 67, 73, 96}));
    EXPECT_EQ(MenuChildren(13), (std::vector<int>{14, 15, 16, 17, 18, 19}));
}

TEST(CommandTable, CommandLines) {
    CommandLine l = SplitCommandLine("View &Passage $ViewPassage ");
    EXPECT_EQ(l.caption, "View &Passage");
    EXPECT_EQ(l.name, "ViewPassage");
    l = SplitCommandLine("Just a caption");
    EXPECT_EQ(l.caption, "Just a caption");
    EXPECT_EQ(l.name, "");
    // A doubled ampersand stands for one literal ampersand; single ones are dropped.
    EXPECT_EQ(PlainCaption("&File && &Print"), "File & Print");
}

}  // namespace
}  // namespace velmora
