// Desktops through the main window: the windows come back after a restart;
// the desktop dialogs; version selection; the single-instance rule; the
// language dialog.

#include <gtest/gtest.h>

#include <filesystem>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include "app/qt/qt_startup_ui.h"
#include "app/qt/select_version_dialog.h"
#include "config/desktop_file.h"
#include "config/qt/desktops_dialog.h"
#include "config/qt/language_dialog.h"
#include "platform/path_util.h"
#include "platform/qt/single_instance.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::SevenChapterSource;
using testing::ShortSource;

class DeskTopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("ALPHA", SevenChapterSource("ALPHA", true));
        p.AddVersion("BETA", SevenChapterSource("BETA"));
        p.AddVersion("GAMMA", ShortSource("GAMMA"));
        ASSERT_TRUE(p.Start());
    }
    struct Seen {
        // A window's visible state; the defaulted operator== compares version, verse, geometry and
        // the strongs flag together, so one field that differs after a restart fails the whole
        // comparison.
        int version, verse;
        QRect rect;
        bool strongs;
        bool operator==(const Seen&) const = default;
    };
    // One Seen per window, in the order p.Windows() gives them, so comparing two snapshots also
    // checks that the windows come back in the same order, not just the same set.
    std::vector<Seen> Snapshot() {
        std::vector<Seen> out;
        for (TMdiChild* w : p.Windows()) {
            out.push_back(
                {w->state().versionId, w->CurrentVerse(), w->geometry(), w->state().strongs});
        }
        return out;
    }
    GuiProgram p;
};

TEST_F(DeskTopTest, WindowsComeBackAfterARestart) {
    // ALPHA with {true, false, false} and BETA with {} give the two windows different strongs
    // flags, so Snapshot can tell them apart after the restart.
    p.window->OpenPassageWindow(p.VersionId("ALPHA"), 8, {true, false, false});
    TMdiChild* b = p.window->OpenPassageWindow(p.VersionId("BETA"), 17, {});
    p.Settle();
    // A geometry set by hand, so the comparison shows that the stored geometry comes back rather
    // than a newly computed one.
    b->setGeometry(300, 40, 420, 260);
    p.window->RunCommand(64);  // synchronised scrolling on
    const std::vector<Seen> before = Snapshot();
    ASSERT_EQ(before.size(), 2u);
    // Copied before Stop; after the restart it is compared ignoring case, so only a change of file
    // counts, not a change of letter case.
    const std::string file = p.objects->settings.window.DeskTopFileName;
    p.Stop();  // ending the program writes the current desktop

    ASSERT_TRUE(p.Start());
    EXPECT_TRUE(EqualsNoCase(p.objects->settings.window.DeskTopFileName, file));
    // Same count, same order and the same version, verse, rectangle and strongs flag for each
    // window.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(p.objects->settings.window.SyncScrolling);
    // The restored SyncScrolling setting has to reach the checked state of command 64's menu item
    // as well.
    EXPECT_TRUE(p.window->MenuItem(64)->isChecked());
    // Verse number 8 of ALPHA shows as Genesis 2:3 in the title of the first window.
    EXPECT_EQ(p.Windows()[0]->windowTitle().toStdString(), "<Genesis 2:3> (ALPHA) {#} ");
    SaveScreenshot(*p.window, "desktop_after_restart");
}

// Save with no desktop to save into (a first start) asks for a new one's name.
TEST_F(DeskTopTest, SaveOnAFirstStartNamesANewDesktop) {
    p.window->OpenPassageWindow(p.VersionId("ALPHA"), 3, {});
    p.Settle();
    bool named = false;
    // QueueScript runs the lambda on the next dialog the command opens. An ASSERT inside the
    // lambda returns only from the lambda, so the flag `named` is what tells the test that the
    // dialog really was a NewDeskTopDialog.
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto* dialog = dynamic_cast<NewDeskTopDialog*>(&d);
        ASSERT_NE(dialog, nullptr);
        named = true;
        dialog->name()->setText("First");
        dialog->PressOk();
    });
    p.window->RunCommand(70);
    EXPECT_TRUE(named);
    EXPECT_EQ(p.objects->settings.window.DeskTopName, "First");
    // The first desktop written is numbered 001.
    EXPECT_EQ(BaseName(p.objects->settings.window.DeskTopFileName), "Desktop.001");
}

TEST_F(DeskTopTest, NewDeskTopThenLoadAnother) {
    p.window->OpenPassageWindow(p.VersionId("ALPHA"), 3, {});
    p.Settle();
    // DeskTop, New: "Study" becomes Desktop.001.
    p.window->dialogs().QueueScript([&](QDialog& d) {
        // Assumes command 71 opens a NewDeskTopDialog; unlike the earlier test, the type is not
        // checked.
        auto& dialog = static_cast<NewDeskTopDialog&>(d);
        // Spaces around the name; the check below expects them trimmed to "Study".
        dialog.name()->setText("  Study  ");
        SaveScreenshot(dialog, "desktop_new_dialog");
        dialog.PressOk();
    });
    p.window->RunCommand(71);
    EXPECT_EQ(p.objects->settings.window.DeskTopName, "Study");
    EXPECT_EQ(BaseName(p.objects->settings.window.DeskTopFileName), "Desktop.001");
    // Another window, saved into "Study" through Save.
    p.window->OpenPassageWindow(p.VersionId("BETA"), 20, {});
    p.Settle();
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& dialog = static_cast<DeskTopsDialog&>(d);
        ASSERT_EQ(dialog.list()->count(), 1);  // the default desktop was never written
        EXPECT_EQ(dialog.list()->item(0)->text().toStdString(), "Study");
        EXPECT_EQ(dialog.list()->currentRow(), 0);  // the current desktop is selected
        dialog.PressOk();
    });
    p.window->RunCommand(70);
    EXPECT_EQ(p.Windows().size(), 2u);

    // Close all (saves first), then load "Study" back.
    p.window->RunCommand(65);
    EXPECT_TRUE(p.Windows().empty());
    // After the windows close, the desktop name goes back to the default name, so the load below
    // has to bring "Study" back by itself.
    EXPECT_EQ(p.objects->settings.window.DeskTopName, "Velmora Text DeskTop");
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& dialog = static_cast<DeskTopsDialog&>(d);
        // Finds "Study" by its text; if no row matches, the current row stays as it was.
        for (int i = 0; i < dialog.list()->count(); ++i) {
            if (dialog.list()->item(i)->text() == "Study") dialog.list()->setCurrentRow(i);
        }
        SaveScreenshot(dialog, "desktop_load_dialog");
        dialog.PressOk();
    });
    p.window->RunCommand(68);
    p.Settle();
    ASSERT_EQ(p.Windows().size(), 2u);
    // The loaded windows keep their saved order: the ALPHA window at verse 3 comes before the BETA
    // window at verse 20.
    EXPECT_EQ(p.Windows()[0]->CurrentVerse(), 3);
    EXPECT_EQ(p.Windows()[1]->CurrentVerse(), 20);
    EXPECT_EQ(p.objects->settings.window.DeskTopName, "Study");
}

TEST_F(DeskTopTest, VersionSelectionFollowsTheClicks) {
    const int alpha = p.VersionId("ALPHA"), beta = p.VersionId("BETA"),
              gamma = p.VersionId("GAMMA");
    TMdiChild* w = p.window->OpenPassageWindow(alpha, 3, {});
    p.Settle();
    // Clears the version list so that only the clicks made in the dialog fill it.
    p.objects->settings.options.Versions.fill(-1);
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& dialog = static_cast<TSelectVersion&>(d);
        ASSERT_EQ(dialog.list()->count(), 3);
        // Row numbers of the list equal version ids, so item(alpha) is ALPHA's row.
        EXPECT_EQ(dialog.list()->item(alpha)->text().toStdString(), "ALPHA");
        dialog.ClickEntry(gamma);
        dialog.ClickEntry(beta);  // clicked last: the default
        SaveScreenshot(dialog, "select_versions_dialog");
        dialog.PressOk();
    });
    p.window->RunCommand(40);
    p.Settle();
    const auto& versions = p.objects->settings.options.Versions;
    // The order of the list puts the later entry first; the default follows the clicks.
    EXPECT_EQ(versions[0], gamma);
    EXPECT_EQ(versions[1], beta);
    // Slots that no click filled stay -1.
    EXPECT_EQ(versions[2], -1);
    EXPECT_EQ(p.objects->settings.window.DefaultVersion, beta);
    // The same value the later test expects whenever the range does not stay.
    EXPECT_EQ(p.objects->settings.window.DefaultRange, "ge - re");
    // The current window follows the default version.
    EXPECT_EQ(w->state().versionId, beta);
    EXPECT_EQ(w->CurrentVerse(), 3);

    // Reopening shows the marks of the list; unmarking all makes version 0 the default.
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& dialog = static_cast<TSelectVersion&>(d);
        EXPECT_EQ(dialog.list()->item(gamma)->checkState(), Qt::Checked);
        EXPECT_EQ(dialog.list()->item(beta)->checkState(), Qt::Checked);
        EXPECT_EQ(dialog.list()->item(alpha)->checkState(), Qt::Unchecked);
        // Clicking marked entries again unmarks them, which leaves none marked.
        dialog.ClickEntry(gamma);
        dialog.ClickEntry(beta);
        dialog.PressOk();
    });
    p.window->RunCommand(40);
    // `versions` is a reference into the settings, so it shows the values written by the second
    // dialog.
    EXPECT_EQ(versions[0], -1);
    EXPECT_EQ(p.objects->settings.window.DefaultVersion, 0);
}

// Clicks an entry of the version list as a person does.
void ClickVersion(TSelectVersion& dialog, int row) {
    // Clicks at the centre of the row's rectangle in the viewport, so the click goes through the
    // list's own mouse handling rather than through ClickEntry.
    QListWidget* list = dialog.list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
}

// The marks are check boxes that a click or Space turns; a marked entry is
// not drawn as chosen. The search range stays unless the default version
// cannot hold it, and then the person is told.
TEST_F(DeskTopTest, VersionMarksAreCheckBoxesAndTheRangeStaysWhereItFits) {
    const int alpha = p.VersionId("ALPHA"), beta = p.VersionId("BETA"),
              gamma = p.VersionId("GAMMA");
    struct Case {
        const char* range;
        int clicked;  // marked by a click: the new default version
        // Whether DefaultRange should still be `range` after OK.
        bool kept;
    };
    const Case cases[] = {
        {"Exo 1:1 - Exo 2:3", beta, true},
        {"Gen 1:2 - Gen 1:4", gamma, true},
        {"Exo 1:1 - Exo 2:3", gamma, false},  // GAMMA is Genesis 1 alone
    };
    // All cases run on one program; each pass resets Versions, the range and the shown messages so
    // that no case sees what an earlier one left.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range) + " " + std::to_string(c.clicked));
        auto& o = p.objects->settings.options;
        o.Versions.fill(-1);
        // ALPHA starts marked so the test can check that a marked entry gets no highlight.
        o.Versions[0] = alpha;
        p.window->SetDefaultRange(c.range);
        p.messages.ClearShown();
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& dialog = static_cast<TSelectVersion&>(d);
            QListWidgetItem* marked = dialog.list()->item(alpha);
            EXPECT_EQ(marked->checkState(), Qt::Checked);
            // A default QBrush means no background was set on the item.
            EXPECT_EQ(marked->background(), QBrush());  // not drawn as chosen
            ClickVersion(dialog, c.clicked);
            EXPECT_EQ(dialog.list()->item(c.clicked)->checkState(), Qt::Checked);
            // Space on an entry turns its mark, twice back (and marked last).
            QListWidgetItem* clicked = dialog.list()->item(c.clicked);
            // Focus and the current row make Space act on the clicked entry. Two presses bring its
            // mark back, so it is again the entry marked last and stays the default.
            dialog.list()->setFocus();
            dialog.list()->setCurrentRow(c.clicked);
            QTest::keyClick(dialog.list(), Qt::Key_Space);
            EXPECT_EQ(clicked->checkState(), Qt::Unchecked);
            QTest::keyClick(dialog.list(), Qt::Key_Space);
            EXPECT_EQ(clicked->checkState(), Qt::Checked);
            // Space on one entry leaves the other entries' marks as they were.
            EXPECT_EQ(marked->checkState(), Qt::Checked);
            if (!c.kept) SaveScreenshot(dialog, "select_versions_check_boxes");
            // Pressed through the real button, not PressOk.
            dialog.okButton()->click();
        });
        p.window->RunCommand(40);
        p.Settle();
        EXPECT_EQ(p.objects->settings.window.DefaultVersion, c.clicked);
        EXPECT_EQ(p.objects->settings.window.DefaultRange, c.kept ? c.range : "ge - re");
        if (c.kept) {
            EXPECT_TRUE(p.messages.shown().empty());
        } else {
            ASSERT_EQ(p.messages.shown().size(), 1u);
            // The message names the range that was dropped.
            EXPECT_NE(p.messages.shown().back().text.find(c.range), std::string::npos);
        }
    }
}

TEST_F(DeskTopTest, SearchRangeThroughTheEntryDialog) {
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& box = static_cast<TDialogBox&>(d);
        // For the search range, the "new window" box of the entry dialog is hidden.
        EXPECT_FALSE(box.newWindow()->isVisibleTo(&box));
        box.text()->setEditText("OT");
        box.PressOk();
    });
    p.window->RunCommand(30);
    // "OT" is turned into this verse range before it is stored.
    EXPECT_EQ(p.objects->settings.window.DefaultRange, "Gen 1:1 - Exo 2:3");
    p.messages.ClearShown();
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& box = static_cast<TDialogBox&>(d);
        // A reversed range. The dialog is checked inside the script: it stays open after OK and
        // shows an "Invalid Range" message.
        box.text()->setEditText("Exod 2:3 - Gen 1:1");
        box.PressOk();
        EXPECT_TRUE(box.isVisible());
    });
    p.window->RunCommand(30);
    ASSERT_FALSE(p.messages.shown().empty());
    EXPECT_EQ(p.messages.shown().back().title, "Invalid Range");
}

TEST(SingleInstance, ASecondCopyAsksTheFirstToComeForward) {
    testing::GuiApp();
    // The process id in the key keeps test runs that overlap from seeing each other's instance.
    const QString key = QString("velmora-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(key);
    ASSERT_FALSE(first.AnotherIsRunning());  // the first copy runs
    // The spy is created before the second instance, so a request that comes at once is not
    // missed.
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    SingleInstance second(key);
    EXPECT_TRUE(second.AnotherIsRunning());  // the second one ends
    // The request arrives through the event loop, so the test waits up to 2000 ms for it.
    EXPECT_TRUE(asked.wait(2000));
    EXPECT_EQ(asked.count(), 1);
    SingleInstance elsewhere(key + "-other");
    EXPECT_FALSE(elsewhere.AnotherIsRunning());  // another data directory is another program
}

TEST(SingleInstance, StartUpEndsASecondCopy) {
    testing::GuiApp();
    StartupState state;
    // One directory per process id, for the same reason as the key above.
    state.hdPath =
        "/tmp/velmora-single-" + std::to_string(QCoreApplication::applicationPid()) + "/";
    QtStartupUi running(state);
    EXPECT_FALSE(running.SignalRunningCopy());
    QWidget frame;
    // The window the running copy shows when a second copy signals it.
    running.SetWindowToRaise(&frame);
    QtStartupUi second(state);
    EXPECT_TRUE(second.SignalRunningCopy());
    // Lets the event loop deliver the signal before the test checks that the frame is visible.
    QTest::qWait(200);
    EXPECT_TRUE(frame.isVisible());  // the running copy came forward
}

// "DIR/.", "DIR//", "DIR/sub/.." and a link to DIR are one data directory:
// a copy started on any of them finds the one running on DIR and says so.
TEST(SingleInstance, TheDataDirectoryIsOneHoweverItIsSpelt) {
    testing::GuiApp();
    testing::TempDir tmp;
    const std::string dir = tmp.File("data");
    std::filesystem::create_directories(dir + "/sub");
    // A link to DIR, which has to count as DIR itself.
    std::filesystem::create_directory_symlink(dir, tmp.File("link"));
    StartupState state;
    state.hdPath = dir + "/";
    QtStartupUi running(state);
    ASSERT_FALSE(running.SignalRunningCopy());
    // The message names the directory in its canonical form, whichever spelling the second copy
    // was given.
    const std::string canonical = std::filesystem::canonical(dir).string();
    for (const std::string& spelling :
         {dir + "/.", dir + "//", dir + "/sub/..", tmp.File("link"), tmp.File("link") + "/"}) {
        StartupState other;
        other.hdPath = spelling;
        QtStartupUi second(other);
        EXPECT_TRUE(second.SignalRunningCopy()) << spelling;
        EXPECT_NE(second.runningCopy().find("already running on the data directory " + canonical),
                  std::string::npos)
            << second.runningCopy();
    }
    StartupState elsewhere;
    // A real subdirectory is a data directory of its own.
    elsewhere.hdPath = dir + "/sub/";
    QtStartupUi third(elsewhere);
    EXPECT_FALSE(third.SignalRunningCopy());  // another directory, another program
}

TEST_F(DeskTopTest, AFirstStartWorksWithEveryInstalledVersion) {
    const auto& versions = p.objects->settings.options.Versions;
    // On a first start, every installed version is marked: the default comes first and all three
    // versions from SetUp are listed.
    EXPECT_EQ(versions[0], p.objects->settings.window.DefaultVersion);
    EXPECT_EQ(std::count_if(versions.begin(), versions.end(), [](int v) { return v >= 0; }), 3);
}

TEST(LanguageDialog, TakesTheSelectedLanguage) {
    testing::GuiApp();
    testing::TestPlatform tp;
    testing::TempDir dir;
    // The first line is skipped as a comment; each other line gives a code, a short code, a name
    // and two quoted fonts, and displayFont is read from the first of these fonts.
    dir.Write("Install.Msg",
              " comment line\r\nENG EN English \"DejaVu Sans\" \"DejaVu Sans Mono\"\r\n"
              "DEU DE Deutsch \"DejaVu Serif\" \"DejaVu Sans Mono\"\r\n");
    dir.Write("MESSAGES.ENG", "$$000 x\r\n");
    dir.Write("MESSAGES.DEU", "$$000 x\r\n");
    FileLayer files(tp.platform);
    LanguageList list;
    list.Create(files, dir.path() + "/", dir.path() + "/", "***");
    LanguageChoice choice;
    TLanguage dialog(nullptr, list, choice);
    ASSERT_EQ(dialog.languages()->count(), 2);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Langue | Taal | Tongue | Sprache");
    // Row 1 is DEU, the second language line of the file.
    dialog.languages()->setCurrentRow(1);
    dialog.show();
    SaveScreenshot(dialog, "language_dialog");
    dialog.reject();  // closing in any way takes the selection
    EXPECT_EQ(choice.code, "DEU");
    EXPECT_EQ(choice.displayFont, "DejaVu Serif");
}

}  // namespace
}  // namespace velmora
