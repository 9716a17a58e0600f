// Passage windows: opening through the entry dialog, the page keys, the
// block slots across chapter boundaries, display flags, synchronisation.

#include <gtest/gtest.h>

#include <set>

#include <QLabel>

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>

#include "display/colour_index.h"
#include "display/qt/passage_kind.h"
#include "tests/gui/program_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::SevenChapterSource;

// Every test gets a fresh program from SetUp, holding ALPHA (built with both extra source
// arguments) and BETA (built from its name alone), and starts it. Both versions come from the same
// seven-chapter layout: Genesis 1 is verses 1–5, Genesis 2 is 6–9, Genesis 3 is 10–15, Exodus 1 is
// 16–18, Exodus 2 is 19–21, Matthew 1 is 22–25 and Matthew 2 is 26–29.
class PassageWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("ALPHA", SevenChapterSource("ALPHA", true, true));
        p.AddVersion("BETA", SevenChapterSource("BETA"));
        // A failed start aborts SetUp, so the test body never runs against a half-built program.
        ASSERT_TRUE(p.Start());
    }
    // Reads the window title as shown, including any flag markers appended after the version name.
    std::string Caption(TMdiChild* w) { return w->windowTitle().toStdString(); }
    // Plain text of the window's document, used to look for verse text and note strings regardless
    // of formatting.
    std::string Text(TMdiChild* w) { return w->mwpBox()->document()->toPlainText().toStdString(); }

    GuiProgram p;
};

// The second argument is false, so the dialog reuses a window if one exists; here none does, so
// one is created.
TEST_F(PassageWindowTest, EntryDialogOpensAPassageWindow) {
    EXPECT_TRUE(p.ViewPassage("Gen 2:3", false, "entry_dialog_passage"));
    ASSERT_EQ(p.Windows().size(), 1u);
    TMdiChild* w = p.Windows()[0];
    EXPECT_EQ(w->kind(), kPassageWindow);
    // Genesis 2:3 is the third verse of the block starting at 6, so 6 + 2 = 8.
    EXPECT_EQ(w->CurrentVerse(), 8);
    EXPECT_EQ(Caption(w), "<Genesis 2:3> (ALPHA)");
    // A passage window holds two block slots; a fresh jump loads only the target chapter into the
    // first and leaves the second empty.
    EXPECT_EQ(PassageOf(w)->blocks()[0], (PassageBlock{6, 9}));
    EXPECT_TRUE(PassageOf(w)->blocks()[1].empty());
    EXPECT_NE(Text(w).find("3 ALPHA text of Gen 2:3"), std::string::npos);
    // The scroll bar counts the loaded verses: 0 before, 1..4, 5 after.
    EXPECT_EQ(w->verseScrollBar()->minimum(), 0);
    EXPECT_EQ(w->verseScrollBar()->maximum(), 5);
    // Verse 8 is the third of the four loaded verses 6..9, and the range reserves 0 for before, so
    // the value is 3.
    EXPECT_EQ(w->verseScrollBar()->value(), 3);
    SaveScreenshot(*p.window, "passage_window_open");

    // The same dialog again moves the window instead of opening another.
    EXPECT_TRUE(p.ViewPassage("Exod 1:2"));
    ASSERT_EQ(p.Windows().size(), 1u);
    // Exodus 1 starts at verse 16, so Exodus 1:2 is verse 17.
    EXPECT_EQ(w->CurrentVerse(), 17);
    // Ticking "new window" opens a second one.
    EXPECT_TRUE(p.ViewPassage("Matt 1:1", true));
    EXPECT_EQ(p.Windows().size(), 2u);
    // The history offers what was typed.
    EXPECT_EQ(p.objects->history.Cell(0, 3), "Matt 1:1");
}

// Checks that a reference that cannot be parsed leaves the dialog open with its text intact and
// opens no window.
TEST_F(PassageWindowTest, BadReferenceKeepsTheDialogOpenWithMessage918) {
    // Earlier messages are cleared so that the later check on back() can only see one raised by
    // this entry.
    p.messages.ClearShown();
    bool stillOpen = false;
    std::string entry;
    // The script runs against the dialog the command below brings up, and records its state right
    // after OK is pressed while it is still open.
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& box = static_cast<TDialogBox&>(d);
        box.text()->setEditText("Nowhere 9:9");
        box.PressOk();
        stillOpen = box.isVisible();
        entry = box.text()->currentText().toStdString();
        testing::SaveScreenshot(box, "entry_dialog_bad_reference");
    });
    p.window->RunCommand(32);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(entry, "Nowhere 9:9");
    ASSERT_FALSE(p.messages.shown().empty());
    EXPECT_EQ(p.messages.shown().back().title, "Invalid Reference");
    // The message quotes the refused entry between arrow marks.
    EXPECT_NE(p.messages.shown().back().text.find("->Nowhere 9:9<-"), std::string::npos);
    EXPECT_EQ(p.messages.shown().back().kind, MessageKind::Warning);
    EXPECT_TRUE(p.Windows().empty());
    EXPECT_EQ(p.objects->history.Cell(0, 3), "");  // a refused entry is not remembered
}

// Walks the page keys and their Ctrl and Alt forms, checking which chapters sit in the two block
// slots after each move.
TEST_F(PassageWindowTest, PageKeysAndChapterBoundaries) {
    p.ViewPassage("Gen 1:1");
    TMdiChild* w = p.Windows()[0];
    // Genesis 1 is verses 1..5, so opening at 1:1 loads just that block.
    EXPECT_EQ(PassageOf(w)->blocks()[0], (PassageBlock{1, 5}));

    p.Key(w, Qt::Key_PageDown);  // five verses on: the first verse of chapter 2
    EXPECT_EQ(w->CurrentVerse(), 6);
    EXPECT_EQ(PassageOf(w)->blocks()[0], (PassageBlock{1, 5}));
    // Crossing forward into a new chapter loads it into the second slot and keeps the current
    // chapter in the first.
    EXPECT_EQ(PassageOf(w)->blocks()[1], (PassageBlock{6, 9}));  // loaded into the second slot
    EXPECT_EQ(Caption(w), "<Genesis 2:1> (ALPHA)");

    p.Key(w, Qt::Key_Down);
    EXPECT_EQ(w->CurrentVerse(), 7);
    // The move stops at the first verse of the chapter it enters, 10 rather than 12. The slots
    // shift so that Genesis 1 drops out and Genesis 2 moves into the first slot.
    p.Key(w, Qt::Key_PageDown);  // 7 + 5 = 12: into chapter 3, chapter 1 goes
    EXPECT_EQ(w->CurrentVerse(), 10);
    EXPECT_EQ(PassageOf(w)->blocks()[0], (PassageBlock{6, 9}));
    EXPECT_EQ(PassageOf(w)->blocks()[1], (PassageBlock{10, 15}));

    p.Key(w, Qt::Key_PageDown, Qt::ControlModifier);  // next chapter: Exodus 1
    EXPECT_EQ(w->CurrentVerse(), 16);
    EXPECT_EQ(PassageOf(w)->blocks()[0], (PassageBlock{10, 15}));
    EXPECT_EQ(PassageOf(w)->blocks()[1], (PassageBlock{16, 18}));

    // From 16, the first verse of Exodus 1, Ctrl+PageUp goes to the start of the previous chapter,
    // Genesis 3 at 10.
    p.Key(w, Qt::Key_PageUp, Qt::ControlModifier);  // at verse 1: the chapter before
    EXPECT_EQ(w->CurrentVerse(), 10);
    // Moving up from 10 to 9 loads Genesis 2 into the first slot and moves Genesis 3 to the
    // second. The Exodus block is dropped.
    p.Key(w, Qt::Key_Up);  // back over the boundary: chapter 2 comes in above
    EXPECT_EQ(w->CurrentVerse(), 9);
    EXPECT_EQ(PassageOf(w)->blocks()[0], (PassageBlock{6, 9}));
    EXPECT_EQ(PassageOf(w)->blocks()[1], (PassageBlock{10, 15}));
    // At 9, which is not a chapter's first verse, Ctrl+PageUp goes to the start of the same
    // chapter, 6.
    p.Key(w, Qt::Key_PageUp, Qt::ControlModifier);  // start of the chapter
    EXPECT_EQ(w->CurrentVerse(), 6);

    // Alt page keys move by whole books and land on the first verse of the book, 16 for Exodus and
    // 22 for Matthew.
    p.Key(w, Qt::Key_PageDown, Qt::AltModifier);  // next book
    EXPECT_EQ(w->CurrentVerse(), 16);
    EXPECT_EQ(Caption(w), "<Exodus 1:1> (ALPHA)");
    p.Key(w, Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(w->CurrentVerse(), 22);
    p.Key(w, Qt::Key_PageDown, Qt::AltModifier);  // in the last book: nothing
    EXPECT_EQ(w->CurrentVerse(), 22);
    p.Key(w, Qt::Key_PageUp, Qt::AltModifier);  // the book before
    EXPECT_EQ(w->CurrentVerse(), 16);
    p.Key(w, Qt::Key_PageUp, Qt::AltModifier);
    EXPECT_EQ(w->CurrentVerse(), 1);
    p.Key(w, Qt::Key_PageUp, Qt::AltModifier);  // in the first book: nothing
    EXPECT_EQ(w->CurrentVerse(), 1);
    p.Key(w, Qt::Key_PageUp, Qt::ControlModifier);  // verse 1 of the Bible: nothing
    EXPECT_EQ(w->CurrentVerse(), 1);
    p.Key(w, Qt::Key_Up);
    EXPECT_EQ(w->CurrentVerse(), 1);

    // A jump far away replaces both blocks.
    p.ViewPassage("Matt 2:2");
    // Matthew 2:2 is verse 27. It is not next to the loaded chapters, so only Matthew 2 (26..29)
    // is loaded and the second slot is cleared.
    EXPECT_EQ(w->CurrentVerse(), 27);
    EXPECT_EQ(PassageOf(w)->blocks()[0], (PassageBlock{26, 29}));
    EXPECT_TRUE(PassageOf(w)->blocks()[1].empty());
    p.Key(w, Qt::Key_PageDown, Qt::ControlModifier);  // past the last chapter: nothing
    EXPECT_EQ(w->CurrentVerse(), 27);
    // Shift with a page key does nothing.
    p.Key(w, Qt::Key_PageUp, Qt::ShiftModifier);
    // The verse stays at 27, showing the Shift form is ignored rather than treated as a plain
    // PageUp.
    EXPECT_EQ(w->CurrentVerse(), 27);
    SaveScreenshot(*p.window, "passage_window_paged");
}

// The string 0430 appears in ALPHA's text only when Strongs numbers are shown, so its presence
// tracks the flag.
TEST_F(PassageWindowTest, StrongsNumbersToggle) {
    p.ViewPassage("Gen 1:2");
    TMdiChild* w = p.Windows()[0];
    EXPECT_EQ(Text(w).find("0430"), std::string::npos);
    EXPECT_FALSE(p.window->MenuItem(54)->isChecked());
    p.window->RunCommand(54);
    // The toggle's redraw is only seen after pending events are processed.
    p.Settle();
    EXPECT_TRUE(w->state().strongs);
    EXPECT_TRUE(p.window->MenuItem(54)->isChecked());
    EXPECT_TRUE(p.objects->settings.window.DefaultStrongs);  // the new default too
    EXPECT_EQ(w->CurrentVerse(), 2);                         // at the same verse
    // Each shown feature adds its own marker after the version name in the caption, here {#} for
    // Strongs.
    EXPECT_EQ(Caption(w), "<Genesis 1:2> (ALPHA) {#} ");
    EXPECT_NE(Text(w).find("0430"), std::string::npos);
    SaveScreenshot(*p.window, "passage_window_strongs");
    p.window->RunCommand(54);
    p.Settle();
    EXPECT_FALSE(w->state().strongs);
    EXPECT_EQ(Text(w).find("0430"), std::string::npos);

    // Footnotes through the window's own menu.
    w->PreparePopup();
    QAction* footnotes = w->popupMenu()->findChild<QAction*>("PopMenuFootnotes");
    ASSERT_NE(footnotes, nullptr);
    EXPECT_TRUE(footnotes->isVisible());
    footnotes->trigger();
    p.Settle();
    EXPECT_TRUE(w->state().footNotes);
    EXPECT_EQ(Caption(w), "<Genesis 1:2> (ALPHA) {+} ");
    // The note is set apart from the verse: in brackets, in the highlight colour.
    EXPECT_NE(Text(w).find("text of Gen 1:1 God [Or, a note] and "), std::string::npos) << Text(w);
    // In the window's source text the note switches to colour entry 2 and back to 1 afterwards.
    // This is what gives the note a different colour in the document.
    EXPECT_NE(w->textBox().source().find("\\cf2 [Or, a note]\\cf1 "), std::string::npos);
    QTextDocument* doc = w->mwpBox()->document();
    QTextCursor note = doc->find(QStringLiteral("a note"));
    ASSERT_FALSE(note.isNull());
    // The packed value holds red in the low byte, then green, then blue, which is how the shifts
    // below unpack it.
    const uint32_t highlight = ColourIndexRgb(p.objects->settings.options.HighlightColour);
    const QColor colour = note.charFormat().foreground().color();
    EXPECT_EQ(colour, QColor(highlight & 0xFF, (highlight >> 8) & 0xFF, (highlight >> 16) & 0xFF));
    QTextCursor verse = doc->find(QStringLiteral("text of Gen 1:1"));
    ASSERT_FALSE(verse.isNull());
    // The verse text must not share the note's colour, otherwise the check above would pass
    // without the note being set apart.
    EXPECT_NE(verse.charFormat().foreground().color(), colour);
    // Moving to another verse through the dialog keeps the window's footnote flag on.
    ASSERT_TRUE(p.ViewPassage("Gen 1:1"));
    EXPECT_TRUE(w->state().footNotes);
    SaveScreenshot(*p.window, "passage_window_footnote");
}

TEST_F(PassageWindowTest, NewWindowOnAVersionWithoutAFeatureStartsWithItOff) {
    p.objects->settings.window.DefaultFootNotes = true;
    p.objects->settings.window.DefaultStrongs = true;
    // Both defaults and the requested flags ask for the features, but BETA lacks them, so the
    // window must start with each flag off.
    TMdiChild* beta = p.window->OpenPassageWindow(p.VersionId("BETA"), 3, {true, true, false});
    ASSERT_NE(beta, nullptr);
    p.Settle();
    EXPECT_FALSE(beta->state().footNotes);
    EXPECT_FALSE(beta->state().strongs);
    beta->PreparePopup();
    EXPECT_FALSE(beta->popupMenu()->findChild<QAction*>("PopMenuStrongs")->isVisible());
}

// Two windows at different verses, 1 and 20. Once syncing is on, a move in either window pulls the
// other to the same verse.
TEST_F(PassageWindowTest, SynchronisedScrolling) {
    TMdiChild* a = p.window->OpenPassageWindow(p.VersionId("ALPHA"), 1, {});
    TMdiChild* b = p.window->OpenPassageWindow(p.VersionId("BETA"), 20, {});
    p.Settle();
    p.window->RunCommand(64);  // on
    EXPECT_TRUE(p.objects->settings.window.SyncScrolling);
    EXPECT_TRUE(p.window->MenuItem(64)->isChecked());
    p.Key(a, Qt::Key_Down);
    EXPECT_EQ(a->CurrentVerse(), 2);
    EXPECT_EQ(b->CurrentVerse(), 2);
    // b moves from 2 to 6, the start of Genesis 2, and a follows it there.
    p.Key(b, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(b->CurrentVerse(), 6);
    EXPECT_EQ(a->CurrentVerse(), 6);
    EXPECT_TRUE(p.objects->settings.window.SyncScrolling);  // back on after the pass
    p.window->RunCommand(64);                               // off
    p.Key(a, Qt::Key_Down);
    EXPECT_EQ(a->CurrentVerse(), 7);
    EXPECT_EQ(b->CurrentVerse(), 6);
    SaveScreenshot(*p.window, "synchronised_windows");
}

// The carousel cycles through the chosen-version list, skipping unused slots, and keeps the
// current verse.
TEST_F(PassageWindowTest, CarouselGoesToTheNextChosenVersion) {
    auto& versions = p.objects->settings.options.Versions;
    // Marking every slot unused first limits the cycle to the two versions set next.
    versions.fill(-1);
    versions[0] = p.VersionId("ALPHA");
    versions[1] = p.VersionId("BETA");
    TMdiChild* w = p.window->OpenPassageWindow(p.VersionId("ALPHA"), 8, {});
    p.Settle();
    // The key goes to the text box, the same widget that receives the window's other key presses.
    QTest::keyClick(w->mwpBox(), Qt::Key_F2, Qt::ControlModifier);
    p.Settle();
    EXPECT_EQ(w->state().versionId, p.VersionId("BETA"));
    EXPECT_EQ(w->CurrentVerse(), 8);
    EXPECT_EQ(Caption(w), "<Genesis 2:3> (BETA)");
    // With only two chosen versions, the next rotation wraps from BETA back to ALPHA.
    w->RotateCarousel();
    p.Settle();
    EXPECT_EQ(w->state().versionId, p.VersionId("ALPHA"));
}

// Window numbers increase by one per window, closing one leaves the order of the rest intact, and
// a new number follows the highest one in use.
TEST_F(PassageWindowTest, EscapeClosesAndRegistryVisitsInNumberOrder) {
    TMdiChild* one = p.window->OpenPassageWindow(0, 1, {});
    TMdiChild* two = p.window->OpenPassageWindow(0, 2, {});
    TMdiChild* three = p.window->OpenPassageWindow(0, 3, {});
    p.Settle();
    EXPECT_EQ(one->windowNumber() + 1, two->windowNumber());
    QTest::keyClick(two->mwpBox(), Qt::Key_Escape);
    // The closed window is only deleted when deferred deletions are processed; until then it may
    // still be listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.Settle();
    std::vector<TMdiChild*> left = p.Windows();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], one);
    EXPECT_EQ(left[1], three);
    TMdiChild* four = p.window->OpenPassageWindow(0, 4, {});
    // The number two held is not reused; four takes the number after three's.
    EXPECT_EQ(four->windowNumber(), three->windowNumber() + 1);
    TMdiChild* gone = two;
    (void)gone;
}

// The popup's visible and enabled items depend on the window kind and on what the version offers.
TEST_F(PassageWindowTest, PopupMenuFollowsTheProfile) {
    p.ViewPassage("Gen 1:3");
    TMdiChild* w = p.Windows()[0];
    w->PreparePopup();
    QMenu* menu = w->popupMenu();
    auto item = [&](const char* name) { return menu->findChild<QAction*>(name); };
    ASSERT_NE(item("PopMenuNext"), nullptr);
    EXPECT_EQ(item("PopMenuNext")->text().toStdString(), "Next");  // message 801
    EXPECT_TRUE(item("PopMenuNext")->isVisible());
    EXPECT_FALSE(item("PopMenuContext")->isVisible());  // not in a passage window
    EXPECT_TRUE(item("PopMenuStrongs")->isVisible());
    EXPECT_FALSE(item("PopMenuVariants")->isVisible());  // the version has none
    EXPECT_TRUE(item("PopMenuPrint")->isEnabled());
    EXPECT_FALSE(item("PopMenuEdit")->isEnabled());  // editing comes later
    EXPECT_EQ(item("PopMenuRotateCarousel")->shortcut(), QKeySequence("Ctrl+F2"));
    // The version submenu lists the chosen versions and opens one at the verse.
    QAction* versions = item("PopMenuVrsn");
    ASSERT_NE(versions->menu(), nullptr);
    ASSERT_GE(versions->menu()->actions().size(), 2);
    // Next moves one verse on, from 3 to 4.
    item("PopMenuNext")->trigger();
    p.Settle();
    EXPECT_EQ(w->CurrentVerse(), 4);
    // The menu is shown only for the screenshot and hidden again before the submenu item is
    // triggered.
    menu->popup(w->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    SaveScreenshot(*menu, "passage_window_popup");
    menu->hide();
    QAction* beta = nullptr;
    for (QAction* a : versions->menu()->actions()) {
        if (a->text() == "BETA") beta = a;
    }
    ASSERT_NE(beta, nullptr);
    // Choosing a version here opens a second window at the current verse, Genesis 1:4, instead of
    // changing this one.
    beta->trigger();
    p.Settle();
    ASSERT_EQ(p.Windows().size(), 2u);
    EXPECT_EQ(Caption(p.Windows()[1]), "<Genesis 1:4> (BETA)");
}

// The version picked in the dialog's module popup, before the reference is typed, decides which
// version the new window shows.
TEST_F(PassageWindowTest, EntryDialogModulePopupChoosesTheVersion) {
    p.window->dialogs().QueueScript([&](QDialog& d) {
        auto& box = static_cast<TDialogBox&>(d);
        QAction* beta = nullptr;
        for (QAction* a : box.modulePopup()->actions()) {
            if (a->text() == "BETA") beta = a;
        }
        ASSERT_NE(beta, nullptr);
        beta->trigger();
        box.text()->setEditText("Exod 2:1");
        box.PressOk();
    });
    p.window->RunCommand(32);
    p.Settle();
    ASSERT_EQ(p.Windows().size(), 1u);
    EXPECT_EQ(Caption(p.Windows()[0]), "<Exodus 2:1> (BETA)");
}

// Uses its own program without the fixture, so HEB is the only version present.
TEST(RightToLeftVersion, HebrewIsShownAsUnicodeRightToLeft) {
    GuiProgram p;
    p.AddVersion("HEB",
                 "@name HEB\n@charset 5\n@rtl yes\n@book Gen | Genesis | Gen\n"
                 "Gen 1:1 bra alhym\nGen 1:2 whars\n");
    ASSERT_TRUE(p.Start());
    // Verse 1 is the first verse of the only version loaded.
    TMdiChild* w = p.window->OpenPassageWindow(p.VersionId("HEB"), 1, {});
    p.Settle();
    ASSERT_NE(w, nullptr);
    QTextDocument* doc = w->mwpBox()->document();
    // Reading order: bet resh alef, then alef lamed he yod final mem.
    EXPECT_TRUE(doc->toPlainText().contains(
        QString::fromUtf8("\xD7\x91\xD7\xA8\xD7\x90 \xD7\x90\xD7\x9C\xD7\x94\xD7\x99\xD7\x9E")))
        << doc->toPlainText().toStdString();
    EXPECT_EQ(doc->firstBlock().blockFormat().layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(w->mwpBox()->lineWrapMode(), QTextEdit::NoWrap);  // right to left: no word wrap
    SaveScreenshot(*p.window, "hebrew_version");
}

// New windows, with or without an arrangement, never lie exactly over
// another: each takes the next cascade step.
TEST_F(PassageWindowTest, ANewWindowLeavesTheOthersInSight) {
    // The check runs under two arrangement settings. Windows are closed between rounds, so each
    // round starts with none open.
    for (int arrangement : {0, 2}) {
        SCOPED_TRACE(arrangement);
        p.objects->settings.window.WindowArrangement = arrangement;
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(p.window->OpenPassageWindow(0, 1 + i, {}), nullptr);
            p.Settle();
            std::set<std::pair<int, int>> corners;
            // Equal top-left corners would collapse in the set, so a size smaller than the window
            // count means two windows overlap exactly.
            for (TMdiChild* w : p.Windows()) corners.insert({w->x(), w->y()});
            EXPECT_EQ(corners.size(), p.Windows().size()) << "after window " << i + 1;
        }
        p.window->RunCommand(65);  // close them all
        p.Settle();
    }
}

// A version in the DOS character set: its book names in the caption and the
// status line read as its text does.
TEST_F(PassageWindowTest, AccentedBookNamesInTheCaption) {
    // The fixture has already started the program, so it is stopped before the new version is
    // added and restarted afterwards.
    p.Stop();
    p.AddVersion("SPAN",
                 "@name SPAN\n@book Gen | Génesis | Gén\n"
                 "Gen 1:1 En el principio creó Dios los cielos y la tierra.\n");
    std::filesystem::remove(p.data.File("Davuv.Ira"));  // the versions are looked for again
    ASSERT_TRUE(p.Start());
    // A negative id would mean the new version was not found on restart.
    ASSERT_GE(p.VersionId("SPAN"), 0);
    TMdiChild* w = p.window->OpenPassageWindow(p.VersionId("SPAN"), 1, {});
    ASSERT_NE(w, nullptr);
    p.Settle();
    EXPECT_EQ(Caption(w), "<Génesis 1:1> (SPAN)");
    EXPECT_NE(Text(w).find("creó"), std::string::npos) << Text(w);
    EXPECT_NE(p.window->findChild<QLabel*>("StatusLine")->text().toStdString().find("Génesis"),
              std::string::npos);
    // A reference typed for this window is read in its version, which it keeps.
    ASSERT_TRUE(p.ViewPassage("Gén 1:1"));
    EXPECT_EQ(p.Windows().size(), 1u);
    EXPECT_EQ(Caption(w), "<Génesis 1:1> (SPAN)");
}

}  // namespace
}  // namespace velmora
