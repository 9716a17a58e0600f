/*
 * Tests EntryDialogModel, the model behind an entry dialog whose mode number (230, 240, 250, 260
 * or 270) decides what the typed text means: a search range, a passage, a note reference, a
 * Strong's number or a topic. The fixture builds a three-verse test version, gives each record
 * type a few module names and loads the message file. RecordingWindows stands in for the window
 * system and logs every open, move and module choice. Each test makes a model with Model(mode) and
 * calls Ok with the typed text and the new-window flag. It then checks the logged windows, the
 * shown messages, the history and the settings.
 */
#include "notes/entry_dialog_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/message_file.h"
#include "config/settings_program.h"
#include "display/ht_rep.h"
#include "notes/note_store.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestPlatform;

// One OpenRecordWindow call as (type, module, entry); the defaulted equality lets whole vectors of
// calls be compared with EXPECT_EQ.
struct RecordWindow {
    int type, module, entry;
    bool operator==(const RecordWindow&) const = default;
};

// Logs calls instead of acting on them; a test sets open, activeKind and activeType to describe
// the window state the model sees, and ActiveWindowMatches is true only for that exact pair.
struct RecordingWindows : EntryWindows {
    int open = 0;
    int activeKind = -1, activeType = -1;  // the active window
    // opened logs OpenBibleWindow arguments and moved logs MoveActiveWindow arguments, each as a
    // pair.
    std::vector<std::pair<int, int>> opened, moved;
    std::vector<RecordWindow> records;  // record windows opened
    // Counts ModuleChosen calls, so a test can check that choosing a hidden pop-up item sends no
    // notification.
    int chosen = 0;
    int OpenWindowCount() override { return open; }
    bool ActiveWindowMatches(int kind, int type) override {
        return kind == activeKind && type == activeType;
    }
    void MoveActiveWindow(int m, int e) override { moved.push_back({m, e}); }
    void OpenBibleWindow(int v, int verse) override { opened.push_back({v, verse}); }
    void OpenRecordWindow(int type, int m, int e) override { records.push_back({type, m, e}); }
    void ModuleChosen() override { ++chosen; }
    // Ignored; the range tests read settings.window.DefaultRange instead.
    void DefaultRangeChanged() override {}
};

class EntryDialogModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Three verses: Genesis has one chapter of 2 verses and Matthew 1 has one verse, the
        // counts quoted in the bad-reference messages below.
        std::string dir = testing::BuildVersion(
            tp.platform, tmp.File("bibleT"),
            testing::SourceWithBooks(
                {"Gen 1:1 In the beginning.", "Gen 1:2 And the earth.", "Matt 1:1 The book."}));
        // An ASSERT in SetUp ends the test at once if the built version cannot be used.
        ASSERT_EQ(testing::UseBuiltVersion(engine, dir), 0);
        ops.SetCodeTranslation(codes);
        settings.modules.SetNames(kBibleVersion, {"TEST"});
        // Record modules, each type's current one not its first where it can be.
        SetModules(kGreekLexicon, {"GRK1", "GRK2"}, 1);
        SetModules(kHebrewLexicon, {"HEB1", "HEB2"}, 0);
        SetModules(kTopics, {"TOPICS", "TOPICS2", "TOPICS3"}, 1);
        SetModules(kNoteSet, {"NOTES", "MYNOTES"}, 1);
        // Message titles and texts checked below come from this file; RecordModesOpenOrMove
        // compares titles with GetMessageLine(number, 0).
        messages.LoadMessageFile(std::string(VELMORA_SOURCE_DIR) + "/data/MESSAGES.ENG");
    }
    void SetModules(int type, const std::vector<std::string>& names, int current) {
        settings.modules.SetNames(type, names);
        settings.modules.Range(type).current = current;
    }
    // Every model shares the fixture's settings, history and windows, so what one model's Ok does
    // is still there for later models in the same test.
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

// EntryMode(n) gives the fixed per-mode values: mode 230 has no new-window box, mode 240 has one,
// and mode 270 starts with the text INDEX.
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

// Text of spaces only counts as empty: Ok returns true so the dialog closes, but nothing is
// opened, said or added to history.
TEST_F(EntryDialogModelTest, EmptyEntryClosesWithoutMessageOrHistory) {
    EntryDialogModel m = Model(240);
    EXPECT_TRUE(m.Ok("   ", true));
    EXPECT_TRUE(tp.messages.shown.empty());
    EXPECT_EQ(history.Cell(0, 3), "");
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(settings.window.NewWindowFlg);  // the box's state is kept all the same
}

// The second OpenBibleWindow argument is the verse's position in the version: Gen 1:1, Gen 1:2 and
// Matt 1:1 are 1, 2 and 3.
TEST_F(EntryDialogModelTest, PassageOpensOrMoves) {
    EntryDialogModel m = Model(240);
    EXPECT_TRUE(m.Ok("Gen 1:2", false));
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0], (std::pair<int, int>{0, 2}));
    // An open, active window of kind 5 and type kBibleVersion makes the next passage move that
    // window instead of opening another.
    windows.open = 1;
    windows.activeKind = 5;
    windows.activeType = kBibleVersion;
    EXPECT_TRUE(m.Ok("Matt 1:1", false));
    ASSERT_EQ(windows.moved.size(), 1u);
    EXPECT_EQ(windows.moved[0].second, 3);
    EXPECT_TRUE(m.Ok("Gen 1:1", true));  // new window asked for: always a new one
    EXPECT_EQ(windows.opened.size(), 2u);
    // History is newest first, and NextHistoryEntry walks it from the newest.
    EXPECT_EQ(m.HistoryEntries(), (std::vector<std::string>{"Gen 1:1", "Matt 1:1", "Gen 1:2"}));
    EXPECT_EQ(m.NextHistoryEntry(), "Gen 1:1");
    EXPECT_EQ(m.NextHistoryEntry(), "Matt 1:1");
}

// A book missing from the version is refused: Ok is false, the error flag is set, one message
// titled Invalid Reference is shown and history stays empty.
TEST_F(EntryDialogModelTest, BadPassageSetsTheErrorFlag) {
    EntryDialogModel m = Model(240);
    EXPECT_FALSE(m.Ok("Exod 9:9", false));
    EXPECT_TRUE(m.error());
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_EQ(tp.messages.shown[0].title, "Invalid Reference");
    EXPECT_EQ(history.Cell(0, 3), "");
}

// Each message ends with the typed text between arrows and then the reason. Mode 250 checks note
// references against the same version. Mode 230 checks both ends of a range and their order.
TEST_F(EntryDialogModelTest, BadReferencesSayWhatIsWrong) {
    struct Case {
        int mode;
        const char* entry;
        const char* ending;  // of the message's text
    } cases[] = {
        {240, "Gen 1:5", " ->Gen 1:5<- (Genesis 1 has 2 verses)"},
        {240, "Gen 3:1", " ->Gen 3:1<- (Genesis has one chapter)"},
        {240, "Xyzzy 1:1", " ->Xyzzy 1:1<- (no book is called Xyzzy)"},
        {250, "Matt 1:9", " ->Matt 1:9<- (Matthew 1 has one verse)"},
        {230, "Gen 1:1-Xyzzy", " ->Gen 1:1-Xyzzy<- (no book is called Xyzzy)"},
        {230, "Matt 1:1-Gen 1:2",
         " ->Matt 1:1-Gen 1:2<- (the end Genesis 1:2 comes before the start Matthew 1:1)"},
    };
    // Each case makes a fresh model but shares tp.messages, so back() is the message this case
    // caused.
    for (const Case& c : cases) {
        EntryDialogModel m = Model(c.mode);
        EXPECT_FALSE(m.Ok(c.entry, false)) << c.entry;
        ASSERT_FALSE(tp.messages.shown.empty());
        const std::string& text = tp.messages.shown.back().text;
        // Checked first so substr cannot throw on a message shorter than the expected ending.
        ASSERT_GE(text.size(), std::string(c.ending).size()) << text;
        EXPECT_EQ(text.substr(text.size() - std::string(c.ending).size()), c.ending) << text;
    }
    // The entry dialog's own example, in its own words.
    EntryDialogModel m = Model(240);
    // John is not in the test version, so even the dialog's own example is refused.
    EXPECT_FALSE(m.Ok("John 3:16", false));
    EXPECT_EQ(tp.messages.shown.back().text,
              "Type a book, chapter and verse of the version, for example John 3:16. This was "
              "typed: ->John 3:16<- (no book is called John)");
}

// In mode 230 a range word sets settings.window.DefaultRange to that span of the test version: nt
// covers only Matthew, ALL covers Gen 1:1 to Mat 1:1, and matching ignores case.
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
    // Text longer than the keyword is not a shortening, so ALLX is refused.
    EXPECT_FALSE(m.Ok("ALLX", false));
}

// What OK does in the record modes with the active window of a kind and type.
struct RecordCase {
    const char* what;
    int mode;
    const char* entry;
    // The new-window flag passed to Ok.
    bool newWindow;
    // The window state the fake reports while the case runs.
    int open, activeKind, activeType;
    // Expected record windows as (type, module, entry); the lexicons are types 0 (Greek) and 1
    // (Hebrew), topics are 2 and notes are 4.
    std::vector<RecordWindow> opened;
    std::vector<std::pair<int, int>> moved;
    int message;  // 0: accepted
};

// A Strong's number with a leading 0 opens Hebrew module 0 (HEB1, current), and one without opens
// Greek module 1 (GRK2, current). In 300042 the digit 3 gives topics module 2 and the rest gives
// entry 42, while 500042 asks for a fourth module and is refused. A window is reused only if one
// is open and the active one is kind 4 of the entry's type, and then only the (module, entry) pair
// is sent.
TEST_F(EntryDialogModelTest, RecordModesOpenOrMove) {
    const RecordCase cases[] = {
        {"leading 0: Hebrew", 260, "0430", false, 0, -1, -1, {{1, 0, 430}}, {}, 0},
        {"Greek", 260, "430", false, 0, -1, -1, {{0, 1, 430}}, {}, 0},
        {"bad Strong's", 260, "aleph", false, 0, -1, -1, {}, {}, 916},
        {"Strong's beyond 16 bits", 260, "0400000", false, 0, -1, -1, {}, {}, 916},
        {"topic of module 2", 270, "300042", false, 0, -1, -1, {{2, 2, 42}}, {}, 0},
        {"topic of the dialog's", 270, "42", false, 0, -1, -1, {{2, 1, 42}}, {}, 0},
        {"five hundred thousands: whole", 270, "500042", false, 0, -1, -1, {}, {}, 919},
        {"INDEX", 270, "INDEX", false, 0, -1, -1, {{2, 0, 0}}, {}, 0},
        {"not a topic", 270, "chapter", false, 0, -1, -1, {}, {}, 919},
        {"note at its verse", 250, "Matt 1:1", false, 0, -1, -1, {{4, 1, 3}}, {}, 0},
        {"bad note reference", 250, "Exod 9:9", false, 0, -1, -1, {}, {}, 917},
        {"new window asked for", 260, "0430", true, 1, 4, 1, {{1, 0, 430}}, {}, 0},
        {"reuse the lexicon", 260, "0430", false, 1, 4, 1, {}, {{0, 430}}, 0},
        {"other lexicon: new", 260, "0430", false, 1, 4, 0, {{1, 0, 430}}, {}, 0},
        {"reuse the topics", 270, "300042", false, 1, 4, 2, {}, {{2, 42}}, 0},
        {"reuse the notes", 250, "Gen 1:2", false, 1, 4, 4, {}, {{1, 2}}, 0},
        {"Bible window: new", 250, "Gen 1:2", false, 1, 5, 4, {{4, 1, 2}}, {}, 0},
        {"none open: new", 250, "Gen 1:2", false, 0, 4, 4, {{4, 1, 2}}, {}, 0},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the windows, history and messages so each case stands alone; the fixture's module
        // settings are left as set.
        windows = RecordingWindows{};
        windows.open = c.open;
        windows.activeKind = c.activeKind;
        windows.activeType = c.activeType;
        history = EntryHistory{};
        tp.messages.shown.clear();
        EntryDialogModel m = Model(c.mode);
        EXPECT_EQ(m.Ok(c.entry, c.newWindow), c.message == 0);
        EXPECT_EQ(windows.records, c.opened);
        EXPECT_EQ(windows.moved, c.moved);
        // Record modes never open a Bible window.
        EXPECT_TRUE(windows.opened.empty());
        if (c.message == 0) {
            EXPECT_TRUE(tp.messages.shown.empty());
            EXPECT_EQ(m.HistoryEntries(), (std::vector<std::string>{c.entry}));
        } else {
            EXPECT_TRUE(m.error());
            ASSERT_EQ(tp.messages.shown.size(), 1u);
            EXPECT_EQ(tp.messages.shown[0].title, messages.GetMessageLine(c.message, 0));
            EXPECT_TRUE(m.HistoryEntries().empty());
        }
    }
}

// The pop-up of each record mode: its names, the checked item, and what
// choosing an item makes the dialog's module.
struct PopupCase {
    int mode;
    std::vector<std::string> names;  // the shown items
    // The index checked before any choice.
    int checked;
    // The index passed to ChooseModule.
    int choose;
    int type;    // the type whose module the choice sets
    int module;  // the dialog's module afterwards
};

// The pop-up always has 26 items: the names first, then empty strings. Mode 260 lists Greek then
// Hebrew, so item 1 is GRK2 (checked) and item 3 is HEB2, which makes the Hebrew module 1. A real
// choice sets the checked item and the module and notifies once. An item past the names does
// nothing. Mode 230 has only empty items and nothing checked (-1).
TEST_F(EntryDialogModelTest, RecordPopups) {
    const PopupCase cases[] = {
        {250, {"NOTES", "MYNOTES"}, 1, 0, kNoteSet, 0},
        {260, {"GRK1", "GRK2", "HEB1", "HEB2"}, 1, 0, kGreekLexicon, 0},
        {260, {"GRK1", "GRK2", "HEB1", "HEB2"}, 1, 3, kHebrewLexicon, 1},
        {270, {"TOPICS", "TOPICS2", "TOPICS3"}, 1, 2, kTopics, 2},
    };
    for (const PopupCase& c : cases) {
        // The trace label joins mode and choice, for example 260 * 10 + 3 gives 2603.
        SCOPED_TRACE(c.mode * 10 + c.choose);
        windows = RecordingWindows{};
        EntryDialogModel m = Model(c.mode);
        std::vector<std::string> items = m.ModuleItems();
        ASSERT_EQ(items.size(), 26u);
        EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + c.names.size()), c.names);
        EXPECT_TRUE(std::all_of(items.begin() + c.names.size(), items.end(),
                                [](const std::string& s) { return s.empty(); }));
        EXPECT_EQ(m.CheckedModule(), c.checked);
        m.ChooseModule(c.choose);
        EXPECT_EQ(m.CheckedModule(), c.choose);
        EXPECT_EQ(m.recordModule(c.type), c.module);
        EXPECT_EQ(windows.chosen, 1);
        m.ChooseModule(static_cast<int>(c.names.size()));  // a hidden item: nothing
        EXPECT_EQ(m.CheckedModule(), c.choose);
        EXPECT_EQ(windows.chosen, 1);
    }
    EXPECT_EQ(Model(230).ModuleItems(), std::vector<std::string>(26));
    EXPECT_EQ(Model(230).CheckedModule(), -1);
}

// A choice made in a model carries into its Ok: HEB2 gives Hebrew module 1 for "08", NOTES gives
// module 0, and TOPICS3 gives module 2.
TEST_F(EntryDialogModelTest, ChosenModulesAreOpened) {
    EntryDialogModel definition = Model(260);
    definition.ChooseModule(3);  // HEB2
    EXPECT_TRUE(definition.Ok("08", false));
    EntryDialogModel note = Model(250);
    note.ChooseModule(0);
    EXPECT_TRUE(note.Ok("Gen 1:1", false));
    EntryDialogModel topic = Model(270);
    topic.ChooseModule(2);
    EXPECT_TRUE(topic.Ok("7", false));
    EXPECT_EQ(windows.records, (std::vector<RecordWindow>{{1, 1, 8}, {4, 0, 1}, {2, 2, 7}}));
}

// A topic typed by name: the topic of that name, or the only one whose name
// begins with it, opens; otherwise the dialog is left the topics whose names
// look like it, to choose from, and nothing is said; a name like none is refused.
TEST_F(EntryDialogModelTest, TopicsAreOpenedByName) {
    ops.RecordStores().Register(kStoreTopics, tmp.File("topics"));
    // The second registration gets index 1, the index the lines are written to below and the
    // module the opened windows show.
    ASSERT_EQ(ops.RecordStores().Register(kStoreTopics, tmp.File("nave")), 1);
    NoteStore store(ops);
    // Each line is a number and a name. "galil" opens GALILEE as the only name it begins. "AB"
    // begins two names and leaves both as choices. "Abyl" begins none but is left ABEL as a
    // look-alike. "3" opens topic 3 by number.
    ASSERT_EQ(
        store.WriteRecordLines(kStoreTopics, 1, 0, {"1 ABEL", "2 ABIJAH", "3 GALILEE"}, false),
        kWriteOk);
    struct Case {
        const char* typed;
        std::vector<RecordWindow> opened;
        std::vector<std::string> choices;
        int message;
    } cases[] = {
        {"GALILEE", {{2, 1, 3}}, {}, 0},
        {"galil", {{2, 1, 3}}, {}, 0},
        {"AB", {}, {"ABEL", "ABIJAH"}, 0},
        {"Abyl", {}, {"ABEL"}, 0},
        {"Xyzzy", {}, {}, 919},
        {"3", {{2, 1, 3}}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        windows = RecordingWindows{};
        history = EntryHistory{};
        tp.messages.shown.clear();
        EntryDialogModel m = Model(270);
        // Ok accepts only when a window opens; leaving choices returns false with no message and
        // no error flag.
        const bool opens = !c.opened.empty();
        EXPECT_EQ(m.Ok(c.typed, false), opens);
        EXPECT_EQ(windows.records, c.opened);
        EXPECT_EQ(m.topicChoices(), c.choices);
        EXPECT_EQ(m.error(), c.message != 0);
        EXPECT_EQ(tp.messages.shown.size(), c.message != 0 ? 1u : 0u);
    }
    windows = RecordingWindows{};
    history = EntryHistory{};
    EntryDialogModel m = Model(270);
    // "ab" leaves ABEL and ABIJAH, and the caption quotes the typed text. ChooseTopic(2) is past
    // the two choices and fails. ChooseTopic(1) opens ABIJAH as entry 2, puts its name rather than
    // the typed text in history, and clears the choices.
    EXPECT_FALSE(m.Ok("ab", true));
    EXPECT_EQ(m.TopicChoiceCaption(0), "Topic Not Found <ab>");
    EXPECT_FALSE(m.ChooseTopic(2, true));
    EXPECT_TRUE(m.ChooseTopic(1, true));
    EXPECT_EQ(windows.records, (std::vector<RecordWindow>{{2, 1, 2}}));
    EXPECT_EQ(m.HistoryEntries(), std::vector<std::string>{"ABIJAH"});
    EXPECT_TRUE(m.topicChoices().empty());
}

// With only one Greek name, the Hebrew items start at index 1, so choosing item 1 sets Hebrew
// module 0 and leaves Greek at 0.
TEST_F(EntryDialogModelTest, LexiconItemsFollowTheGreekCount) {
    SetModules(kGreekLexicon, {"GRK1"}, 0);
    EntryDialogModel m = Model(260);
    EXPECT_EQ(m.ModuleItems()[1], "HEB1");
    m.ChooseModule(1);
    EXPECT_EQ(m.recordModule(kHebrewLexicon), 0);
    EXPECT_EQ(m.recordModule(kGreekLexicon), 0);
    EXPECT_EQ(m.CheckedModule(), 1);
}

}  // namespace
}  // namespace velmora
