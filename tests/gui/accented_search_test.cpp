// Searching a version in another character set and one with Strong's
// numbers, through the search dialog: the query shown in the window's
// caption and header as the version's characters show it, the words found
// without their accents and the words that carry a searched number marked.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTextDocument>

#include "display/qt/list_kind.h"
#include "display/qt/search_results_kind.h"
#include "search/qt/search_dialog.h"
#include "search/search_engine.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;

// UTF-8; the version holds it in code page 437.
std::string SpanishSource() {
    return "@name ESP\n@title Spanish Test Version\n@date 2026\n"
           "@book Gen | G\xC3\xA9nesis | G\xC3\xA9n\n@book Matt | Mateo | Mat\n@nt Matt\n"
           "Gen 1:1 Amar\xC3\xA1s con todo tu coraz\xC3\xB3n.\n"
           "Gen 1:2 Los corazones de ellos.\n"
           "Gen 1:3 Y Dios <S430> dijo.\n"
           "Matt 1:1 Libro de Dios <S2316>.\n";
}

class AccentedSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("ESP", SpanishSource());
        ASSERT_TRUE(p.Start());
        ASSERT_TRUE(p.ViewPassage("Mat 1:1"));
        passage = p.Windows().at(0);
    }
    // The query typed in the search dialog (display characters), run and shown
    // as the Search command does.
    TMdiChild* Search(const std::string& typed) {
        std::vector<int16_t> saved;
        passage->UseVersion();
        MainWindowSettings& w = p.objects->settings.window;
        w.SearchText = p.objects->ops.TranslateCharacters(typed, kTranslateMap1);
        SearchEngine& search = p.objects->search;
        EXPECT_EQ(search.WordSearch(w.SearchText, saved), kSearchOk);
        TMdiChild* child = p.window->OpenSearchWindow(
            saved, w.SearchText, passage->state().versionId, {}, search.state().verifyNow, true);
        p.Settle();
        return child;
    }
    std::string Caption(TMdiChild* w) { return w->windowTitle().toStdString(); }
    std::string Text(TMdiChild* w) { return w->mwpBox()->document()->toPlainText().toStdString(); }

    GuiProgram p;
    TMdiChild* passage = nullptr;
};

TEST_F(AccentedSearchTest, TheQueryIsShownInTheVersionsCharacters) {
    // Typed in the search dialog, as a person does.
    auto type = [&](const QString& query) {
        p.window->dialogs().QueueScript([query](QDialog& d) {
            auto& search = static_cast<TSearch&>(d);
            search.text()->setEditText(query);
            search.newWindow()->setChecked(true);
            search.PressOk();
        });
        p.window->SearchCommand(false);
        p.Settle();
    };
    type(QString::fromUtf8("coraz\xC3\xB3n"));
    TMdiChild* w = p.window->CurrentChild();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->kind(), kSearchWindow);
    EXPECT_EQ(ListOf(w)->count(), 1);
    EXPECT_EQ(Caption(w), "\"coraz\xC3\xB3n\" (ESP) (1/1)");
    EXPECT_NE(Text(w).find("Search \"coraz\xC3\xB3n\" in ESP: 1 verse"), std::string::npos)
        << Text(w);
    SaveScreenshot(*p.window, "search_results_accented_query");
    // The dialog offers it again as it was typed.
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& search = static_cast<TSearch&>(d);
        ASSERT_GE(search.text()->count(), 1);
        EXPECT_EQ(search.text()->itemText(0).toStdString(), "coraz\xC3\xB3n");
        EXPECT_EQ(search.text()->currentText().toStdString(), "coraz\xC3\xB3n");
    });
    p.window->SearchCommand(false);
}

TEST_F(AccentedSearchTest, AWordWithoutAccentsFindsAndMarksTheAccentedOne) {
    TMdiChild* w = Search("corazon");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ListOf(w)->count(), 1);
    EXPECT_NE(Text(w).find("G\xC3\xA9n 1:1 Amar\xC3\xA1s con todo tu coraz\xC3\xB3n."),
              std::string::npos)
        << Text(w);
    // The marked word, in the font's characters (ó is 0xF3 there).
    EXPECT_NE(w->textBox().source().find("\\ul1 \\cf2 coraz\xF3n\\cf1 \\ul0"), std::string::npos);
}

TEST_F(AccentedSearchTest, StrongsSearchesMarkTheWordsThatCarryTheNumber) {
    for (const char* number : {"0430", "2316"}) {
        TMdiChild* w = Search(number);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(ListOf(w)->count(), 1) << number;
        EXPECT_NE(w->textBox().source().find("\\ul1 \\cf2 Dios\\cf1 \\ul0"), std::string::npos)
            << number << ": " << w->textBox().source();
    }
    SaveScreenshot(*p.window, "search_results_strongs_marked");
}

}  // namespace
}  // namespace velmora
