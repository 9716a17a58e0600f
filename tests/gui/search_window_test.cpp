// Search results and verse-list windows on a small version: a search run
// through the program's search engine, its results with the found words
// highlighted, the verses checked as the list scrolls, opening a result, and
// the cross references of a verse.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <QAction>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include "display/qt/list_kind.h"
#include "display/qt/search_results_kind.h"
#include "notes/qt/entry_dialog.h"
#include "search/qt/search_dialog.h"
#include "search/search_engine.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;

// Genesis 1 of 60 verses: "faith" in every third, "works" in every fourth;
// the even verses say "and the", every fifth "the and" instead.
std::string FaithSource() {
    std::string s = "@name FAITH\n@title Faith Test Version\n@date 2026\n";
    s += "@book Gen | Genesis | Gen\n@book Matt | Matthew | Mat\n@nt Matt\n";
    for (int v = 1; v <= 60; ++v) {
        s += "Gen 1:" + std::to_string(v) + " Verse " + std::to_string(v) + " of grace";
        if (v % 3 == 0) s += " faith";
        if (v % 4 == 0) s += " works";
        if (v % 5 == 0) {
            s += " the and";
        } else if (v % 2 == 0) {
            s += " and the";
        }
        s += " words.\n";
    }
    s += "Matt 1:1 The end.\n";
    return s;
}

class SearchWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("FAITH", FaithSource());
        ASSERT_TRUE(p.Start());
        ASSERT_TRUE(p.ViewPassage("Gen 1:3"));
        passage = p.Windows().at(0);
    }
    // Runs a query on the passage window's version and shows its results.
    TMdiChild* Search(const std::string& query, bool phrase = false) {
        passage->UseVersion();
        SearchEngine& search = p.objects->search;
        std::vector<int16_t> saved;
        const int r = phrase ? search.PhraseSearch(query, saved) : search.WordSearch(query, saved);
        EXPECT_EQ(r, kSearchOk);
        TMdiChild* w = p.window->OpenSearchWindow(saved, query, passage->state().versionId, {},
                                                  search.state().verifyNow, true);
        p.Settle();
        return w;
    }
    std::string Caption(TMdiChild* w) { return w->windowTitle().toStdString(); }
    std::string Text(TMdiChild* w) { return w->mwpBox()->document()->toPlainText().toStdString(); }
    std::string Source(TMdiChild* w) { return w->textBox().source(); }

    GuiProgram p;
    TMdiChild* passage = nullptr;
};

TEST_F(SearchWindowTest, ResultsShowTheFoundWordsHighlighted) {
    TMdiChild* w = Search("faith & works");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->kind(), kSearchWindow);
    EXPECT_EQ(w->state().helpId, kHelpSearch);
    const ListKind* list = ListOf(w);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 5);  // verses 12, 24, 36, 48, 60
    EXPECT_EQ(Caption(w), "\"faith & works\" (FAITH) (1/5)");
    EXPECT_EQ(w->CurrentVerse(), 12);
    const std::string text = Text(w);
    EXPECT_NE(text.find("Search \"faith & works\" in FAITH: 5 verses"), std::string::npos);
    EXPECT_NE(text.find("Gen 1:12 Verse 12 of grace faith works"), std::string::npos);
    EXPECT_NE(text.find("Gen 1:60"), std::string::npos);
    // Both words of each verse are marked, nothing else.
    const std::string source = Source(w);
    EXPECT_NE(source.find("\\ul1 \\cf2 faith\\cf1 \\ul0"), std::string::npos);
    EXPECT_NE(source.find("\\ul1 \\cf2 works\\cf1 \\ul0"), std::string::npos);
    EXPECT_EQ(source.find("\\ul1 \\cf2 grace"), std::string::npos);
    EXPECT_EQ(w->verseScrollBar()->maximum(), 5);
    EXPECT_EQ(w->verseScrollBar()->value(), 1);
    SaveScreenshot(*p.window, "search_results_fixture");

    // The arrows move the top entry; the caption follows.
    p.Key(w, Qt::Key_Down);
    EXPECT_EQ(Caption(w), "\"faith & works\" (FAITH) (2/5)");
    EXPECT_EQ(w->CurrentVerse(), 24);
    EXPECT_EQ(w->verseScrollBar()->value(), 2);
}

TEST_F(SearchWindowTest, TheSearchMenuCommandsShowTheirResultsInASearchWindow) {
    // Search > Word: the dialog, then the results in a new window.
    ASSERT_TRUE(p.window->MenuItem(29)->isEnabled());
    ASSERT_TRUE(p.window->MenuItem(28)->isEnabled());
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& search = static_cast<TSearch&>(d);
        search.text()->setEditText("faith & works");
        search.newWindow()->setChecked(true);
        search.PressOk();
    });
    ASSERT_TRUE(p.window->RunCommand(29));
    p.Settle();
    TMdiChild* w = p.window->CurrentChild();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->kind(), kSearchWindow);
    EXPECT_EQ(Caption(w), "\"faith & works\" (FAITH) (1/5)");
    EXPECT_EQ(p.Windows().size(), 2u);

    // Search > Phrase with the box off: the same window shows the new results.
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& search = static_cast<TSearch&>(d);
        search.text()->setEditText("the and");
        search.newWindow()->setChecked(false);
        search.PressOk();
    });
    ASSERT_TRUE(p.window->RunCommand(28));
    p.Settle();
    EXPECT_EQ(p.window->CurrentChild(), w);
    EXPECT_EQ(p.Windows().size(), 2u);
    p.Key(w, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Caption(w), "\"the and\" (FAITH) (1/12)");

    // A cancelled dialog opens nothing.
    p.window->dialogs().QueueScript([](QDialog& d) { d.reject(); });
    ASSERT_TRUE(p.window->RunCommand(29));
    EXPECT_EQ(p.Windows().size(), 2u);
}

TEST_F(SearchWindowTest, SearchAndListWindowsComeBackAfterARestart) {
    TMdiChild* search = Search("and the", true);  // 24 of 36 candidates hold the phrase
    ASSERT_NE(search, nullptr);
    p.Key(search, Qt::Key_Down);
    p.Key(search, Qt::Key_Down);
    TMdiChild* list = p.window->OpenListWindow({3, 40, 2, 7}, passage->state().versionId, 2, {}, 0);
    ASSERT_NE(list, nullptr);
    p.Settle();
    const std::string listCaption = Caption(list);
    const int searchVerse = search->CurrentVerse();
    p.Stop();  // ending the program writes the current desktop

    ASSERT_TRUE(p.Start());
    p.Settle();
    const std::vector<TMdiChild*> windows = p.Windows();
    ASSERT_EQ(windows.size(), 3u);
    TMdiChild* restored = windows[1];
    ASSERT_EQ(restored->kind(), kSearchWindow);
    EXPECT_EQ(restored->CurrentVerse(), searchVerse);
    EXPECT_EQ(restored->state().searchText, "and the");
    // The saved search is reloaded: the list is checked again and keeps only
    // the verses that hold the phrase, with the words marked.
    p.Key(restored, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(ListOf(restored)->count(), 24);
    EXPECT_NE(Source(restored).find("\\ul1 \\cf2 and\\cf1 \\ul0"), std::string::npos);
    p.Key(restored, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Caption(restored), "\"and the\" (FAITH) (1/24)");
    ASSERT_EQ(windows[2]->kind(), kVerseListWindow);
    EXPECT_EQ(Caption(windows[2]), listCaption);
    EXPECT_EQ(ListOf(windows[2])->count(), 3);
    SaveScreenshot(*p.window, "search_windows_after_restart");
}

// A desktop whose saved search has been disturbed: the message, then the
// program goes on with every window of the desktop, the damaged one showing
// its verses unchecked.
TEST_F(SearchWindowTest, ADisturbedSavedSearchIsReportedAndTheDesktopLoads) {
    TMdiChild* search = Search("and the", true);
    ASSERT_NE(search, nullptr);
    const int count = ListOf(search)->count();  // the first page checked
    ASSERT_NE(p.window->OpenListWindow({2, 40, 41}, passage->state().versionId, 2, {}, 0),
              nullptr);
    const std::string file = p.objects->settings.window.DeskTopFileName;
    p.Stop();

    // The search window's VL= lines: count, verses, 8d + 1, flags, then the
    // descriptors. The head descriptor (the top one) is made to link to itself.
    std::vector<std::string> lines;
    {
        std::ifstream in(file);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    std::vector<size_t> vl;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("VL=", 0) == 0) vl.push_back(i);
    }
    auto value = [&](size_t k) { return std::stoi(lines[vl.at(k)].substr(3)); };
    const int n = value(0);
    const int block = value(static_cast<size_t>(n) + 1) - 1;
    ASSERT_GE(block, 8);
    const int head = search_layout::kTop - search_layout::kDescriptorWords;
    std::string& link = lines[vl.at(static_cast<size_t>(n + 3 + block - 8))];
    link = "VL=" + std::to_string(head) + (link.back() == '\r' ? "\r" : "");
    {
        std::ofstream out(file, std::ios::trunc | std::ios::binary);
        for (const std::string& l : lines) out << l << '\n';
    }

    ASSERT_TRUE(p.Start());
    p.Settle();
    const auto& shown = p.messages.shown();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const auto& m) { return m.text == "SRCHLOAD Relocation error"; }),
              1);
    EXPECT_TRUE(p.window->isVisible());
    const std::vector<TMdiChild*> windows = p.Windows();
    ASSERT_EQ(windows.size(), 3u);
    ASSERT_EQ(windows[1]->kind(), kSearchWindow);
    EXPECT_EQ(ListOf(windows[1])->count(), count);
    p.Key(windows[1], Qt::Key_End, Qt::ControlModifier);  // nothing more is checked
    EXPECT_EQ(ListOf(windows[1])->count(), count);
    EXPECT_EQ(windows[2]->kind(), kVerseListWindow);
}

TEST_F(SearchWindowTest, TheSearchRangeLimitsTheNextSearch) {
    // Search > Search Range: the range reaches the search engine.
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& entry = static_cast<TDialogBox&>(d);
        entry.text()->setEditText("gen 1:1-10");
        entry.PressOk();
    });
    ASSERT_TRUE(p.window->RunCommand(30));
    EXPECT_EQ(p.objects->settings.window.DefaultRange, "Gen 1:1 - Gen 1:10");
    TMdiChild* w = Search("faith");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ListOf(w)->count(), 3);  // verses 3, 6 and 9

    // A keyword may be shortened: "a" is the whole version again.
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& entry = static_cast<TDialogBox&>(d);
        entry.text()->setEditText("a");
        entry.PressOk();
    });
    ASSERT_TRUE(p.window->RunCommand(30));
    w = Search("faith");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ListOf(w)->count(), 20);
}

TEST_F(SearchWindowTest, VersesAreCheckedAsTheListScrolls) {
    TMdiChild* w = Search("and the", true);
    ASSERT_NE(w, nullptr);
    auto* results = SearchResultsOf(w);
    ASSERT_NE(results, nullptr);
    // 36 candidates; the first page's verses are settled, the rest not yet.
    ASSERT_TRUE(results->checking());
    EXPECT_EQ(results->checkedUpTo(), kListPageEntries + 1);
    EXPECT_GT(results->count(), 24);
    EXPECT_LT(results->count(), 36);
    EXPECT_NE(Text(w).find("up to " + std::to_string(results->count()) + " verses, checking"),
              std::string::npos);
    EXPECT_EQ(Text(w).find("Gen 1:5 "), std::string::npos);  // "the and" is taken out

    p.Key(w, Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(results->checking());
    EXPECT_EQ(results->count(), 24);
    EXPECT_EQ(results->top(), 5);
    EXPECT_EQ(w->CurrentVerse(), 12);
    EXPECT_NE(Text(w).find("Search \"and the\" in FAITH: 24 verses"), std::string::npos);
    EXPECT_NE(Text(w).find("Gen 1:58 "), std::string::npos);
    EXPECT_EQ(Caption(w), "\"and the\" (FAITH) (5/24)");
    SaveScreenshot(*p.window, "search_results_phrase_end");

    // Another search in between: the window checks against its own.
    Search("grace");
    EXPECT_EQ(w->verseScrollBar()->maximum(), 24);
    w->Refresh(2);
    EXPECT_NE(Source(w).find("\\ul1 \\cf2 and\\cf1 \\ul0  \\ul1 \\cf2 the\\cf1 \\ul0"),
              std::string::npos);
}

TEST_F(SearchWindowTest, EnterOrADoubleClickOpensTheVerse) {
    TMdiChild* w = Search("faith");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(ListOf(w)->count(), 20);
    // The caret on the third verse shown (paragraph 4: the header line is 1).
    w->mwpBox()->SetCaretDisplay(w->textBox().DisplayOffset(4) + 2);
    p.Key(w, Qt::Key_Return);
    TMdiChild* opened = p.Current();
    ASSERT_NE(opened, w);
    EXPECT_EQ(opened->kind(), kPassageWindow);
    EXPECT_EQ(opened->CurrentVerse(), 9);
    EXPECT_EQ(Caption(opened), "<Genesis 1:9> (FAITH)");

    const size_t before = p.Windows().size();
    QTextCursor c(w->mwpBox()->document());
    c.setPosition(w->mwpBox()->document()->findBlockByNumber(2).position() + 1);
    const QPoint at = w->mwpBox()->cursorRect(c).center();
    QTest::mouseDClick(w->mwpBox()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    p.Settle();
    EXPECT_EQ(p.Windows().size(), before + 1);
    EXPECT_EQ(p.Current()->kind(), kPassageWindow);
}

TEST_F(SearchWindowTest, CrossReferencesOfTheCaretVerseWithoutARecordListItself) {
    passage->popupMenu();
    QAction* xrefs = passage->findChild<QAction*>("PopMenuXrefs");
    ASSERT_NE(xrefs, nullptr);
    passage->PreparePopup();
    EXPECT_TRUE(xrefs->isEnabled());
    EXPECT_EQ(xrefs->shortcut(), QKeySequence("Ctrl+F3"));
    // Ctrl+F3 with the caret on Gen 1:5 (the window shows Gen 1:3 at the
    // top), the main window active again after the dialog.
    passage->mwpBox()->SetCaretDisplay(passage->textBox().DisplayOffset(5) + 2);
    p.window->activateWindow();
    p.Settle();
    p.Key(passage, Qt::Key_F3, Qt::ControlModifier);
    TMdiChild* w = p.Current();
    ASSERT_NE(w, passage);
    EXPECT_EQ(w->kind(), kVerseListWindow);
    EXPECT_EQ(w->state().xrefVerseNo, 5);
    EXPECT_EQ(ListOf(w)->count(), 1);
    EXPECT_EQ(Caption(w), "Genesis 1:5<-Genesis 1:5 (FAITH) (1/1)");
    EXPECT_NE(Text(w).find("Gen 1:5 Verse 5 of grace the and"), std::string::npos);
}

TEST_F(SearchWindowTest, AVerseListShowsAnyList) {
    TMdiChild* w = p.window->OpenListWindow({3, 40, 2, 7}, passage->state().versionId, 2, {}, 0);
    p.Settle();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->state().helpId, kHelpVerseList);
    EXPECT_EQ(Caption(w), "Verse List (FAITH) (2/3)");
    EXPECT_EQ(w->CurrentVerse(), 2);
    const std::string text = Text(w);
    EXPECT_NE(text.find("Verse List (FAITH): 3 verses"), std::string::npos);
    EXPECT_LT(text.find("Gen 1:2 "), text.find("Gen 1:7 "));
    EXPECT_EQ(text.find("Gen 1:40 "), std::string::npos);  // above the top entry
    // Context opens the top verse in a passage window.
    w->findChild<QAction*>("PopMenuContext")->trigger();
    p.Settle();
    EXPECT_EQ(Caption(p.Current()), "<Genesis 1:2> (FAITH)");
}

}  // namespace
}  // namespace velmora
