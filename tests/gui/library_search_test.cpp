// Search results and cross references on the default library (the KJV and
// its cross-reference module) when it has been built beside the tests;
// skipped otherwise.

#include <gtest/gtest.h>

#include <QTextDocument>
#include <filesystem>

#include "display/qt/list_kind.h"
#include "display/qt/search_results_kind.h"
#include "search/search_engine.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::LibraryDir;
using testing::SaveScreenshot;

class LibrarySearchTest : public ::testing::Test {
  protected:
    // Links only the KJV and the modules whose names begin with "tsk" from the built library,
    // starts the program, makes KJV the current Bible version and opens John 3:16, so every test
    // begins with that passage window in place.
    void SetUp() override {
        const std::string library = LibraryDir();
        if (library.empty()) GTEST_SKIP() << "the default library is not built";
        for (const auto& entry : std::filesystem::directory_iterator(library)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 matches only at the start, so this is a prefix test for the
            // "tsk" modules.
            if (name == "bibleKJV" || name.rfind("tsk", 0) == 0) p.LinkModule(entry.path());
        }
        ASSERT_TRUE(p.Start());
        kjv = p.VersionId("KJV");
        ASSERT_GE(kjv, 0);
        p.objects->settings.modules.Range(kBibleVersion).current = kjv;
        ASSERT_TRUE(p.ViewPassage("John 3:16"));
        passage = p.Windows().at(0);
    }
    // Runs a word search in the passage window's version and opens its results as a search window;
    // a failed search is reported but the window is still opened and returned.
    TMdiChild* Search(const std::string& query) {
        passage->UseVersion();
        SearchEngine& search = p.objects->search;
        std::vector<int16_t> saved;
        EXPECT_EQ(search.WordSearch(query, saved), kSearchOk);
        TMdiChild* w =
            p.window->OpenSearchWindow(saved, query, kjv, {}, search.state().verifyNow, true);
        p.Settle();
        return w;
    }
    std::string Caption(TMdiChild* w) { return w->windowTitle().toStdString(); }
    std::string Text(TMdiChild* w) { return w->mwpBox()->document()->toPlainText().toStdString(); }

    GuiProgram p;
    int kjv = -1;
    TMdiChild* passage = nullptr;
};

TEST_F(LibrarySearchTest, FaithAndWorksWithHighlights) {
    TMdiChild* w = Search("faith & works");
    ASSERT_NE(w, nullptr);
    const int count = ListOf(w)->count();
    EXPECT_GT(count, 10);
    EXPECT_EQ(Caption(w), "\"faith & works\" (KJV) (1/" + std::to_string(count) + ")");
    // James 2 at the top.
    passage->UseVersion();
    // Refreshing at Jas 2:14 moves the list so that verse is the first entry shown.
    w->Refresh(p.objects->ops.ReferenceToVerse("Jas 2:14"));
    EXPECT_NE(Text(w).find("Jas 2:14 What doth it profit"), std::string::npos);
    // The first "Jas " in the text being Jas 2:14 proves no earlier verse of James is shown above
    // it.
    EXPECT_EQ(Text(w).find("Jas 2:14"), Text(w).find("Jas "));
    EXPECT_EQ(Caption(w), "\"faith & works\" (KJV) (7/" + std::to_string(count) + ")");
    // Search words are underlined and drawn in colour 2 in the source, then set back to colour 1.
    EXPECT_NE(w->textBox().source().find("\\ul1 \\cf2 faith\\cf1 \\ul0"), std::string::npos);
    EXPECT_NE(w->textBox().source().find("\\ul1 \\cf2 works\\cf1 \\ul0"), std::string::npos);
    SaveScreenshot(*p.window, "search_results_faith_and_works");
}

TEST_F(LibrarySearchTest, TheScrolledToTheEnd) {
    TMdiChild* w = Search("the");
    ASSERT_NE(w, nullptr);
    int count = ListOf(w)->count();
    EXPECT_GE(count, 24091);
    // Every verse checked on the way: 24,091 verses have the word itself.
    p.Key(w, Qt::Key_End, Qt::ControlModifier);
    count = ListOf(w)->count();
    EXPECT_EQ(count, 24091);
    EXPECT_EQ(ListOf(w)->page().last, count);
    // The caption numbers the first entry on the page: with N entries per page, the last page
    // starts at count - N + 1.
    EXPECT_EQ(Caption(w), "\"the\" (KJV) (" + std::to_string(count - kListPageEntries + 1) + "/" +
                              std::to_string(count) + ")");
    EXPECT_NE(Text(w).find("Re 22:21"), std::string::npos);
    SaveScreenshot(*p.window, "search_results_the_end");
}

TEST_F(LibrarySearchTest, CrossReferencesOfJohn316) {
    // Ctrl+F3 in the window (the main window active again after the dialog).
    p.window->activateWindow();
    p.Settle();
    p.Key(passage, Qt::Key_F3, Qt::ControlModifier);
    TMdiChild* w = p.Current();
    ASSERT_NE(w, passage);
    EXPECT_EQ(w->kind(), kVerseListWindow);
    // The cross-reference window records the verse it was opened from.
    EXPECT_EQ(w->state().xrefVerseNo, passage->CurrentVerse());
    const int count = ListOf(w)->count();
    EXPECT_GT(count, 1);
    EXPECT_EQ(Caption(w).rfind("John 3:16<-", 0), 0u) << Caption(w);
    EXPECT_NE(Caption(w).find("(KJV) (1/" + std::to_string(count) + ")"), std::string::npos);
    SaveScreenshot(*p.window, "cross_references_john_3_16");
}

}  // namespace
}  // namespace velmora
