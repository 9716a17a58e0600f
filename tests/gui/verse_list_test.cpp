// The verse list in the desktop program: the editor building a list by hand
// and from a search result, the verse list file written and read back, bad
// lines in a file, the saved list in a list window, and a text window's verse
// added from its pop-up menu.

#include <gtest/gtest.h>

#include <fstream>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

#include "display/verse_list_page.h"
#include "notes/qt/verse_list_dialog.h"
#include "notes/qt/verse_list_file_dialog.h"
#include "platform/qt/file_dialogs.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::SevenChapterSource;

// Every test starts with one version and a passage window on Gen 1:1, kept as passage, whose
// version the searches use.
class VerseListGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
        ASSERT_TRUE(p.Start());
        ASSERT_TRUE(p.ViewPassage("Gen 1:1"));
        passage = p.Windows().at(0);
    }

    // A reference into the settings, so a test can assign the list directly. As each literal here
    // shows, the first number is the count of verses that follow: {1, 5} holds one verse, {0}
    // none.
    VerseNumbers& Saved() { return p.objects->settings.window.UserVerseList; }
    static std::string Text(TMdiChild* w) {
        return w->mwpBox()->document()->toPlainText().toStdString();
    }
    static std::vector<std::string> Rows(TVerseLst& e) {
        std::vector<std::string> rows;
        for (int i = 0; i < e.verseList()->count(); ++i) {
            rows.push_back(e.verseList()->item(i)->text().toStdString());
        }
        return rows;
    }
    // Sets the text directly and clicks, without key events.
    static void Type(TVerseLst& e, const char* text, const char* button) {
        e.textBox()->setText(text);
        e.button(button)->click();
    }
    // Runs the import or export command with a script for its file dialog;
    // gives back the file name the dialog offered.
    std::string FileCommand(int code, const std::string& path, bool append = false) {
        std::string offered;
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& f = static_cast<TVL&>(d);
            offered = f.fileName()->text().toStdString();
            f.fileName()->setText(QString::fromStdString(path));
            if (f.append()) (append ? f.append() : f.replace())->setChecked(true);
            f.PressOk();
        });
        EXPECT_TRUE(p.window->RunCommand(code));
        p.Settle();
        return offered;
    }
    // The search window of a word search on the passage's version.
    TMdiChild* Search(const std::string& word) {
        // UseVersion comes first, so the search runs on the passage's version. SearchText is set
        // so that a list holding these results can carry the word as its query.
        passage->UseVersion();
        std::vector<int16_t> saved;
        EXPECT_EQ(p.objects->search.WordSearch(word, saved), kSearchOk);
        p.objects->settings.window.SearchText = word;
        TMdiChild* w = p.window->OpenSearchWindow(saved, word, passage->state().versionId, {},
                                                  p.objects->search.state().verifyNow, true);
        p.Settle();
        return w;
    }

    GuiProgram p;
    TMdiChild* passage = nullptr;
};

TEST_F(VerseListGuiTest, EditorBuildsSortsMergesSavesAndShowsTheList) {
    TMdiChild* results = Search("exod");
    ASSERT_NE(results, nullptr);
    const std::string file = p.data.File("mine.lst");
    std::vector<std::string> afterSort, afterMerge;
    std::string preview;
    bool statesOk = false;
    // Trace: Mat 1:2 is added, then Gen 2:1 and 2:2 as two rows, and Gen 1:3 is inserted at row 1.
    // Sort gives Gen 1:3, Gen 2:1, Gen 2:2, Mat 1:2, and Merge appends the six search results,
    // making ten rows. Row 3 becomes Mat 2:4 and the last row, Exo 2:3, is deleted, leaving nine.
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& e = static_cast<TVerseLst&>(d);
        EXPECT_EQ(e.verseList()->count(), 0);
        // With the list empty, only Add and Merge can work; Sort, Delete and Save need rows.
        statesOk = e.button("CmdAdd")->isEnabled() && e.button("CmdMerge")->isEnabled() &&
                   !e.button("CmdSort")->isEnabled() && !e.button("CmdDelete")->isEnabled() &&
                   !e.button("CmdSave")->isEnabled();
        Type(e, "Mat 1:2", "CmdAdd");
        Type(e, "Gen 2:1-2", "CmdAdd");
        e.verseList()->setCurrentRow(1);
        Type(e, "Gen 1:3", "CmdInsert");
        statesOk = statesOk && e.button("CmdSort")->isEnabled() && e.button("CmdSave")->isEnabled();
        e.button("CmdSort")->click();
        afterSort = Rows(e);
        e.button("CmdMerge")->click();
        afterMerge = Rows(e);
        e.verseList()->setCurrentRow(3);
        Type(e, "Mat 2:4", "CmdChange");
        e.verseList()->setCurrentRow(e.verseList()->count() - 1);
        e.button("CmdDelete")->click();
        // A word the reader cannot take adds nothing and is shown.
        Type(e, "Gen 1:4 Nowhere", "CmdAdd");
        EXPECT_EQ(e.textBox()->text().toStdString(), "Gen 1:4 Nowhere");
        e.verseList()->setCurrentRow(0);
        preview = e.verseText()->toPlainText().toStdString();
        SaveScreenshot(e, "verse_list_editor");
        // This script is queued before Save is clicked, so it runs in the file dialog that Save
        // opens from inside the editor.
        p.window->dialogs().QueueScript([&](QDialog& f) {
            auto& save = static_cast<TVL&>(f);
            EXPECT_EQ(save.mode(), TVL::Mode::Save);
            EXPECT_EQ(save.append(), nullptr);
            save.fileName()->setText(QString::fromStdString(file));
            save.PressOk();
        });
        e.button("CmdSave")->click();
        e.okButton()->click();
    });
    ASSERT_TRUE(p.window->RunCommand(26));
    p.Settle();

    EXPECT_TRUE(statesOk);
    EXPECT_EQ(afterSort, (std::vector<std::string>{"Gen 1:3", "Gen 2:1", "Gen 2:2", "Mat 1:2"}));
    ASSERT_EQ(afterMerge.size(), 10u);
    EXPECT_EQ(afterMerge[4], "Exo 1:1");
    EXPECT_EQ(afterMerge[9], "Exo 2:3");
    EXPECT_NE(preview.find("ALPHA text of Gen 1:3"), std::string::npos) << preview;
    EXPECT_NE(p.messages.LastText().find("Nowhere"), std::string::npos);
    // Nine verses in row order: Gen 1:3 is 3, Gen 2:1 and 2:2 are 6 and 7, Mat 2:4 is 29, and Exo
    // 1:1 to 2:2 are 16 to 20. The file keeps this order, Mat before Exo.
    EXPECT_EQ(Saved(), (VerseNumbers{9, 3, 6, 7, 29, 16, 17, 18, 19, 20}));

    // The file: the query, an empty line, a line per book and run of lines.
    EXPECT_EQ(p.data.Read("mine.lst"),
              "* exod\r\n\r\n# Gen 1:3  2:1,2\r\n# Mat 2:4\r\n# Exo 1:1,2,3  2:1,2\r\n");

    // OK shows the list in a list window.
    TMdiChild* shown = p.Current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->kind(), kVerseListWindow);
    EXPECT_EQ(shown->state().verseList, Saved());
    EXPECT_NE(Text(shown).find("ALPHA text of Matt 2:4"), std::string::npos) << Text(shown);
    SaveScreenshot(*shown, "verse_list_window");

    // Read back in place of another list, then written again: the same file.
    Saved() = VerseNumbers{1, 5};
    FileCommand(6, file);
    EXPECT_EQ(Saved(), (VerseNumbers{9, 3, 6, 7, 29, 16, 17, 18, 19, 20}));
    const std::string again = p.data.File("again.lst");
    FileCommand(11, again);
    EXPECT_EQ(p.data.Read("again.lst"), p.data.Read("mine.lst"));
}

TEST_F(VerseListGuiTest, ContextClearEnterAndCancel) {
    Search("exod");
    // Two verses, Mat 1:1 and verse 10. Row 1, verse 10, is the one opened in context.
    Saved() = VerseNumbers{2, 22, 10};
    const size_t windows = p.Windows().size();
    bool mergeAfterClear = true, sortAfterClear = true;
    int rowsAfterEnter = 0;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& e = static_cast<TVerseLst&>(d);
        EXPECT_EQ(e.verseList()->currentRow(), 0);  // the first entry is selected
        e.verseList()->setCurrentRow(1);
        e.button("CmdContext")->click();
        // After Clear, Merge and Sort are expected to be off and the preview empty. Gen 1:1-2
        // entered afterwards gives two rows.
        e.button("CmdClear")->click();
        mergeAfterClear = e.button("CmdMerge")->isEnabled();
        sortAfterClear = e.button("CmdSort")->isEnabled();
        EXPECT_TRUE(e.verseText()->toPlainText().isEmpty());
        e.textBox()->setText("Gen 1:1-2");
        QTest::keyClick(e.textBox(), Qt::Key_Return);
        rowsAfterEnter = e.verseList()->count();
        EXPECT_TRUE(e.isVisible());  // Enter in the text box adds, it does not close
        e.cancelButton()->click();
    });
    ASSERT_TRUE(p.window->RunCommand(26));
    p.Settle();
    // Context has opened one passage window, on verse 10.
    ASSERT_EQ(p.Windows().size(), windows + 1);
    EXPECT_EQ(p.Windows().back()->kind(), kPassageWindow);
    EXPECT_EQ(p.Windows().back()->CurrentVerse(), 10);
    EXPECT_FALSE(mergeAfterClear);
    EXPECT_FALSE(sortAfterClear);
    EXPECT_EQ(rowsAfterEnter, 2);
    EXPECT_EQ(Saved(), (VerseNumbers{2, 22, 10}));  // Cancel keeps the saved list
}

TEST_F(VerseListGuiTest, MergeStopsAtAWholeVersion) {
    Search("exod");  // six verses
    // The list is two places short of full, so merging the six search results may add only two.
    std::vector<int> verses(kStandardVerses - 2, 3);
    Saved() = ToListForm(verses);
    int rows = 0;
    bool addAfterMerge = true;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& e = static_cast<TVerseLst&>(d);
        e.button("CmdMerge")->click();
        rows = e.verseList()->count();
        addAfterMerge = e.button("CmdAdd")->isEnabled() || e.button("CmdInsert")->isEnabled();
        e.okButton()->click();
    });
    ASSERT_TRUE(p.window->RunCommand(26));
    EXPECT_EQ(rows, kStandardVerses);
    EXPECT_FALSE(addAfterMerge);
    ASSERT_EQ(ListCount(Saved()), kStandardVerses);
    EXPECT_EQ(Saved().back(), 17);  // Exod 1:1 and 1:2 fitted
}

TEST_F(VerseListGuiTest, BadLinesAreReportedAndAMissingFileChangesNothing) {
    const std::string bad =
        p.data.Write("bad.lst", "* a list\r\n\r\n# Gen 1:1\r\n# Nowhere 1:1\r\n# Mat 1:1\r\n");
    Saved() = VerseNumbers{1, 5};
    // Append mode: {1, 5} gains Gen 1:1 and Mat 1:1, which are 1 and 22, while the Nowhere line is
    // left out and reported between markers. The dialog offers verse.lst in the data directory.
    EXPECT_EQ(FileCommand(6, bad, true), p.data.File("verse.lst"));
    EXPECT_EQ(Saved(), (VerseNumbers{3, 5, 1, 22}));
    EXPECT_NE(p.messages.LastText().find("->Nowhere<-"), std::string::npos)
        << p.messages.LastText();
    ASSERT_NE(p.Current(), nullptr);
    EXPECT_EQ(p.Current()->kind(), kVerseListWindow);

    // A file that is not there: the dialog stays open and the list as it was.
    bool stayed = false;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& f = static_cast<TVL&>(d);
        f.fileName()->setText(QString::fromStdString(p.data.File("missing.lst")));
        SaveScreenshot(f, "verse_list_import");
        f.PressOk();
        // This is read after PressOk: the dialog must still be open.
        stayed = f.isVisible();
    });
    ASSERT_TRUE(p.window->RunCommand(6));
    EXPECT_TRUE(stayed);
    EXPECT_NE(p.messages.LastText().find("missing.lst"), std::string::npos);
    EXPECT_EQ(Saved(), (VerseNumbers{3, 5, 1, 22}));

    // The file chooser behind Browse fills in the name it answers.
    const std::string other = p.data.File("other.lst");
    // The chooser's answer is queued before the command opens the dialog.
    p.window->fileDialogs().QueueAnswer(other);
    std::string chosen;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& f = static_cast<TVL&>(d);
        EXPECT_EQ(f.fileName()->text().toStdString(), bad);  // the file read last
        f.browse()->click();
        chosen = f.fileName()->text().toStdString();
    });
    ASSERT_TRUE(p.window->RunCommand(11));
    EXPECT_EQ(chosen, other);
}

TEST_F(VerseListGuiTest, ViewShowsTheSavedListAndThePopupAddsAVerse) {
    Saved() = VerseNumbers{2, 22, 10};
    ASSERT_TRUE(p.window->RunCommand(33));
    p.Settle();
    TMdiChild* list = p.Current();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->kind(), kVerseListWindow);
    EXPECT_NE(Text(list).find("ALPHA text of Matt 1:1"), std::string::npos) << Text(list);

    // The menu is prepared before its actions are looked up, and the add action is found by object
    // name.
    passage->PreparePopup();
    QAction* add = nullptr;
    for (QAction* a : passage->popupMenu()->actions()) {
        if (a->objectName() == "PopMenuVerseList") add = a;
    }
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_EQ(add->shortcut().toString().toStdString(), "Ctrl+F9");
    add->trigger();
    // The passage's verse, Gen 1:1, is appended and the count goes from 2 to 3.
    EXPECT_EQ(Saved(), (VerseNumbers{3, 22, 10, 1}));
    EXPECT_NE(p.window->StatusLine()->text().toStdString().find("Gen 1:1 added"),
              std::string::npos);
}

TEST_F(VerseListGuiTest, AFailedWriteIsReportedWithItsNumberAndWhy) {
    Saved() = VerseNumbers{1, 5};
    const std::string path = p.data.File("no-such-folder/verse.lst");
    FileCommand(11, path);
    EXPECT_EQ(p.messages.LastText(), "File Error No. 60: The verse list " + path +
                                         " could not be written: no such file or folder.");
    EXPECT_TRUE(p.window->isVisible());  // the program goes on
}

// A list made by hand is not titled with the last search; one holding the
// search's results is. An empty list writes no file and says so.
TEST_F(VerseListGuiTest, OnlyAListFromTheSearchCarriesItsQueryAndAnEmptyOneIsNotWritten) {
    ASSERT_NE(Search("exod"), nullptr);
    // The list is written by hand, so there is no query line: the file starts with the empty line.
    Saved() = VerseNumbers{2, 3, 29};  // Gen 1:3, Mat 2:4: typed in by hand
    FileCommand(11, p.data.File("hand.lst"));
    EXPECT_EQ(p.data.Read("hand.lst"), "\r\n# Gen 1:3\r\n# Mat 2:4\r\n");

    // Most of the search's results with a verse added: still titled by the search.
    Saved() = VerseNumbers{6, 16, 17, 18, 19, 20, 3};
    FileCommand(11, p.data.File("found.lst"));
    EXPECT_EQ(p.data.Read("found.lst").rfind("* exod\r\n\r\n", 0), 0u) << p.data.Read("found.lst");

    // An empty list: a count of 0 and no verses.
    Saved() = VerseNumbers{0};
    const size_t shown = p.messages.shown().size();
    EXPECT_TRUE(p.window->RunCommand(11));  // no file dialog comes
    p.Settle();
    // No verse.lst was written.
    EXPECT_FALSE(std::ifstream(p.data.File("verse.lst")).good());
    ASSERT_EQ(p.messages.shown().size(), shown + 1);
    EXPECT_EQ(p.messages.LastText(), "The verse list is empty: there is nothing to save.");
}

// On the default library's KJV (skipped when the library is not built).
TEST(VerseListLibraryTest, KingJamesReferencesRoundTrip) {
    const std::string library = testing::LibraryDir();
    // An empty path means the library is absent.
    if (library.empty()) GTEST_SKIP() << "the default library is not built";
    GuiProgram p;
    p.LinkVersion(library + "/bibleKJV", "bibleKJV");
    ASSERT_TRUE(p.Start());
    ASSERT_TRUE(p.ViewPassage("John 3:16"));
    const std::string file = p.data.File("kjv.lst");
    std::string preview;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& e = static_cast<TVerseLst&>(d);
        // Semicolons and spaces both separate references; Rom 8:28-30 gives three verses, six in
        // all.
        e.textBox()->setText("Rom 8:28-30; John 3:16 Gen 1:1 Rev 22:21");
        e.button("CmdAdd")->click();
        e.button("CmdSort")->click();
        // After sorting, row 1 is John 3:16.
        e.verseList()->setCurrentRow(1);
        preview = e.verseText()->toPlainText().toStdString();
        p.window->dialogs().QueueScript([&](QDialog& f) {
            static_cast<TVL&>(f).fileName()->setText(QString::fromStdString(file));
            static_cast<TVL&>(f).PressOk();
        });
        e.button("CmdSave")->click();
        e.okButton()->click();
    });
    ASSERT_TRUE(p.window->RunCommand(26));
    p.Settle();
    EXPECT_NE(preview.find("For God so loved the world"), std::string::npos) << preview;
    EXPECT_EQ(preview.rfind("Joh 3:16¶ For God", 0), 0u) << preview;  // the verse mark as shown
    // The file uses this library's book abbreviations, and Rom 8:28-30 is written as one run.
    EXPECT_EQ(p.data.Read("kjv.lst"),
              "\r\n# Ge 1:1\r\n# Joh 3:16\r\n# Ro 8:28,29,30\r\n# Re 22:21\r\n");
    const VerseNumbers saved = p.objects->settings.window.UserVerseList;
    ASSERT_EQ(ListCount(saved), 6);
    // Gen 1:1 is verse 1 and Rev 22:21 is the last, kStandardVerses.
    EXPECT_EQ(saved[1], 1);
    EXPECT_EQ(saved[6], kStandardVerses);

    // The list is emptied, so reading the file back must rebuild the saved list exactly.
    p.objects->settings.window.UserVerseList = {0};
    p.window->dialogs().QueueScript([&](QDialog& d) {
        static_cast<TVL&>(d).fileName()->setText(QString::fromStdString(file));
        static_cast<TVL&>(d).PressOk();
    });
    ASSERT_TRUE(p.window->RunCommand(6));
    EXPECT_EQ(p.objects->settings.window.UserVerseList, saved);
}

}  // namespace
}  // namespace velmora
