// The Options commands through the main window: preferences, colours, fonts,
// the function keys and their Configure Button dialog, speed keys; the
// system colours from the palette; a hand-edited desktop with values out of
// range; the first start that opens a Bible.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <fstream>
#include <sstream>

#include "app/first_start.h"
#include "app/qt/colours_dialog.h"
#include "app/qt/configure_button_dialog.h"
#include "app/qt/preferences_dialog.h"
#include "app/qt/speed_keys_dialog.h"
#include "display/colour_index.h"
#include "platform/qt/font_chooser.h"
#include "platform/qt/qt_system_colours.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::SevenChapterSource;

// Reads a whole file as bytes, so CR LF and every other byte stay as written; a file that cannot
// be opened yields an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Clicks the entry of a list that reads `text`, as a person would.
void ClickListEntry(QListWidget* list, const QString& text) {
    // An exact match, and exactly one of it, so the click never lands on an entry with a similar
    // name.
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // Scroll first: the rectangle of an item outside the viewport could not be clicked.
    list->scrollToItem(found[0]);
    // A real mouse click at the entry's centre goes through the list's own selection handling, as
    // a person's would, which setCurrentItem would skip.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(found[0]).center());
    // These ASSERTs only leave the helper; the calling test goes on after a failure.
    ASSERT_EQ(list->currentItem(), found[0]);
}

// Each test starts with one version and a passage window at verse 6, kept in `window` for the
// tests that inspect its display.
class OptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("ALPHA", SevenChapterSource("ALPHA", true));
        ASSERT_TRUE(p.Start());
        window = p.window->OpenPassageWindow(p.VersionId("ALPHA"), 6, {});
        p.Settle();
    }
    // The desktop file named in the settings; tests read it to see what was saved.
    std::string DeskTopText() {
        return ReadText(p.objects->settings.window.DeskTopFileName);
    }
    UserOptions& options() { return p.objects->settings.options; }
    MainWindowSettings& frame() { return p.objects->settings.window; }

    GuiProgram p;
    TMdiChild* window = nullptr;
};

// Cancel first, then OK with the same choices plus captions, then the tool bar switched off.
TEST_F(OptionsTest, PreferencesOkAppliesEachChoiceAndCancelNone) {
    QWidget* bar = p.window->ToolBarArea();
    const int h = p.window->Button(1)->height();
    // With text buttons the bar is two button rows high plus 2; the icon layout checked below is
    // one row plus 2.
    ASSERT_EQ(bar->height(), 2 * h + 2);  // text tool bar: two rows of six

    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TPreferences&>(d);
        // The hints box exists in this dialog but is hidden.
        EXPECT_FALSE(dialog.box("PreferencesHints")->isVisible());
        dialog.box("PreferencesIconToolBar")->setChecked(true);
        dialog.box("PreferencesWrap")->setChecked(false);
        dialog.box("PreferencesMenuBookNames")->setChecked(false);
        dialog.box("PreferencesTranslateNotes")->setChecked(false);
        SaveScreenshot(dialog, "preferences_dialog");
        dialog.reject();
    });
    p.window->RunCommand(kPreferencesCommand);
    // After reject the text tool bar, word wrap and book-name mode 3 are all still in force.
    EXPECT_EQ(frame().ToolBarMode, kTextToolBar);
    EXPECT_TRUE(frame().WordWrap);
    EXPECT_EQ(frame().BookNameMode, 3);

    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TPreferences&>(d);
        dialog.box("PreferencesIconToolBar")->setChecked(true);
        dialog.box("PreferencesWrap")->setChecked(false);
        dialog.box("PreferencesMenuBookNames")->setChecked(false);
        dialog.box("PreferencesMenuCaptions")->setChecked(true);
        dialog.box("PreferencesTranslateNotes")->setChecked(false);
        static_cast<ProgramDialog&>(d).okButton()->click();
    });
    p.window->RunCommand(kPreferencesCommand);
    // With OK each box takes effect: icon tool bar, no wrap, book-name mode 1, caption mode 2,
    // notes not translated.
    EXPECT_EQ(frame().ToolBarMode, kIconToolBar);
    EXPECT_EQ(bar->height(), h + 2);  // one row of twelve
    // Button 12 on the same row as button 1 confirms the single row of twelve.
    EXPECT_EQ(p.window->Button(12)->y(), p.window->Button(1)->y());
    EXPECT_FALSE(frame().WordWrap);
    EXPECT_EQ(frame().BookNameMode, 1);
    EXPECT_EQ(frame().MenuCaptionMode, 2);
    EXPECT_FALSE(frame().TranslateNotes);
    SaveScreenshot(*p.window, "preferences_icon_tool_bar");

    // Switching the tool bar off hides it; and the icon layout back off is two rows.
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TPreferences&>(d);
        dialog.box("PreferencesIconToolBar")->setChecked(false);
        dialog.box("PreferencesToolBar")->setChecked(false);
        static_cast<ProgramDialog&>(d).okButton()->click();
    });
    p.window->RunCommand(kPreferencesCommand);
    // Unchecking the icon box brings the text layout back, two rows high, even though the bar is
    // now hidden.
    EXPECT_EQ(frame().ToolBarMode, kTextToolBar);
    EXPECT_EQ(bar->height(), 2 * h + 2);
    EXPECT_FALSE(frame().ShowToolBar);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(OptionsTest, PreferencesWithoutAChangeStillRefreshesTheCaptions) {
    // FunctionKey is indexed from 0, so index 3 is F4; 32 is View Passage's code, as the Configure
    // Button test shows.
    options().FunctionKey[3] = 32;  // set behind the window's back
    // Not refreshed yet: the lower-case caption of an unassigned key.
    ASSERT_EQ(p.window->Button(4)->text().toStdString(), "f4");
    // OK pressed with nothing changed.
    p.window->dialogs().QueueScript(
        [](QDialog& d) { static_cast<ProgramDialog&>(d).okButton()->click(); });
    p.window->RunCommand(kPreferencesCommand);
    // OK alone rebuilt the captions from the options.
    EXPECT_EQ(p.window->Button(4)->text().toStdString(), "F4 Passage");
}

TEST_F(OptionsTest, ColoursAreStoredSavedAndShown) {
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TSetColours&>(d);
        // Text colour takes indices 0 to 15, background 0 to 36.
        EXPECT_EQ(dialog.bar("TextColour")->maximum(), 15);
        EXPECT_EQ(dialog.bar("BackGroundColour")->maximum(), 36);
        dialog.bar("TextColour")->setValue(9);  // red
        // Cancelled, so the stored text colour stays the default.
        dialog.reject();
    });
    p.window->RunCommand(kColoursCommand);
    EXPECT_EQ(options().TextColour, kDefaultTextColour);

    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TSetColours&>(d);
        dialog.bar("TextColour")->setValue(4);        // navy
        dialog.bar("HighLightColour")->setValue(9);   // red
        dialog.bar("BackGroundColour")->setValue(11);  // yellow
        // The samples change as the bars move, before OK: sample 1 shows background and text,
        // sample 2 the highlight.
        EXPECT_NE(dialog.sample(1)->styleSheet().indexOf("#ffff00"), -1);
        EXPECT_NE(dialog.sample(1)->styleSheet().indexOf("#000080"), -1);
        EXPECT_NE(dialog.sample(2)->styleSheet().indexOf("#ff0000"), -1);
        SaveScreenshot(dialog, "colours_dialog");
        dialog.okButton()->click();
    });
    p.window->RunCommand(kColoursCommand);
    EXPECT_EQ(options().TextColour, 4);
    EXPECT_EQ(options().HighlightColour, 9);
    EXPECT_EQ(options().BackgroundColour, 11);
    // Written into the desktop at once.
    const std::string desk = DeskTopText();
    // The desktop file holds the new values straight after OK, without a stop.
    EXPECT_NE(desk.find("TextColour=4"), std::string::npos);
    EXPECT_NE(desk.find("BackgroundColour=11"), std::string::npos);
    // The window shows them: yellow behind its text, the buttons in navy.
    p.Settle();
    // grab renders the viewport; the pixel three in from the bottom-right corner is where the
    // background shows.
    const QImage shot = window->mwpBox()->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(255, 255, 0));
    // The buttons' text takes the text colour.
    EXPECT_EQ(p.window->Button(1)->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    SaveScreenshot(*p.window, "window_in_changed_colours");
}

TEST_F(OptionsTest, AClickOnASampleRestoresTheDefaultColoursAtOnce) {
    // Non-default colours are set straight into the options, so the dialog opens with them.
    options().TextColour = 9;
    options().HighlightColour = 12;
    options().BackgroundColour = 0;
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TSetColours&>(d);
        // A click on sample 2 puts the defaults into the bars before OK: text 0, highlight 2,
        // background 21.
        QTest::mouseClick(dialog.sample(2), Qt::LeftButton);
        EXPECT_EQ(dialog.bar("TextColour")->value(), 0);
        EXPECT_EQ(dialog.bar("HighLightColour")->value(), 2);
        EXPECT_EQ(dialog.bar("BackGroundColour")->value(), 21);
        // Sample 1 already shows the default black text.
        EXPECT_NE(dialog.sample(1)->styleSheet().indexOf("color: #000000"), -1);
        dialog.okButton()->click();
    });
    p.window->RunCommand(kColoursCommand);
    // OK stores the defaults the click put in.
    EXPECT_EQ(options().TextColour, 0);
    EXPECT_EQ(options().HighlightColour, 2);
    EXPECT_EQ(options().BackgroundColour, 21);
}

TEST_F(OptionsTest, EachFontCommandStoresItsFont) {
    // Pointers to UserOptions members let one loop check each font command's own fields.
    struct Case {
        int code;
        std::string UserOptions::*name;
        int32_t UserOptions::*size;
        uint8_t UserOptions::*style;
    };
    // Some commands share fields: the fixed display font uses FontStyle, and the fixed printer
    // font uses PrinterFontSize and PrinterFontStyle; since every case answers with the same
    // choice, shared fields end the same either way.
    const Case cases[] = {
        {kDisplayFontCommand, &UserOptions::FontName, &UserOptions::FontSize,
         &UserOptions::FontStyle},
        {kFixedDisplayFontCommand, &UserOptions::FixedFontName, &UserOptions::FixedFontSize,
         &UserOptions::FontStyle},
        {kPrinterFontCommand, &UserOptions::PrinterFontName, &UserOptions::PrinterFontSize,
         &UserOptions::PrinterFontStyle},
        {kFixedPrinterFontCommand, &UserOptions::PrinterFixedFontName,
         &UserOptions::PrinterFontSize, &UserOptions::PrinterFontStyle},
        {kEditorFontCommand, &UserOptions::EditorFontName, &UserOptions::EditorFontSize,
         &UserOptions::EditorFontStyle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string before = options().*c.name;
        // The name must stay as it was after this answer.
        p.window->fontChooser().QueueAnswer(std::nullopt);  // Cancel
        p.window->RunCommand(c.code);
        EXPECT_EQ(options().*c.name, before);

        p.window->fontChooser().QueueAnswer(FontChoice{"DejaVu Serif", 14, kFontItalic});
        p.window->RunCommand(c.code);
        EXPECT_EQ(options().*c.name, "DejaVu Serif");
        EXPECT_EQ(options().*c.size, 14);
        EXPECT_EQ(options().*c.style, kFontItalic);
    }
    // The display font command also sets the name the display uses.
    EXPECT_EQ(p.objects->settings.DisplayFontName, "DejaVu Serif");
    const std::string desk = DeskTopText();
    EXPECT_NE(desk.find("FontName=DejaVu Serif"), std::string::npos);
    EXPECT_NE(desk.find("EditorFontName=DejaVu Serif"), std::string::npos);
    // The italic bit is saved as a separate "T" flag under the font's own key.
    EXPECT_NE(desk.find("EditorFontItalic=T"), std::string::npos);
}

// The font dialog opens on the font as it is shown, its style included, and
// a person who changes only the size changes only the size.
TEST_F(OptionsTest, AFontDialogStartsFromTheShownStyleAndChangesOnlyWhatIsChanged) {
    // Besides the fields, each case holds the style bits set before the dialog and the style name
    // the dialog should show for them.
    struct Case {
        int code;
        std::string UserOptions::*name;
        int32_t UserOptions::*size;
        uint8_t UserOptions::*style;
        uint8_t before;
        const char* shownStyle;
    };
    // For DejaVu Sans: no bits shows "Book", bold shows "Bold", italic with underline shows
    // "Oblique".
    const Case cases[] = {
        {kDisplayFontCommand, &UserOptions::FontName, &UserOptions::FontSize,
         &UserOptions::FontStyle, 0, "Book"},
        {kPrinterFontCommand, &UserOptions::PrinterFontName, &UserOptions::PrinterFontSize,
         &UserOptions::PrinterFontStyle, kFontBold, "Bold"},
        {kEditorFontCommand, &UserOptions::EditorFontName, &UserOptions::EditorFontSize,
         &UserOptions::EditorFontStyle, kFontItalic | kFontUnderline, "Oblique"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownStyle);
        options().*c.name = "DejaVu Sans";
        options().*c.size = 10;
        options().*c.style = c.before;
        // The display font dialog opens from DisplayFontName, so it is set to the same family.
        if (c.code == kDisplayFontCommand) p.objects->settings.DisplayFontName = "DejaVu Sans";
        QString styleShown;
        p.window->fontChooser().QueueScript([&](QFontDialog& d) {
            QLineEdit* size = nullptr;
            // The dialog's line edits are told apart by content: the size field by the "10" just
            // set, the style field by matching one of the family's style names.
            for (QLineEdit* e : d.findChildren<QLineEdit*>()) {
                if (e->text() == "10") size = e;
                if (QFontDatabase::styles("DejaVu Sans").contains(e->text())) styleShown = e->text();
            }
            ASSERT_NE(size, nullptr);
            size->setFocus();
            // Selecting all before typing replaces "10" with "14", as a person would.
            size->selectAll();
            QTest::keyClicks(size, "14");
            if (c.code == kDisplayFontCommand) SaveScreenshot(d, "display_font_dialog");
            // Return accepts the dialog with only the size changed.
            QTest::keyClick(size, Qt::Key_Return);
        });
        p.window->RunCommand(c.code);
        EXPECT_EQ(styleShown.toStdString(), c.shownStyle);
        EXPECT_EQ(options().*c.name, "DejaVu Sans");
        EXPECT_EQ(options().*c.size, 14);
        // The style bits come back exactly as before, underline included, although the dialog
        // showed only a style name.
        EXPECT_EQ(options().*c.style, c.before);
    }
    // The desktop read back holds the upright display font, for the printer too.
    const std::string desk = DeskTopText();
    EXPECT_NE(desk.find("FontSize=14"), std::string::npos);
    // The leading newline keeps "EditorFontItalic=T", which the editor case writes, from matching;
    // the display and printer fonts are saved upright.
    EXPECT_EQ(desk.find("\nFontItalic=T"), std::string::npos);
    EXPECT_EQ(desk.find("\nPrinterFontItalic=T"), std::string::npos);
}

TEST_F(OptionsTest, ADisplayFontChangeReachesTheOpenWindows) {
    // 18 points, bold.
    p.window->fontChooser().QueueAnswer(FontChoice{"DejaVu Serif", 18, kFontBold});
    p.window->RunCommand(kDisplayFontCommand);
    p.Settle();
    const std::string& shown = window->textBox().source();
    EXPECT_NE(shown.find("DejaVu Serif"), std::string::npos);
    // The text box's source is RTF, where \fs gives the size in half-points: 18 * 2 = 36.
    EXPECT_NE(shown.find("\\fs36"), std::string::npos);
    SaveScreenshot(*p.window, "window_in_changed_font");
}

TEST_F(OptionsTest, AnUnassignedButtonOpensItsConfigurationAndOkAssigns) {
    // The test needs F4 unassigned at the start.
    ASSERT_EQ(options().FunctionKey[3], 0);
    QString caption;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& dialog = static_cast<TToolBar&>(d);
        // Kept so the title can be checked after the dialog has closed.
        caption = dialog.windowTitle();
        // The commands as the menus name them, not the items' inner names,
        // and no menus of their own.
        for (const char* listed : {"File > Print > Print Passage", "Search > Phrase Search", "File > Exit",
                                   "Options > Fonts > Display Font"}) {
            // Entries are menu paths as the user sees them.
            EXPECT_EQ(dialog.list()->findItems(listed, Qt::MatchExactly).size(), 1) << listed;
        }
        for (const char* inner : {"mnuEdit", "FileExit", "SearchPhrase", "ViewPassage"}) {
            EXPECT_TRUE(dialog.list()->findItems(inner, Qt::MatchContains).isEmpty()) << inner;
        }
        // A menu itself, here "Edit", is not offered as a command.
        EXPECT_TRUE(dialog.list()->findItems("Edit", Qt::MatchExactly).isEmpty());
        ClickListEntry(dialog.list(), "View > Passage");  // code 32
        SaveScreenshot(dialog, "configure_button_dialog");
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    // A left click on an unassigned button opens its configuration instead of running a command.
    p.window->Button(4)->click();
    EXPECT_EQ(caption.toStdString(), "Configure Button F4");
    EXPECT_EQ(options().FunctionKey[3], 32);
    EXPECT_EQ(p.window->Button(4)->text().toStdString(), "F4 Passage");
    // The command's menu item gains F4 as its shortcut.
    EXPECT_EQ(p.window->MenuItem(32)->shortcut(), QKeySequence(Qt::Key_F4));
    // The desktop stores the command by its inner name, not by code 32.
    EXPECT_NE(DeskTopText().find("FunctionKey=ViewPassage"), std::string::npos);
}

TEST_F(OptionsTest, ANoToTheConfirmationChangesNothing) {
    // The queued answer goes to the confirmation that PressOk asks.
    p.messages.QueueAnswer(MessageAnswer::No);
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& dialog = static_cast<TToolBar&>(d);
        ClickListEntry(dialog.list(), "View > Passage");
        dialog.PressOk();
        // After "No" the dialog stays open, and the confirmation's text names the key.
        EXPECT_TRUE(dialog.isVisible());  // still open after the "No"
        EXPECT_NE(p.messages.LastText().find("F4"), std::string::npos);
        dialog.reject();
    });
    p.window->Button(4)->click();
    // Nothing assigned; the caption still shows the unassigned key.
    EXPECT_EQ(options().FunctionKey[3], 0);
    EXPECT_EQ(p.window->Button(4)->text().toStdString(), "f4");
}

TEST_F(OptionsTest, ARightClickOrAKeyOnAButtonOpensItsConfiguration) {
    options().FunctionKey[4] = 59;  // F5: Cascade
    // RefreshCaptions makes the button show the command that was set straight into the options.
    p.window->RefreshCaptions();
    int opened = 0;
    p.window->dialogs().QueueScript([&](QDialog&) { ++opened; });
    QTest::mouseClick(p.window->Button(5), Qt::RightButton);
    EXPECT_EQ(opened, 1);
    // The right click only opened the dialog; Cascade did not run.
    EXPECT_NE(frame().WindowArrangement, kArrangeCascade);  // the command did not run

    p.window->dialogs().QueueScript([&](QDialog&) { ++opened; });
    p.window->Button(5)->setFocus();
    // A key pressed on the focused button, here A, opens the dialog too.
    QTest::keyClick(p.window->Button(5), Qt::Key_A);
    EXPECT_EQ(opened, 2);
}

// Assigning Cascade, already on F5, to F3 moves the menu shortcut to F3, while F5's button keeps
// the command.
TEST_F(OptionsTest, MovingF5sCommandToF3MovesTheShortcutAndF5StillRunsIt) {
    options().FunctionKey[4] = 59;  // F5: Cascade
    p.window->RefreshCaptions();
    ASSERT_EQ(p.window->MenuItem(59)->shortcut(), QKeySequence(Qt::Key_F5));
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TToolBar&>(d);
        ClickListEntry(dialog.list(), "Window > Cascade");
        dialog.PressOk();
    });
    // Opens F3's dialog directly, without a click.
    p.window->ConfigureButton(3);
    EXPECT_EQ(p.window->MenuItem(59)->shortcut(), QKeySequence(Qt::Key_F3));
    // Captions are refreshed later too (Preferences): the shortcut stays on F3.
    p.window->RefreshCaptions();
    EXPECT_EQ(p.window->MenuItem(59)->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(p.window->Button(5)->text().toStdString(), "F5 Cascade");
    // Reset so the click's effect can be seen.
    frame().WindowArrangement = kArrangeNone;
    p.window->Button(5)->click();
    EXPECT_EQ(frame().WindowArrangement, kArrangeCascade);
}

TEST_F(OptionsTest, ClearingAKeyRemovesItsShortcutEvenWithNoCommand) {
    // F6 is on View Passage's menu item although the key holds no command
    // (a desktop read with another key's shortcut left over).
    p.window->MenuItem(32)->setShortcut(QKeySequence(Qt::Key_F6));
    p.window->dialogs().QueueScript(
        [](QDialog& d) { static_cast<TToolBar&>(d).PressClear(); });
    // Clear on F6 removes the F6 shortcut from whichever item holds it, not only from the key's
    // own command.
    p.window->ConfigureButton(6);
    EXPECT_TRUE(p.window->MenuItem(32)->shortcut().isEmpty());
    EXPECT_EQ(options().FunctionKey[5], 0);
    EXPECT_EQ(p.window->Button(6)->text().toStdString(), "f6");

    // F2 is given Cascade so that clearing a key which does hold a command is checked as well.
    options().FunctionKey[1] = 59;
    p.window->RefreshCaptions();
    p.window->dialogs().QueueScript(
        [](QDialog& d) { static_cast<TToolBar&>(d).PressClear(); });
    p.window->ConfigureButton(2);
    EXPECT_EQ(options().FunctionKey[1], 0);
    EXPECT_TRUE(p.window->MenuItem(59)->shortcut().isEmpty());
    // An unassigned button's tooltip is the first line of the unassigned-button message.
    EXPECT_EQ(p.window->Button(2)->toolTip().toStdString(),
              p.objects->messages.GetMessageLine(kUnassignedButtonMessage, 0));
    // The cleared key is saved as 0.
    EXPECT_NE(DeskTopText().find("FunctionKey=0"), std::string::npos);
}

TEST_F(OptionsTest, SpeedKeysListTheMenuAndPopUpAndShowATypedKey) {
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TShortCut&>(d);
        // Entries are prefixed: "Main" for the main menu, "Popup" for the pop-up menu's commands.
        const auto main = dialog.list()->findItems("Main View > Passage", Qt::MatchExactly);
        EXPECT_EQ(main.size(), 1);
        EXPECT_FALSE(dialog.list()->findItems("Popup ", Qt::MatchStartsWith).isEmpty());
        // The dialog takes a typed key combination and shows it as text.
        QTest::keyClick(&dialog, Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(dialog.keyText()->text().toStdString(), "Ctrl+K");
        SaveScreenshot(dialog, "speed_keys_dialog");
        dialog.okButton()->click();
    });
    p.window->RunCommand(kSpeedKeysCommand);
    // run() counts the dialogs shown: exactly one during this test.
    EXPECT_EQ(p.window->dialogs().run(), 1);
}

// A speed key added in the dialog runs its command, is written with the
// desktop and works again after the next start; Remove takes it away.
TEST(SpeedKeyTest, AnAddedSpeedKeyRunsItsCommandIsSavedAndComesBack) {
    GuiProgram p;
    p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
    ASSERT_TRUE(p.Start());
    p.window->OpenPassageWindow(p.VersionId("ALPHA"), 6, {});
    p.Settle();
    // Ctrl+G typed in the passage window: the print dialog opened or not.
    const auto ctrlGPrints = [&p] {
        // An unchanged count after the key press means Ctrl+G opened nothing.
        const int before = p.window->dialogs().run();
        std::string opened;
        p.window->dialogs().QueueScript([&](QDialog& d) {
            opened = d.objectName().toStdString();
            d.reject();
        });
        p.window->activateWindow();  // as the closed dialog leaves it
        EXPECT_TRUE(QTest::qWaitForWindowActive(p.window.get()));
        p.Current()->mwpBox()->setFocus();
        QTest::keyClick(p.Current()->mwpBox(), Qt::Key_G, Qt::ControlModifier);
        p.Settle();
        if (p.window->dialogs().run() == before) {
            // A script left queued would answer the next dialog the test opens.
            p.window->RunCommand(kColoursCommand);  // uses up the script
            return false;
        }
        return opened == "TPrinter";
    };
    // Before any speed key exists, Ctrl+G prints nothing.
    ASSERT_FALSE(ctrlGPrints());

    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TShortCut&>(d);
        EXPECT_FALSE(dialog.okButton()->isEnabled());  // nothing chosen yet
        ClickListEntry(dialog.list(), "Main File > Print > Print Passage");
        // The typed key is shown as "Ctrl+G".
        QTest::keyClick(&dialog, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(dialog.keyText()->text().toStdString(), "Ctrl+G");
        SaveScreenshot(dialog, "speed_keys_dialog_add");
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    p.window->RunCommand(kSpeedKeysCommand);
    // OK binds the key at once.
    EXPECT_TRUE(ctrlGPrints());
    const std::string path = p.objects->settings.window.DeskTopFileName;
    // Saved on its own line as the command's inner name and the key's text.
    EXPECT_NE(ReadText(path).find("\nSpeedKey=PrintPassage,Ctrl+G"), std::string::npos);

    // The restart reads the desktop, so the key works again without the dialog.
    p.Stop();
    ASSERT_TRUE(p.Start());
    // A restored window is needed for ctrlGPrints to type into.
    ASSERT_FALSE(p.Windows().empty());
    EXPECT_TRUE(ctrlGPrints());

    // The dialog shows the command's keys, and Remove takes them away.
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TShortCut&>(d);
        ClickListEntry(dialog.list(), "Main File > Print > Print Passage");
        // Choosing the command shows the keys it already has.
        EXPECT_EQ(dialog.keyText()->text().toStdString(), "Ctrl+G");
        QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
    });
    p.window->RunCommand(kSpeedKeysCommand);
    EXPECT_FALSE(ctrlGPrints());
    // No SpeedKey line remains after Remove.
    EXPECT_EQ(ReadText(path).find("SpeedKey="), std::string::npos);
}

TEST_F(OptionsTest, SystemColoursFollowTheDesktopsPalette) {
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(20, 20, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    // From a palette with only Base and Text set.
    const SystemColours s = SystemColoursFromPalette(dark);
    // ColourIndexRgb packs red in the low byte, green in the next and blue in the third: (20, 20,
    // 30) gives 20 | 20 << 8 | 30 << 16.
    EXPECT_EQ(ColourIndexRgb(21, &s), 20u | (20u << 8) | (30u << 16));  // window
    EXPECT_EQ(ColourIndexRgb(24, &s), 230u | (230u << 8) | (230u << 16));  // window text
    // Index 4 stays (0, 0, 128) whatever the palette: 128 in the blue byte.
    EXPECT_EQ(ColourIndexRgb(4, &s), 128u << 16);  // navy: a basic colour stays
    // A dark Base with light Text counts as a dark palette.
    EXPECT_TRUE(IsDarkPalette(dark));

    // The window's background (index 21) is the palette's window colour.
    const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
    const QImage shot = window->mwpBox()->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 3, shot.height() - 3), base);
}

// A hand-edited desktop with values out of range: the program starts, and
// the next save writes values it can use.
TEST(OptionsDeskTopTest, OutOfRangeValuesAreTakenIntoRange) {
    GuiProgram p;
    p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
    ASSERT_TRUE(p.Start());
    // The first start writes a desktop; its path is kept for editing once the program has stopped.
    const std::string path = p.objects->settings.window.DeskTopFileName;
    p.Stop();
    std::string text = ReadText(path);
    const auto set = [&](const std::string& key, const std::string& value) {
        // The leading newline matches the key only at a line start, so "FontName=" does not hit
        // "EditorFontName="; only the first such line is changed.
        const size_t at = text.find("\n" + key);
        ASSERT_NE(at, std::string::npos) << key;
        const size_t end = text.find_first_of("\r\n", at + 1);
        // Replaces the line's text from the key up to its CR or LF, keeping the line ending.
        text.replace(at + 1, end - at - 1, key + value);
    };
    set("TextColour=", "99");
    set("BackgroundColour=", "-4");
    set("FontName=", "No Such Font At All");
    set("FontSize=", "0");
    set("FixedFontSize=", "5000");
    set("FunctionKey=", "250");
    // Written in binary, so the line endings stay as they were read.
    std::ofstream(path, std::ios::binary) << text;

    ASSERT_TRUE(p.Start());
    const UserOptions& o = p.objects->settings.options;
    // Out-of-range colours are clamped: 99 down to 36, the highest index, and -4 up to 0.
    EXPECT_EQ(o.TextColour, 36);
    EXPECT_EQ(o.BackgroundColour, 0);
    // A size of 0 falls back to the default, while 5000 is capped at kLargestFontSize.
    EXPECT_EQ(o.FontSize, kDefaultFontSize);
    EXPECT_EQ(o.FixedFontSize, kLargestFontSize);
    // The first FunctionKey line, F1's, held 250, which becomes 0, unassigned.
    EXPECT_EQ(o.FunctionKey[0], 0);
    // A font this system does not know leaves the display font name empty.
    EXPECT_TRUE(p.objects->settings.DisplayFontName.empty());  // unknown to this system
    // Opening a window, then stopping, makes the program save the desktop again.
    p.window->OpenPassageWindow(p.VersionId("ALPHA"), 1, {});
    p.Settle();
    p.Stop();
    const std::string saved = ReadText(path);
    EXPECT_NE(saved.find("TextColour=36"), std::string::npos);
    EXPECT_NE(saved.find("BackgroundColour=0"), std::string::npos);
    // The cap is saved as 72, so kLargestFontSize is 72.
    EXPECT_NE(saved.find("FixedFontSize=72"), std::string::npos);
    EXPECT_EQ(saved.find("No Such Font"), std::string::npos);
    EXPECT_EQ(saved.find("FunctionKey=250"), std::string::npos);
}

// The first start in an empty data directory opens a Bible at its beginning
// and binds the function keys; the second start keeps what the user changed.
TEST(FirstStartTest, ShowsABibleAndBindsTheKeysAndASecondStartKeepsChanges) {
    GuiProgram p;
    p.seedFirstDesktop = true;
    p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
    ASSERT_TRUE(p.Start());
    ASSERT_EQ(p.Windows().size(), 1u);
    TMdiChild* bible = p.Windows()[0];
    EXPECT_EQ(bible->kind(), kPassageWindow);
    // Verse 1, the start of Genesis 1.
    EXPECT_EQ(bible->CurrentVerse(), 1);
    EXPECT_NE(bible->windowTitle().indexOf("Genesis 1"), -1) << bible->windowTitle().toStdString();
    const auto keys = DefaultFunctionKeys();
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(p.objects->settings.options.FunctionKey[k - 1], keys[k - 1]) << k;
        // Each assigned key's caption starts with an upper-case F, unlike the lower-case caption
        // of an unassigned key.
        EXPECT_EQ(p.window->Button(k)->text().left(1).toStdString(), "F") << k;
        // A key works exactly when its menu item does.
        EXPECT_EQ(p.window->Button(k)->isEnabled(),
                  p.window->MenuItem(keys[k - 1])->isEnabled())
            << k;
    }
    EXPECT_EQ(p.window->Button(2)->text().toStdString(), "F2 Passage");
    // A key whose command the program lacks is disabled, and can still be
    // given another command.
    p.window->AssignFunctionKey(9, 77);  // backups: not in this program
    // The button is disabled because its command has no menu item here.
    EXPECT_FALSE(p.window->Button(9)->isEnabled());
    bool configured = false;
    p.window->dialogs().QueueScript([&](QDialog& d) {
        configured = d.windowTitle().endsWith("F9");
        d.reject();
    });
    // A right click still opens the disabled button's configuration.
    QTest::mouseClick(p.window->Button(9), Qt::RightButton);
    EXPECT_TRUE(configured);
    // View Passage, code 32, the default command on F2, carries the F2 shortcut.
    EXPECT_EQ(p.window->MenuItem(32)->shortcut(), QKeySequence(Qt::Key_F2));
    SaveScreenshot(*p.window, "first_start");

    // The user moves F12 elsewhere, clears F11 and closes the Bible.
    p.window->AssignFunctionKey(12, 59);
    p.window->ClearFunctionKey(11);
    // Closing the Bible and opening another window at verse 22 gives the second start a different
    // desktop to restore.
    bible->close();
    p.Settle();
    p.window->OpenPassageWindow(p.VersionId("ALPHA"), 22, {});
    p.Settle();
    p.Stop();

    // The second start does not redo the first-start setup: F12 keeps 59, F11 stays 0, and the one
    // window is at verse 22, not a new Bible at verse 1.
    ASSERT_TRUE(p.Start());
    const auto& now = p.objects->settings.options.FunctionKey;
    EXPECT_EQ(now[11], 59);
    EXPECT_EQ(now[10], 0);
    ASSERT_EQ(p.Windows().size(), 1u);
    EXPECT_EQ(p.Windows()[0]->CurrentVerse(), 22);
}

}  // namespace
}  // namespace velmora
