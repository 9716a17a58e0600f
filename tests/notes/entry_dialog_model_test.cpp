#include "notes/entry_dialog_model.h"

#include <gtest/gtest.h>

#include "config/message_file.h"
#include "config/settings_program.h"
#include "display/ht_rep.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

struct RecordingWindows : EntryWindows {
    int open = 0;
    bool activeMatches = false;
    std::vector<std::pair<int, int>> opened, moved;
    int OpenWindowCount() override { return open; }
    bool ActiveWindowMatches(int, int) override { return activeMatches; }
    void MoveActiveWindow(int m, int e) override { moved.push_back({m, e}); }
    void OpenBibleWindow(int v, int verse) override { opened.push_back({v, verse}); }
    void ModuleChosen() override {}
    void DefaultRangeChanged() override {}
};

class EntryDialogModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string dir = testing::BuildVersion(
            tp.platform, tmp.File("bibleT"),
            testing::SourceWithBooks(
                {"Gen 1:1 In the beginning.", "Gen 1:2 And the earth.", "Matt 1:1 The book."}));
        ASSERT_EQ(testing::UseBuiltVersion(engine, dir), 0);
        ops.SetCodeTranslation(codes);
        settings.modules.SetNames(kBibleVersion, {"TEST"});
        messages.LoadMessageFile(std::string(VELMORA_SOURCE_DIR) + "/data/MESSAGES.ENG");
    }
    EntryDialogModel Model(int mode) {
        return EntryDialogModel(ops, messages, settings, history, windows, mode);
    }
    TestPlatform tp;
    TempDir tmp;
    Engine engine{tp.platform};
    EngineInterface ops{engine};
    HTRep codes{tp.platform, ops};
    MessageFile messages{tp.platform};
    ProgramSettings settings;
    EntryHistory history;
    RecordingWindows windows;
};

TEST_F(EntryDialogModelTest, ModeTable) {
    EXPECT_EQ(EntryMode(230).helpContext, 24);
    EXPECT_FALSE(EntryMode(230).showNewWindow);
    EXPECT_EQ(EntryMode(240).badEntryMessage, 918);
    EXPECT_TRUE(EntryMode(240).showNewWindow);
    EXPECT_EQ(EntryMode(270).helpContext, 29);
    EXPECT_EQ(Model(240).Caption(0), "View Passage");
    EXPECT_EQ(Model(270).InitialText(), "INDEX");
    EXPECT_EQ(Model(240).InitialText(), "");
}

TEST_F(EntryDialogModelTest, EmptyEntryClosesWithoutMessageOrHistory) {
    EntryDialogModel m = Model(240);
    EXPECT_TRUE(m.Ok("   ", true));
    EXPECT_TRUE(tp.messages.shown.empty());
    EXPECT_EQ(history.Cell(0, 3), "");
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(settings.window.NewWindowFlg);  // the box's state is kept all the same
}

TEST_F(EntryDialogModelTest, PassageOpensOrMoves) {
    EntryDialogModel m = Model(240);
    EXPECT_TRUE(m.Ok("Gen 1:2", false));
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0], (std::pair<int, int>{0, 2}));
    windows.open = 1;
    windows.activeMatches = true;
    EXPECT_TRUE(m.Ok("Matt 1:1", false));
    ASSERT_EQ(windows.moved.size(), 1u);
    EXPECT_EQ(windows.moved[0].second, 3);
    EXPECT_TRUE(m.Ok("Gen 1:1", true));  // new window asked for: always a new one
    EXPECT_EQ(windows.opened.size(), 2u);
    EXPECT_EQ(m.HistoryEntries(), (std::vector<std::string>{"Gen 1:1", "Matt 1:1", "Gen 1:2"}));
    EXPECT_EQ(m.NextHistoryEntry(), "Gen 1:1");
    EXPECT_EQ(m.NextHistoryEntry(), "Matt 1:1");
}

TEST_F(EntryDialogModelTest, BadPassageSetsTheErrorFlag) {
    EntryDialogModel m = Model(240);
    EXPECT_FALSE(m.Ok("Exod 9:9", false));
    EXPECT_TRUE(m.error());
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.shown[0].title, "Invalid Reference");
    EXPECT_EQ(history.Cell(0, 3), "");
}

TEST_F(EntryDialogModelTest, SearchRangeWords) {
    EntryDialogModel m = Model(230);
    EXPECT_TRUE(m.Ok("nt", false));
    EXPECT_EQ(settings.window.DefaultRange, "Mat 1:1 - Mat 1:1");
    EXPECT_TRUE(m.Ok("ALL", false));
    EXPECT_EQ(settings.window.DefaultRange, "Gen 1:1 - Mat 1:1");
    EXPECT_FALSE(m.Ok("nonsense", false));
    EXPECT_EQ(tp.messages.shown.back().title, "Invalid Range");
    // A keyword may be shortened to its first letters.
    EXPECT_TRUE(m.Ok("o", false));
    EXPECT_EQ(settings.window.DefaultRange, "Gen 1:1 - Gen 1:2");
    EXPECT_TRUE(m.Ok("Al", false));
    EXPECT_EQ(settings.window.DefaultRange, "Gen 1:1 - Mat 1:1");
    EXPECT_FALSE(m.Ok("ALLX", false));
}

}  // namespace
}  // namespace velmora
