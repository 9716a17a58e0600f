// Record windows on small stores: lexicon entries opened from the View menu
// with their captions and letters, stepping, references followed from a
// lexicon, a topic and a passage's Strong's numbers, the topic stack, the
// note marker, and record windows kept by a desktop.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <fstream>

#include "display/qt/list_kind.h"
#include "display/qt/record_kind.h"
#include "notes/presence_map.h"
#include "notes/store_keys.h"
#include "tests/gui/program_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/store_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;

class RecordWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("SEVEN", testing::SevenChapterSource("SEVEN", true));
        AddStore("greek", kStoreGreek,
                 {{25, {"\\~agapaw\\~  agapao  ag-ap-ah'-o", "to love."}},
                  {2316, {"\\~qeoj\\~  theos  theh'-os", "of uncertain affinity; a deity."}},
                  {2716, {"\\~katergazomai\\~  katergazomai", "to work fully."}},
                  {2718, {"\\~katercomai\\~  katerchomai", "to come down."}}});
        AddStore("hebrew", kStoreHebrew,
                 {{430, {"\\^ALHYM\\^  'elohiym  el-o-heem'", "Plural of H433; gods."}},
                  {433, {"\\^ALWH\\^  'elowahh", "a deity."}}});
        AddStore("topics", kStoreTopics,
                 {{0, {"1 FAITH", "2 WORKS"}},
                  {1, {"FAITH", "Of the first days", "# Gen 1:1; 1:3", "# Gen 1:5", "See WORKS"}},
                  {2, {"WORKS", "# Gen 2:1", "# Xyz 4:4"}}});
        ASSERT_TRUE(testing::BuildNoteSet(p.platform, p.data.path(), "notes"));
        ASSERT_TRUE(testing::BuildNoteSet(p.platform, p.data.path(), "mine"));
        ASSERT_TRUE(p.Start());
    }

    void AddStore(const std::string& dir, int kind,
                  std::map<int, std::vector<std::string>> records) {
        std::string error;
        ASSERT_TRUE(
            testing::BuildStore(p.platform, p.data.File(dir), kind, std::move(records), &error))
            << error;
    }

    // Types the entry into the entry dialog of a View command (34 to 36).
    void View(int command, const std::string& entry, bool newWindow = false) {
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& box = static_cast<TDialogBox&>(d);
            box.text()->setEditText(QString::fromStdString(entry));
            box.newWindow()->setChecked(newWindow);
            box.PressOk();
        });
        ASSERT_TRUE(p.window->RunCommand(command));
        p.Settle();
    }

    static std::string Caption(TMdiChild* w) { return w->windowTitle().toStdString(); }
    static std::string Text(TMdiChild* w) {
        return w->mwpBox()->document()->toPlainText().toStdString();
    }
    // Puts the caret inside the first occurrence of text and follows it as a
    // double click does.
    static bool FollowAt(TMdiChild* w, const QString& text) {
        QTextCursor c = w->mwpBox()->document()->find(text);
        if (c.isNull()) return false;
        c.setPosition(c.selectionStart() + 1);
        w->mwpBox()->setTextCursor(c);
        return w->behaviour().Activate();
    }

    GuiProgram p;
};

TEST_F(RecordWindowTest, LexiconEntriesInTheirOwnLetters) {
    View(35, "2316");
    TMdiChild* greek = p.Current();
    ASSERT_NE(greek, nullptr);
    EXPECT_EQ(greek->kind(), kRecordWindow);
    EXPECT_EQ(Caption(greek), "2316 (greek)");
    // Each stored line as it is, with its leading blank.
    EXPECT_EQ(Text(greek), " θεος  theos  theh'-os\n of uncertain affinity; a deity.\n");
    SaveScreenshot(*p.window, "record_window_greek");

    View(35, "0430", true);
    TMdiChild* hebrew = p.Current();
    ASSERT_NE(hebrew, greek);
    EXPECT_EQ(Caption(hebrew), "0430 (hebrew)");
    // Hebrew in reading order, in a line that still runs left to right.
    EXPECT_EQ(Text(hebrew).substr(0, Text(hebrew).find('\n')), " אלהים  'elohiym  el-o-heem'");
    EXPECT_EQ(hebrew->mwpBox()->document()->firstBlock().blockFormat().layoutDirection(),
              Qt::LeftToRight);
    SaveScreenshot(*p.window, "record_window_hebrew");
}

TEST_F(RecordWindowTest, SteppingSkipsTheNumbersGreekLacks) {
    View(35, "2716");
    TMdiChild* w = p.Current();
    ASSERT_NE(w, nullptr);
    p.Key(w, Qt::Key_Right);
    EXPECT_EQ(Caption(w), "2718 (greek)");  // 2717 is no entry
    ASSERT_TRUE(p.window->RunCommand(39));  // View Previous
    EXPECT_EQ(Caption(w), "2716 (greek)");
    // The entry dialog moves the open lexicon window instead of opening one.
    View(35, "25");
    EXPECT_EQ(p.Windows().size(), 1u);
    EXPECT_EQ(Caption(w), "25 (greek)");
    // A number without an entry: the caption and nothing else, no message.
    const size_t messages = p.messages.shown().size();
    View(35, "26");
    EXPECT_EQ(Caption(w), "26 (greek)");
    EXPECT_EQ(Text(w), "");
    EXPECT_EQ(p.messages.shown().size(), messages);
    // From Hebrew 0 back to the last Hebrew number.
    View(35, "01", true);
    TMdiChild* hebrew = p.Current();
    EXPECT_EQ(Caption(hebrew), "01 (hebrew)");
    p.Key(hebrew, Qt::Key_Left);
    p.Key(hebrew, Qt::Key_Left);
    EXPECT_EQ(Caption(hebrew), "08853 (hebrew)");
}

TEST_F(RecordWindowTest, ALexiconNumberOrAStrongsNumberOpensItsEntry) {
    View(35, "0430");
    TMdiChild* w = p.Current();
    ASSERT_TRUE(FollowAt(w, "H433"));
    p.Settle();
    EXPECT_EQ(p.Windows().size(), 2u);
    EXPECT_EQ(Caption(p.Current()), "0433 (hebrew)");

    // A passage with Strong's numbers: a double click on one opens it.
    ASSERT_TRUE(p.ViewPassage("Gen 1:2", true));
    TMdiChild* passage = p.Current();
    passage->ToggleStrongs();
    p.Settle();
    ASSERT_NE(Text(passage).find("<0430>"), std::string::npos) << Text(passage);
    ASSERT_TRUE(FollowAt(passage, "<0430>"));
    p.Settle();
    EXPECT_EQ(Caption(p.Current()), "0430 (hebrew)");
    EXPECT_FALSE(FollowAt(passage, "text of"));  // an ordinary word: nothing to follow
}

TEST_F(RecordWindowTest, TopicsFollowAndComeBackWithEscape) {
    View(36, "INDEX");
    TMdiChild* w = p.Current();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Caption(w), "INDEX (topics)");
    SaveScreenshot(*p.window, "record_window_topic_index");

    ASSERT_TRUE(FollowAt(w, "FAITH"));  // the name of an index line
    EXPECT_EQ(Caption(w), "FAITH (topics)");
    EXPECT_EQ(w->state().noteStack, 1);
    SaveScreenshot(*p.window, "record_window_topic");
    ASSERT_TRUE(FollowAt(w, "See WORKS"));
    EXPECT_EQ(Caption(w), "WORKS (topics)");
    EXPECT_EQ(w->state().noteStack, 2);

    // A reference line that cannot be read: message 947 with the word.
    const size_t messages = p.messages.shown().size();
    ASSERT_TRUE(FollowAt(w, "Xyz"));
    ASSERT_EQ(p.messages.shown().size(), messages + 1);
    EXPECT_NE(p.messages.shown().back().text.find("Xyz"), std::string::npos);
    EXPECT_EQ(p.Windows().size(), 1u);

    p.Key(w, Qt::Key_Escape);
    EXPECT_EQ(Caption(w), "FAITH (topics)");
    // A reference line goes on into the next one: one list of three verses.
    ASSERT_TRUE(FollowAt(w, "Gen 1:1"));
    p.Settle();
    TMdiChild* list = p.Current();
    ASSERT_NE(list, w);
    ASSERT_EQ(list->kind(), kVerseListWindow);
    EXPECT_EQ(ListOf(list)->count(), 3);
    EXPECT_EQ(ListOf(list)->VerseAt(3), 5);
    list->close();
    p.Settle();

    p.Key(w, Qt::Key_Escape);
    EXPECT_EQ(Caption(w), "INDEX (topics)");
    EXPECT_EQ(w->state().noteStack, 0);
    p.Key(w, Qt::Key_Escape);  // an empty stack: the window closes
    EXPECT_TRUE(p.Windows().empty());
}

TEST_F(RecordWindowTest, AVerseWithANoteIsMarkedAndItsNoteOpens) {
    const int gen13 = 3;
    ASSERT_EQ(
        p.objects->notes.WriteRecordLines(
            kStoreNotes, 0, gen13, {"A note on the third.", "See C:\\notes\\psalm.txt"}, false),
        0);
    ASSERT_TRUE(p.ViewPassage("Gen 1:1"));
    TMdiChild* passage = p.Current();
    const std::string source = passage->textBox().source();
    // The label of the noted verse takes the highlight colour.
    EXPECT_NE(source.find("\\cf2 3\\cf1 "), std::string::npos) << source;
    EXPECT_EQ(source.find("\\cf2 2"), std::string::npos);
    SaveScreenshot(*p.window, "passage_window_note_marker");

    // Another program notes Gen 1:4 (its map bit): the next display of the
    // chapter marks it.
    PresenceMap map;
    const std::string mapFile = p.data.File("notes.map");
    ASSERT_TRUE(ReadPresenceMap(p.platform.fs, mapFile, map));
    map.Set(VerseToRecord(4, 29, 22), true);
    ASSERT_TRUE(WritePresenceMap(p.platform.fs, map));
    passage->Refresh(20);
    passage->Refresh(1);
    p.Settle();
    EXPECT_NE(passage->textBox().source().find("\\cf2 4\\cf1 "), std::string::npos);

    // The pop-up's note sets are ticked for the caret's verse when their list shows.
    ASSERT_TRUE(p.ViewPassage("Gen 1:3"));
    TMdiChild* third = p.Current();
    third->PreparePopup();
    QMenu* sets = third->popupMenu()->findChild<QAction*>("PopMenuNote")->menu();
    ASSERT_TRUE(sets);
    Q_EMIT sets->aboutToShow();
    ASSERT_EQ(sets->actions().size(), 2);
    EXPECT_TRUE(sets->actions()[0]->isChecked());   // notes
    EXPECT_FALSE(sets->actions()[1]->isChecked());  // mine

    View(34, "Gen 1:3", true);
    TMdiChild* note = p.Current();
    EXPECT_EQ(Caption(note), "Genesis 1:3 (notes)");
    EXPECT_NE(Text(note).find("A note on the third."), std::string::npos);
    // The person's backslashes show as written, not as the highlight code.
    EXPECT_NE(Text(note).find("See C:\\notes\\psalm.txt"), std::string::npos) << Text(note);
    EXPECT_EQ(note->textBox().source().find("\\cf2 notes"), std::string::npos);
    // Copied, as text and as rich text that another reader takes in.
    note->PreparePopup();
    note->popupMenu()->findChild<QAction*>("PopMenuCopyRTF")->trigger();
    const QMimeData& copied = *QGuiApplication::clipboard()->mimeData();
    EXPECT_NE(copied.text().toStdString().find("See C:\\notes\\psalm.txt"), std::string::npos);
    const std::string rtfFile = p.data.File("note.rtf");
    const QByteArray rtf = copied.data("text/rtf");
    std::ofstream(rtfFile, std::ios::binary).write(rtf.constData(), rtf.size());
    const testing::CommandResult unrtf = testing::RunProgram("/usr/bin/unrtf", {"--text", rtfFile});
    EXPECT_NE(unrtf.out.find("See C:\\notes\\psalm.txt"), std::string::npos) << unrtf.out;
    p.Key(note, Qt::Key_Right);  // the next verse with a note
    EXPECT_EQ(Caption(note), "Genesis 1:4 (notes)");
    note->RotateCarousel();  // Next Version: the same verse in the next note set
    EXPECT_EQ(Caption(note), "Genesis 1:4 (mine)");
    EXPECT_EQ(Text(note), "");
}

TEST_F(RecordWindowTest, RecordWindowsComeBackAfterARestart) {
    View(35, "2316");
    View(36, "INDEX", true);
    TMdiChild* topics = p.Current();
    ASSERT_TRUE(FollowAt(topics, "WORKS"));
    ASSERT_EQ(Caption(topics), "WORKS (topics)");
    p.Stop();

    ASSERT_TRUE(p.Start());
    p.Settle();
    const std::vector<TMdiChild*> windows = p.Windows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(Caption(windows[0]), "2316 (greek)");
    EXPECT_EQ(Caption(windows[1]), "WORKS (topics)");
    EXPECT_EQ(windows[1]->state().noteStack, 1);
    p.Key(windows[1], Qt::Key_Escape);
    EXPECT_EQ(Caption(windows[1]), "INDEX (topics)");
}

// Damaged record files: what can be read is shown, and nothing crashes.
TEST_F(RecordWindowTest, DamagedRecordFilesShowWhatCanBeRead) {
    View(35, "25");
    TMdiChild* w = p.Current();
    const std::string file = p.data.File("greek") + "00/g00000";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"random bytes", std::string("\x01\xff\x80zz\r\n\x00\x7f", 9) + std::string(300, '\xc3')},
        {"a line of 70,000 characters", "00025\r\n " + std::string(70000, 'x') + "\r\n99999\r\n"},
        {"no end key", "00025\r\n to love\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        w->Refresh(25);
        p.Settle();
        EXPECT_EQ(Caption(w), "25 (greek)");
    }
    // A file left behind by an interrupted write is not what is read.
    std::ofstream(file + ".%%%", std::ios::binary) << "00025\r\n old\r\n99999\r\n";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "00025\r\n new\r\n99999\r\n";
    w->Refresh(25);
    EXPECT_EQ(Text(w), " new\n");
}

}  // namespace
}  // namespace velmora
