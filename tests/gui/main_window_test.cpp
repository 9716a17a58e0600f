// The main window: menus and command codes, captions, the tool bar in both
// layouts, the arrangements with their geometry, help.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/command_table.h"
#include "app/program_version.h"
#include "app/window_arrangement.h"
#include "display/qt/help_viewer.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::SevenChapterSource;

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
        ASSERT_TRUE(p.Start());
    }
    GuiProgram p;
};

// The program starts as the tool does: a default version that cannot be
// opened (its disk not mounted, say) sets Davuv.Ira aside with the lines the
// person wrote into it and says so; the next start writes a new one.
TEST(ProgramStart, ADefaultVersionThatCannotBeOpenedSetsTheConfigurationAside) {
    GuiProgram p;
    p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
    ASSERT_TRUE(p.Start());
    p.Stop();
    const std::string config = p.data.Read("Davuv.Ira") + "; a line of my own\r\n";
    p.data.Write("Davuv.Ira", config);
    std::filesystem::remove(p.data.File("bibleALPHA/text.dat"));
    p.messages.ClearShown();
    EXPECT_FALSE(p.Start());
    EXPECT_FALSE(std::filesystem::exists(p.data.File("Davuv.Ira")));
    EXPECT_EQ(p.data.Read("Davuv.Ira.bad"), config);
    ASSERT_EQ(p.messages.shown().size(), 2u);
    EXPECT_NE(p.messages.shown()[0].text.find("The default version could not be opened"),
              std::string::npos)
        << p.messages.shown()[0].text;
    EXPECT_NE(p.messages.LastText().find(p.data.File("Davuv.Ira.bad")), std::string::npos)
        << p.messages.LastText();
}

TEST_F(MainWindowTest, EveryCommandCodeHasItsMenuItem) {
    int items = 0;
    for (int code = 1; code <= kCommandCount; ++code) {
        QAction* a = p.window->MenuItem(code);
        if (!Command(code).name) {
            EXPECT_EQ(a, nullptr) << code;
            continue;
        }
        ASSERT_NE(a, nullptr) << code;
        EXPECT_EQ(a->objectName().toStdString(), Command(code).name);
        ++items;
    }
    EXPECT_EQ(items, 97);
    // Captions from message 10; Exit has Alt+F4.
    EXPECT_EQ(p.window->MenuItem(32)->text().toStdString(), "Passage");
    EXPECT_EQ(p.window->MenuItem(1)->text().toStdString(), "File");
    EXPECT_EQ(p.window->MenuItem(20)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    // The title carries this program's version and build day.
    EXPECT_EQ(p.window->windowTitle().toStdString(),
              std::string("Velmora Text ") + kProgramVersion + " (" + kProgramBuildDate + ")");
    EXPECT_STRNE(kProgramVersion, "7.06");
    // Built commands are enabled, the others are not.
    EXPECT_TRUE(p.window->MenuItem(32)->isEnabled());
    EXPECT_TRUE(p.window->MenuItem(40)->isEnabled());
    EXPECT_TRUE(p.window->MenuItem(63)->isEnabled());
    EXPECT_TRUE(p.window->MenuItem(28)->isEnabled());
    EXPECT_TRUE(p.window->MenuItem(14)->isEnabled());
    EXPECT_FALSE(p.window->RunCommand(77));  // backups: not in this program
    // Utilities: the calendar, the module source check, the copy to the disk
    // and new note sets; backup, restore, reconfiguration, the other
    // diagnostics and the astronomical calendar are not built.
    for (int code : {kCopyToDiskCommand, kVerifyCdCommand, kCalendarCommand, 74, 41}) {
        EXPECT_TRUE(p.window->MenuItem(code)->isEnabled()) << code;
    }
    for (int code : {77, 83, 87, 89, 90, 91, 93, 95}) {
        EXPECT_FALSE(p.window->MenuItem(code)->isEnabled()) << code;
    }
    // Import and export wait for a module of their kind (none installed here).
    for (int code : {3, 4, 5, 8, 9, 10}) {
        EXPECT_FALSE(p.window->MenuItem(code)->isEnabled()) << code;
    }
    EXPECT_FALSE(p.window->MenuItem(37)->isVisible());  // no image collection installed
    SaveScreenshot(*p.window, "main_window_start");
}

TEST_F(MainWindowTest, ToolBarInBothLayouts) {
    QWidget* bar = p.window->ToolBarArea();
    const int h = p.window->Button(1)->height();
    // Text tool bar: two rows of six, F1 to F6 on top.
    EXPECT_EQ(bar->height(), 2 * h + 2);
    EXPECT_EQ(p.window->Button(1)->y(), 1);
    EXPECT_EQ(p.window->Button(6)->y(), 1);
    EXPECT_EQ(p.window->Button(7)->y(), h + 1);
    EXPECT_EQ(p.window->Button(7)->x(), 0);
    ToolBarLayout expected = LayOutToolBar(2, 6, bar->width(), h);
    for (int k = 1; k <= 12; ++k) {
        const WindowRect& r = expected.buttons[k - 1];
        EXPECT_EQ(p.window->Button(k)->geometry(), QRect(r.left, r.top, r.width, r.height)) << k;
    }
    // Icon tool bar: one row of twelve.
    p.objects->settings.window.ToolBarMode = kIconToolBar;
    p.window->LayOutToolBar();
    EXPECT_EQ(bar->height(), h + 2);
    expected = LayOutToolBar(1, 12, bar->width(), h);
    for (int k = 1; k <= 12; ++k) {
        const WindowRect& r = expected.buttons[k - 1];
        EXPECT_EQ(p.window->Button(k)->geometry(), QRect(r.left, r.top, r.width, r.height)) << k;
    }
    SaveScreenshot(*p.window, "tool_bar_icon_layout");
}

TEST_F(MainWindowTest, FunctionKeysRunTheirCommands) {
    auto& keys = p.objects->settings.options.FunctionKey;
    keys[0] = 32;  // F1: View Passage
    keys[4] = 59;  // F5: Cascade
    p.window->RefreshCaptions();
    EXPECT_EQ(p.window->Button(1)->text().toStdString(), "F1 Passage");
    EXPECT_EQ(p.window->Button(2)->text().toStdString(), "f2");
    EXPECT_EQ(p.window->MenuItem(32)->shortcut(), QKeySequence(Qt::Key_F1));
    bool shown = false;
    p.window->dialogs().QueueScript([&](QDialog&) { shown = true; });
    p.window->Button(1)->click();
    EXPECT_TRUE(shown);
    p.window->Button(5)->click();
    EXPECT_EQ(p.objects->settings.window.WindowArrangement, kArrangeCascade);
    SaveScreenshot(*p.window, "tool_bar_function_keys");
}

class ArrangementTest : public MainWindowTest {
  protected:
    void OpenThree() {
        int v = p.VersionId("ALPHA");
        a = p.window->OpenPassageWindow(v, 1, {});
        b = p.window->OpenPassageWindow(v, 6, {});
        c = p.window->OpenPassageWindow(v, 10, {});
        p.Settle();
    }
    QRect Expected(int arrangement, int index, std::vector<ArrangedWindow> kinds) {
        QSize area = p.window->ArrangeArea();
        const MainWindowSettings& s = p.objects->settings.window;
        auto r = ArrangeGeometry(arrangement, kinds, area.width(), area.height(), s.VlrStyleHeight,
                                 s.VlrStyleWidth)[index];
        return r ? QRect(r->left, r->top, r->width, r->height) : QRect();
    }
    TMdiChild *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(ArrangementTest, EachArrangementPlacesTheWindows) {
    OpenThree();
    const std::vector<ArrangedWindow> three{{5}, {5}, {5}};
    struct Case {
        int code, arrangement;
        const char* shot;
    } cases[] = {{60, kArrangeHorizontal, "arrange_horizontal"},
                 {61, kArrangeVertical, "arrange_vertical"},
                 {62, kArrangeVerticalHorizontal, "arrange_vertical_horizontal"}};
    for (const Case& k : cases) {
        p.window->RunCommand(k.code);
        p.Settle();
        EXPECT_EQ(p.objects->settings.window.WindowArrangement, k.arrangement);
        EXPECT_TRUE(p.window->MenuItem(k.code)->isChecked());
        std::vector<TMdiChild*> w{a, b, c};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w[i]->geometry(), Expected(k.arrangement, i, three)) << k.code << " " << i;
        }
        SaveScreenshot(*p.window, k.shot);
    }
    // Horizontal: three windows across the height, W wide.
    p.window->RunCommand(60);
    QSize area = p.window->ArrangeArea();
    EXPECT_EQ(b->geometry(), QRect(0, area.height() / 3, area.width(), area.height() / 3));
    // Choosing the marked item again: arrangement 0, nothing moves.
    a->setGeometry(10, 10, 300, 200);
    p.window->RunCommand(60);
    EXPECT_EQ(p.objects->settings.window.WindowArrangement, kArrangeNone);
    EXPECT_FALSE(p.window->MenuItem(60)->isChecked());
    EXPECT_EQ(a->geometry(), QRect(10, 10, 300, 200));
}

TEST_F(ArrangementTest, StudyLayoutKeepsTheLastPassageWindow) {
    OpenThree();
    p.window->RunCommand(63);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.Settle();
    std::vector<TMdiChild*> left = p.Windows();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], c);
    const MainWindowSettings& s = p.objects->settings.window;
    QSize area = p.window->ArrangeArea();
    // Without a record window the top band is the whole height.
    EXPECT_EQ(c->geometry(),
              QRect(s.VlrStyleWidth, 0, area.width() - s.VlrStyleWidth, area.height()));
    // In the study layout a passage opens in the window already there.
    TMdiChild* again = p.window->OpenPassageWindow(p.VersionId("ALPHA"), 22, {});
    EXPECT_EQ(again, c);
    EXPECT_EQ(c->CurrentVerse(), 22);
    EXPECT_EQ(p.Windows().size(), 1u);
    SaveScreenshot(*p.window, "arrange_study_layout");
}

TEST_F(ArrangementTest, NewWindowsAndResizingFollowTheArrangement) {
    p.window->RunCommand(61);  // vertical, no windows yet
    OpenThree();
    // A new window alone takes the whole area as the first of its group ...
    QSize area = p.window->ArrangeArea();
    // ... and a resize of the frame lays all of them out again.
    p.window->resize(p.window->width() - 90, p.window->height());
    p.Settle();
    area = p.window->ArrangeArea();
    EXPECT_EQ(c->geometry(), QRect(area.width() * 2 / 3, 0, area.width() / 3, area.height()));
    p.window->RunCommand(59);  // cascade
    EXPECT_TRUE(p.window->MenuItem(59)->isChecked());
    EXPECT_FALSE(p.window->MenuItem(61)->isChecked());
    EXPECT_NE(a->pos(), c->pos());
    SaveScreenshot(*p.window, "arrange_cascade");
}

TEST_F(MainWindowTest, HelpViewerOpensAtContexts) {
    p.window->ShowHelp(92);
    HelpViewer* help = p.window->helpViewer();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->currentContext(), 92);
    EXPECT_NE(help->currentText().toStdString().find("Ctrl+Page Down"), std::string::npos);
    SaveScreenshot(*help, "help_passage_windows");
    p.window->RunCommand(98);  // the manual's contents
    EXPECT_TRUE(help->showingManual());
    EXPECT_EQ(help->currentContext(), 0);
    EXPECT_NE(help->currentText().toStdString().find("Getting started"), std::string::npos);
    SaveScreenshot(*help, "help_manual_contents");
    p.window->ShowHelp(0);  // help context 0: the manual's index too
    EXPECT_TRUE(help->showingManual());
    p.window->ShowHelp(kMenuHelpBase + 60);
    EXPECT_FALSE(help->showingManual());
    EXPECT_NE(help->currentTitle().toStdString().find("Arranging windows"), std::string::npos);
    help->close();
}

// Help asked for from a dialog that holds the program comes above it and can
// be used; it never covers the frame's menu bar.
TEST_F(MainWindowTest, HelpFromAModalDialogComesAboveIt) {
    HelpViewer* help = p.window->helpViewer();
    bool modalHelp = false;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        d.hide();
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &d);
        p.window->ShowHelp(24);  // the search range dialog's help
        modalHelp = help->isVisible() && help->windowModality() == Qt::ApplicationModal;
        const int menuBottom =
            p.window->menuBar()->mapToGlobal(QPoint(0, p.window->menuBar()->height())).y();
        EXPECT_GE(help->frameGeometry().top(), menuBottom);
        help->close();
    });
    ASSERT_TRUE(p.window->RunCommand(30));
    EXPECT_TRUE(modalHelp);
    p.window->ShowHelp(92);  // from the frame itself: an ordinary window again
    EXPECT_EQ(help->windowModality(), Qt::NonModal);
    help->close();
}

// The program's own icon, at the sizes window managers ask for.
TEST_F(MainWindowTest, TheProgramHasItsOwnIcon) {
    const QIcon icon = p.window->windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));
    const QImage big = icon.pixmap(64, 64).toImage();
    EXPECT_EQ(big.pixelColor(32, 8).alpha(), 0);   // transparent above the book
    EXPECT_GT(big.pixelColor(10, 50).alpha(), 0);  // the cover
    if (const char* dir = std::getenv("VELMORA_SCREENSHOTS")) {
        icon.pixmap(128, 128).save(QString::fromLocal8Bit(dir) + "/program_icon.png");
    }
}

// The frame opens inside the screen's usable area, title bar and all:
// maximised at a first start, and after that maximised or placed as the
// person left it, even when the desktop puts it off the screen.
TEST(FramePlaceTest, TheFrameOpensInsideTheScreenAsItWasLeft) {
    GuiProgram p;
    p.keepFrame = true;
    p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
    ASSERT_TRUE(p.Start());
    const QRect area = p.window->AvailableArea();
    EXPECT_TRUE(p.window->isMaximized());
    EXPECT_TRUE(area.contains(p.window->frameGeometry())) << p.window->frameGeometry().y();
    p.Stop();
    ASSERT_TRUE(p.Start());
    EXPECT_TRUE(p.window->isMaximized());

    struct Case {
        QPoint at;     // where the person left the frame, in the area
        QPoint opens;  // where it opens again
    };
    const Case cases[] = {
        {{40, 30}, {40, 30}},
        {{300, 200}, {300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x());
        p.window->showNormal();
        p.window->SetGeometry(FrameRect{c.at.y(), c.at.x(), 500, 300});
        QApplication::processEvents();
        p.Stop();
        ASSERT_TRUE(p.Start());
        EXPECT_FALSE(p.window->isMaximized());
        const QRect frame = p.window->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y();
        EXPECT_EQ(frame.topLeft() - area.topLeft(), c.opens);
        EXPECT_EQ(frame.size(), QSize(500, 300));
    }
}

}  // namespace
}  // namespace velmora
