// The search dialog and the word wheel on a started program: a typed query,
// a word picked from the word wheel, refused queries that keep the dialog
// open with their text, right-to-left typing.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <fstream>

#include "search/qt/search_dialog.h"
#include "search/qt/search_dialog_run.h"
#include "search/qt/word_wheel_dialog.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::SourceWithBooks;

// Stands in for the main window behind the search dialog, counting range requests and version
// choices and keeping each help context asked for.
struct CountingHost : SearchDialogHost {
    int rangeAsked = 0;
    int versionsChosen = 0;
    std::vector<int> help;
    void AskSearchRange() override { ++rangeAsked; }
    void VersionChosen() override { ++versionsChosen; }
    void ShowHelp(int context) override { help.push_back(context); }
};

// The program with three versions: TEST (searched), HEB (right to left) and
// SEVEN (another canon).
class SearchDialogTest : public ::testing::Test {
  protected:
    // Builds three versions. TEST is chosen as current only after Start, because the settings and
    // the index exist only then.
    void SetUp() override {
        p.AddVersion("TEST", SourceWithBooks({
                                 "Gen 1:1 In the beginning God created the heaven.",
                                 "Gen 1:2 Faith was good and loved the light.",
                                 "Gen 1:3 Faith without works is dead.",
                                 "Gen 1:4 And the evening and the morning were the first day.",
                                 "Matt 1:1 Works of the hand, and faith in God.",
                             }));
        p.AddVersion("HEB",
                     "@name HEB\n@charset 5\n@rtl yes\n@book Gen | Genesis | Gen\n"
                     "Gen 1:1 bra alhym\nGen 1:2 whars\n");
        p.AddVersion("SEVEN", testing::SevenChapterSource("SEVEN"));
        ASSERT_TRUE(p.Start());
        // The dialog starts on the current version, so results report TEST unless a test picks
        // another.
        p.objects->settings.modules.Range(kBibleVersion).current = p.VersionId("TEST");
        // The engine keeps a reference to the workspace, which is declared before it and so is
        // destroyed after it.
        search = std::make_unique<SearchEngine>(p.objects->ops.Index(), *workspace);
    }

    // Runs the dialog; script acts on it, and wheel on the word wheel it opens.
    SearchDialogResult Run(std::function<void(TSearch&)> script,
                           std::function<void(TWordWheel&)> wheel = nullptr) {
        // Scripts run in queue order. The search script runs first, and the wheel script waits for
        // the word wheel that PressOk opens inside it.
        p.window->dialogs().QueueScript([&](QDialog& d) { script(static_cast<TSearch&>(d)); });
        if (wheel) {
            // Captured by value, so the queued call keeps its own copy of the function.
            p.window->dialogs().QueueScript(
                [wheel](QDialog& d) { wheel(static_cast<TWordWheel&>(d)); });
        }
        // Uses the test's own engine and the program's objects, and passes false as the final
        // argument.
        SearchDialogServices services{p.objects->ops, p.objects->messages, p.objects->settings,
                                      p.objects->history, *search};
        return RunSearchDialog(p.window.get(), p.window->Look(), p.window->dialogs(), services,
                               host, false);
    }
    static std::vector<int> Verses(const SearchDialogResult& r) {
        // saved holds the count first, then that many verse numbers. Example: {2, 3, 5} gives {3,
        // 5}.
        return std::vector<int>(r.saved.begin() + 1, r.saved.begin() + 1 + r.saved[0]);
    }

    GuiProgram p;
    CountingHost host;
    std::unique_ptr<SearchWorkspace> workspace = std::make_unique<SearchWorkspace>();
    std::unique_ptr<SearchEngine> search;
};

TEST_F(SearchDialogTest, ATypedQueryFindsItsVersesAndCloses) {
    bool closed = false;
    SearchDialogResult r = Run([&](TSearch& d) {
        EXPECT_EQ(d.windowTitle(), "Word Search");
        EXPECT_EQ(d.prompt()->text(), "Words to find:");
        d.phrase()->setChecked(true);
        // Ticking Phrase retitles the dialog, and unticking it restores Word Search.
        EXPECT_EQ(d.windowTitle(), "Phrase Search");
        d.phrase()->setChecked(false);
        // TEST verses are 1 to 5. Only Gen 1:3 and Matt 1:1 (verse 5) have both words, case aside,
        // and Gen 1:2 has faith alone.
        d.text()->setEditText("faith & works");
        d.newWindow()->setChecked(true);
        SaveScreenshot(d, "search_dialog");
        d.PressOk();
        closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    ASSERT_TRUE(r.ready);
    EXPECT_EQ(Verses(r), (std::vector<int>{3, 5}));
    EXPECT_FALSE(r.phrase);
    EXPECT_TRUE(r.newWindow);
    EXPECT_EQ(r.version, p.VersionId("TEST"));
    EXPECT_EQ(p.objects->settings.window.SearchText, "faith & works");
    // The query is remembered and offered next time.
    Run([&](TSearch& d) {
        ASSERT_GE(d.text()->count(), 1);
        EXPECT_EQ(d.text()->itemText(0), "faith & works");
        EXPECT_TRUE(d.newWindow()->isChecked());
    });
    // A phrase.
    r = Run([&](TSearch& d) {
        d.phrase()->setChecked(true);
        // Only Gen 1:4 has the two words together, so the result is verse 4.
        d.text()->setEditText("the morning");
        d.PressOk();
    });
    ASSERT_TRUE(r.ready);
    EXPECT_TRUE(r.phrase);
    EXPECT_EQ(Verses(r), (std::vector<int>{4}));
}

TEST_F(SearchDialogTest, AMisspeltWordIsPickedFromTheWordWheel) {
    // The wheel is titled with the unknown word and offers one spelling. Picking it fills the
    // wheel's field before OK.
    auto wheel = [](TWordWheel& w) {
        EXPECT_EQ(w.windowTitle(), "Word Not Found <wroks>");
        EXPECT_EQ(w.prompt()->text(), "Words that sound alike:");
        ASSERT_EQ(w.list()->count(), 1);
        EXPECT_EQ(w.list()->item(0)->text(), "Works");
        w.Pick(0);
        EXPECT_EQ(w.text()->text(), "Works");
        SaveScreenshot(w, "word_wheel");
        w.PressOk();
    };
    SearchDialogResult r = Run(
        [](TSearch& d) {
            d.text()->setEditText("faith wroks");
            d.PressOk();
            // The wheel ran inside PressOk, so on return the query already has the picked word,
            // with the list's capital letter.
            EXPECT_EQ(d.text()->currentText(), "faith Works");
        },
        wheel);
    ASSERT_TRUE(r.ready);
    EXPECT_EQ(Verses(r), (std::vector<int>{3, 5}));
    EXPECT_EQ(p.objects->settings.window.SearchText, "faith Works");
}

TEST_F(SearchDialogTest, RefusedQueriesKeepTheDialogOpenWithTheirText) {
    auto& shown = p.messages.shown();
    // Operators only: nothing found.
    bool open = false;
    SearchDialogResult r = Run([&](TSearch& d) {
        // A query of operators alone finds nothing. It brings the Nothing Found message, and the
        // dialog stays open with the text.
        d.text()->setEditText("& |");
        d.PressOk();
        open = d.isVisible();
        EXPECT_EQ(d.text()->currentText(), "& |");
        SaveScreenshot(d, "search_refused");
    });
    EXPECT_TRUE(open);
    EXPECT_FALSE(r.ready);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Nothing Found");

    // A Strong's number the version lacks: the word wheel offers nothing,
    // keeps the number in its field, and cancelling leaves the query.
    auto wheel = [](TWordWheel& w) {
        // No Strong's number is listed for 2717, so the list is disabled while the field keeps the
        // number.
        EXPECT_FALSE(w.list()->isEnabled());
        EXPECT_EQ(w.text()->text(), "2717");
        w.reject();
    };
    r = Run(
        [&](TSearch& d) {
            d.text()->setEditText("faith 2717");
            d.PressOk();
            open = d.isVisible();
            EXPECT_EQ(d.text()->currentText(), "faith 2717");
        },
        wheel);
    EXPECT_TRUE(open);
    EXPECT_FALSE(r.ready);
}

// A word nothing looks like: the word wheel says so in words instead of
// showing an empty list, and names the word.
TEST_F(SearchDialogTest, AWordWheelWithNothingToOfferSaysSo) {
    // Both a word that resembles nothing and a Strong's number the version lacks must show the
    // "none" label naming that word.
    for (const char* word : {"qxzv", "2717"}) {
        SCOPED_TRACE(word);
        bool said = false;
        auto wheel = [&](TWordWheel& w) {
            // The list may be hidden or disabled, but not both shown and usable.
            EXPECT_FALSE(w.list()->isVisibleTo(&w) && w.list()->isEnabled());
            EXPECT_TRUE(w.none()->isVisibleTo(&w));
            EXPECT_NE(w.none()->text().indexOf(QString(word)), -1) << w.none()->text().toStdString();
            said = w.none()->isVisibleTo(&w) && !w.none()->text().isEmpty();
            if (std::string(word) == "qxzv") SaveScreenshot(w, "word_wheel_nothing_alike");
            // The whole text in view, not cut off by the buttons.
            EXPECT_GE(w.none()->height(), w.none()->heightForWidth(w.none()->width()));
            w.reject();
        };
        Run(
            [&](TSearch& d) {
                d.text()->setFocus();
                // Typing and Return reach the same path as PressOk.
                QTest::keyClicks(d.text(), QString("faith ") + word);
                QTest::keyClick(d.text(), Qt::Key_Return);
            },
            wheel);
        EXPECT_TRUE(said);
    }
    // A list with names to offer says nothing of the kind.
    Run(
        [](TSearch& d) {
            d.text()->setEditText("wroks");
            d.PressOk();
        },
        [](TWordWheel& w) {
            EXPECT_GT(w.list()->count(), 0);
            EXPECT_FALSE(w.none()->isVisibleTo(&w));
            w.reject();
        });
}

TEST_F(SearchDialogTest, ACorruptIndexShowsTheErrorBox) {
    // Every occurrence list of the version read as verses beyond its end.
    const std::string xref = p.data.File("bibleTEST/xref.dat");
    // The bytes are replaced in place at the same size, so the file stays present but every entry
    // reads as out of range.
    const auto size = std::filesystem::file_size(xref);
    std::ofstream(xref, std::ios::binary) << std::string(size, '\xFF');
    bool open = false;
    // The engine fails, the error box shows with the query in its text, and the dialog stays open.
    Run([&](TSearch& d) {
        d.text()->setEditText("faith");
        d.PressOk();
        open = d.isVisible();
        EXPECT_EQ(d.text()->currentText(), "faith");
    });
    EXPECT_TRUE(open);
    const auto& shown = p.messages.shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().kind, MessageKind::Error);
    EXPECT_EQ(shown.back().title, "Window's Error");
    EXPECT_EQ(shown.back().text, "Too Many Verses - Dll Error Message <faith>");
}

TEST_F(SearchDialogTest, RightToLeftVersionsAreTypedFromTheRight) {
    SearchDialogResult r = Run([&](TSearch& d) {
        QAction* heb = nullptr;
        for (QAction* a : d.versionPopup()->actions()) {
            if (a->text() == "HEB") heb = a;
        }
        ASSERT_NE(heb, nullptr);
        // Choosing HEB from the popup tells the host once, and the field takes right-to-left
        // entry.
        heb->trigger();
        d.text()->setEditText("");
        QTest::keyClicks(d.text()->lineEdit(), "bra");
        // The field shows the typed letters reversed, yet the search below finds Gen 1:1, whose
        // source holds "bra".
        EXPECT_EQ(d.text()->currentText(), "arb");
        // The host is asked for a range and the box unticks itself, so rangeAsked becomes 1 and
        // nothing stays checked.
        d.range()->setChecked(true);  // asks the main window, then clears
        EXPECT_FALSE(d.range()->isChecked());
        d.PressOk();
    });
    EXPECT_EQ(host.versionsChosen, 1);
    EXPECT_EQ(host.rangeAsked, 1);
    ASSERT_TRUE(r.ready);
    EXPECT_EQ(r.version, p.VersionId("HEB"));
    EXPECT_EQ(Verses(r), (std::vector<int>{1}));
}

TEST_F(SearchDialogTest, TheMainWindowRunsItWithTheRangeDialog) {
    DialogRunner& dialogs = p.window->dialogs();
    int rangeDialogs = 0;
    dialogs.QueueScript([&](QDialog& d) {
        auto& search = static_cast<TSearch&>(d);
        EXPECT_EQ(search.windowTitle(), "Phrase Search");
        // The runner's count before and after ticking Range shows how many dialogs that tick ran
        // inside this one.
        const int before = dialogs.run();
        search.range()->setChecked(true);  // the range entry dialog, cancelled
        rangeDialogs = dialogs.run() - before;
        search.text()->setEditText("faith in God");
        search.PressOk();
    });
    // The main window opens it in phrase mode with the test's engine. "faith in God" as a phrase
    // matches only Matt 1:1, verse 5 in TEST.
    SearchDialogResult r = p.window->SearchDialog(true, *search);
    EXPECT_EQ(rangeDialogs, 1);
    ASSERT_TRUE(r.ready);
    EXPECT_TRUE(r.phrase);
    EXPECT_EQ(Verses(r), (std::vector<int>{5}));
}

// "NT" means another run of verses in each version: choosing a version in
// the dialog reads the range again for it.
TEST_F(SearchDialogTest, TheRangeKeywordsFollowTheVersionChosen) {
    // In TEST, NT is verse 5 alone. In SEVEN, Matt 1:1 is verse 22 and Matthew has 4 + 4 verses,
    // so NT is verses 22 to 29.
    p.window->SetDefaultRange("NT");  // TEST: Matt 1:1 is verse 5
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& s = static_cast<TSearch&>(d);
        for (QAction* a : s.versionPopup()->actions()) {
            if (a->text() == "SEVEN") a->trigger();
        }
        s.text()->setEditText("text");
        s.PressOk();
    });
    // Runs on the program's own engine. "text" is in every SEVEN verse, so the result is exactly
    // the range that was read again for SEVEN.
    SearchDialogResult r = p.window->SearchDialog(false, p.objects->search);
    ASSERT_TRUE(r.ready);
    EXPECT_EQ(r.version, p.VersionId("SEVEN"));
    EXPECT_EQ(Verses(r), (std::vector<int>{22, 23, 24, 25, 26, 27, 28, 29}));
}

}  // namespace
}  // namespace velmora
