// Copying verses out of the program: the export dialog (File > Export >
// Verses to Clipboard) and the text windows' copy commands, read back from
// the system clipboard in each of its formats. The rich text is checked
// with unrtf, a reader independent of the program.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <fstream>
#include <sstream>

#include "notes/store_keys.h"
#include "output/qt/export_dialog.h"
#include "tests/gui/clipboard_reading.h"
#include "tests/gui/program_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/store_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::SevenChapterSource;
using testing::UnrtfText;
using testing::Words;

// The same without the translators' brackets, which rich text shows as italics.
std::string ItalicWords(std::string text) {
    // Dropping every bracket before collapsing blanks turns " and [more] words." into "and more
    // words.", the words a reader of the rich text sees, where those words are italics instead.
    std::erase(text, '[');
    std::erase(text, ']');
    return Words(text);
}

// Each test starts with one version, ALPHA, loaded and the program running, but no passage open;
// tests that need one open it themselves.
class ClipboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
        ASSERT_TRUE(p.Start());
        // Clearing the clipboard means a test that expects no copy cannot be fooled by text left
        // by an earlier test.
        QGuiApplication::clipboard()->clear();
    }
    // Runs the export dialog on a reference; the dialog stays open after OK.
    void Export(const std::string& reference, bool rich, const std::string& screenshot = "") {
        // The script is queued before the command that opens the dialog. It captures Export's
        // arguments by reference, which holds because the results are read as soon as RunCommand
        // returns, so the script has run by then.
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& box = static_cast<TExport2ClipBoard&>(d);
            // Read before the entry is replaced, so a test can see what the dialog proposes: with
            // Gen 2:2 shown it is the full form "Genesis 2:2".
            initialText = box.verseReference()->currentText().toStdString();
            box.verseReference()->setEditText(QString::fromStdString(reference));
            box.copyRtfMode()->setChecked(rich);
            if (!screenshot.empty()) SaveScreenshot(box, screenshot);
            // PressOk tells whether anything was copied. Visibility and the entry are read
            // afterwards, because the dialog stays open and empties its entry after a copy.
            copied = box.PressOk();
            stayedOpen = box.isVisible();
            entryAfter = box.verseReference()->currentText().toStdString();
        });
        // Command 12 opens the export dialog; the assertion checks only that the command was
        // taken.
        ASSERT_TRUE(p.window->RunCommand(12));
    }
    const QMimeData& Data() { return *QGuiApplication::clipboard()->mimeData(); }
    std::string PlainText() { return Data().text().toStdString(); }
    // PreparePopup comes first so the menu's items are enabled for this window's state. The item
    // is found by its object name, and a missing or disabled item fails the test with that name.
    void Popup(TMdiChild* w, const char* item) {
        w->PreparePopup();
        QAction* a = w->popupMenu()->findChild<QAction*>(item);
        ASSERT_TRUE(a && a->isEnabled()) << item;
        a->trigger();
    }

    GuiProgram p;
    std::string initialText, entryAfter;
    bool copied = false, stayedOpen = false;
};

TEST_F(ClipboardTest, ExportedRichTextComesInThreeFormatsThatAgree) {
    ASSERT_TRUE(p.ViewPassage("Gen 2:2"));
    Export("Gen 1:1-3", true, "export_verses_dialog");
    EXPECT_EQ(initialText, "Genesis 2:2");
    EXPECT_TRUE(copied);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(entryAfter, "");

    const QMimeData& data = Data();
    for (const char* type : {"text/rtf", "application/rtf", "text/html", "text/plain"}) {
        EXPECT_TRUE(data.hasFormat(type)) << type;
    }
    // The same rich text must be offered under both RTF types, byte for byte.
    const QByteArray rtf = data.data("text/rtf");
    EXPECT_TRUE(rtf.startsWith("{\\rtf\\ansi {\\colortbl;"));
    EXPECT_EQ(rtf, data.data("application/rtf"));
    EXPECT_TRUE(data.html().contains("ALPHA text of Gen 1:2"));

    // Words collapses the blanks, and the brackets are absent because the rich text shows those
    // words as italics; the plain format and the unrtf reading must both give this.
    const std::string expected =
        "ALPHA text of Gen 1:1 and more words. ALPHA text of Gen 1:2 and more words. "
        "ALPHA text of Gen 1:3 and more words. (Genesis 1:1-3 ALPHA)";
    EXPECT_EQ(Words(PlainText()), expected);
    EXPECT_EQ(Words(UnrtfText(rtf, p.data.File("copy.rtf"))), expected);

    // The same verses as plain text: one a line, the same words (brackets kept).
    Export("Gen 1:1-3", false);
    // A plain-text export replaces the earlier rich data entirely, so no RTF format is left on the
    // clipboard.
    EXPECT_FALSE(Data().hasFormat("text/rtf"));
    // One verse a line with CRLF, the reference after the verses, then an empty line and two
    // blanks.
    EXPECT_EQ(PlainText(),
              " ALPHA text of Gen 1:1 and [more] words.\r\n"
              "  ALPHA text of Gen 1:2 and [more] words.\r\n"
              "  ALPHA text of Gen 1:3 and [more] words.\r\n"
              " (Genesis 1:1-3 ALPHA)\r\n\r\n  ");
    EXPECT_EQ(ItalicWords(PlainText()), expected);
    // The passage entry dialog and this one share their history.
    EXPECT_EQ(p.objects->history.Entries(kExportHistoryCode),
              (std::vector<std::string>{"Gen 1:1-3", "Gen 2:2"}));
}

TEST_F(ClipboardTest, AnUnreadableReferenceShowsMessage947) {
    // The clipboard is given known text so the test can show that a failed export leaves it
    // untouched.
    QGuiApplication::clipboard()->setText("kept");
    const size_t before = p.messages.shown().size();
    Export("Nowhere 1:1", true);
    EXPECT_FALSE(copied);
    ASSERT_EQ(p.messages.shown().size(), before + 1);
    // Only the title of the new message is checked, not its number.
    EXPECT_EQ(p.messages.shown().back().title, "Invalid Reference");
    EXPECT_EQ(PlainText(), "kept");
}

TEST_F(ClipboardTest, TheUserVerseListIsCopiedWhenTicked) {
    bool enabled = false, tickedAfter = true;
    // The script ticks the user verse list and asks for plain text. With the list empty, the box
    // is disabled and OK copies nothing.
    auto run = [&] {
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& box = static_cast<TExport2ClipBoard&>(d);
            enabled = box.copyUserVerseList()->isEnabled();
            box.copyRtfMode()->setChecked(false);
            box.copyUserVerseList()->setChecked(true);
            copied = box.PressOk();
            tickedAfter = box.copyUserVerseList()->isChecked();
        });
        p.window->RunCommand(12);
    };
    run();
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(copied);

    // Gen 1:5, Gen 2:1 (neighbours: one run) and Exod 1:1.
    p.objects->settings.window.UserVerseList = {3, 5, 6, 16};
    run();
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(copied);
    // The tick does not stay on after a copy.
    EXPECT_FALSE(tickedAfter);
    // Verses 5 and 6 are neighbours and share one reference line, "Genesis 1:5-2:1"; verse 16 gets
    // its own.
    EXPECT_EQ(PlainText(),
              " ALPHA text of Gen 1:5 and [more] words.\r\n"
              "  ALPHA text of Gen 2:1 and [more] words.\r\n"
              " (Genesis 1:5-2:1 ALPHA)\r\n\r\n"
              " ALPHA text of Exod 1:1 and [more] words.\r\n"
              " (Exodus 1:1 ALPHA)\r\n\r\n  ");
}

TEST_F(ClipboardTest, WindowCopyCommands) {
    ASSERT_TRUE(p.ViewPassage("Gen 1:2"));
    TMdiChild* w = p.Current();
    const std::string verse = " Genesis 1:2 ALPHA text of Gen 1:2 and [more] words.";
    QGuiApplication::clipboard()->setText("old");
    // A copy replaces "old". Copy Append then adds the verse after whatever text is there, so the
    // second check sees it twice.
    Popup(w, "PopMenuCopy");
    EXPECT_EQ(PlainText(), verse + "  ");
    Popup(w, "PopMenuCopyAppend");
    EXPECT_EQ(PlainText(), verse + "  " + verse + "  ");

    // Rich text of the verse; appending then goes after its text form.
    Popup(w, "PopMenuCopyRTF");
    // The verse copied as rich text must read back through unrtf as the same words as its plain
    // form without brackets.
    const QByteArray rtf = Data().data("text/rtf");
    EXPECT_TRUE(rtf.startsWith("{\\rtf\\ansi"));
    EXPECT_TRUE(rtf.endsWith("}"));
    EXPECT_EQ(Words(UnrtfText(rtf, p.data.File("verse.rtf"))), ItalicWords(verse));
    // The rich copy also sets a plain form; it is this text, not the earlier plain copy, that the
    // append below builds on.
    const std::string richText = PlainText();
    EXPECT_EQ(Words(richText), ItalicWords(verse));
    Popup(w, "PopMenuCopyAppend");
    EXPECT_EQ(PlainText(), richText + verse + "  ");

    // A selection is copied as it is.
    QTextCursor cursor = w->mwpBox()->textCursor();
    const int at = w->mwpBox()->toPlainText().indexOf("text of Gen 1:3");
    ASSERT_GE(at, 0);
    cursor.setPosition(at);
    // 15 is the length of "text of Gen 1:3", so exactly that phrase is selected; the copy still
    // adds two trailing blanks.
    cursor.setPosition(at + 15, QTextCursor::KeepAnchor);
    w->mwpBox()->setTextCursor(cursor);
    Popup(w, "PopMenuCopy");
    EXPECT_EQ(PlainText(), "text of Gen 1:3  ");

    // The whole window.
    Popup(w, "PopMenuCopyWindow");
    const std::string window = PlainText();
    // Verses other than the one shown are included, so the whole window is copied, not just the
    // current verse.
    EXPECT_NE(window.find("ALPHA text of Gen 1:1"), std::string::npos);
    EXPECT_NE(window.find("ALPHA text of Gen 1:5"), std::string::npos);
    EXPECT_TRUE(window.ends_with("words.  "));
}

TEST_F(ClipboardTest, AListWindowCopiesTheVerseAtItsTop) {
    ASSERT_TRUE(p.ViewPassage("Gen 1:1"));
    // The list holds verses 6 and 16 and is opened at 16 (Exod 1:1), so the copy must take that
    // verse, not the first.
    TMdiChild* list =
        p.window->OpenListWindow({2, 6, 16}, p.Current()->state().versionId, 16, {}, 0);
    ASSERT_TRUE(list);
    p.Settle();
    ASSERT_EQ(list->CurrentVerse(), 16);
    Popup(list, "PopMenuCopy");
    EXPECT_EQ(PlainText(), " Exodus 1:1 ALPHA text of Exod 1:1 and [more] words.  ");
    Popup(list, "PopMenuCopyRTF");
    // The rich copy's plain form has no brackets; Words also drops its leading and trailing
    // blanks.
    EXPECT_EQ(Words(PlainText()), "Exodus 1:1 ALPHA text of Exod 1:1 and more words.");
}

TEST(RecordClipboardTest, ARecordWindowCopiesItsLines) {
    GuiProgram p;
    p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
    std::string error;
    // The store is built before Start so that the program finds it as it starts.
    ASSERT_TRUE(testing::BuildStore(p.platform, p.data.File("topics"), kStoreTopics,
                                    {{0, {"1 FAITH"}}, {1, {"FAITH", "Of the [first] days"}}},
                                    &error))
        << error;
    ASSERT_TRUE(p.Start());
    TMdiChild* w = p.window->OpenNoteWindow(kStoreTopics, 0, 1);
    ASSERT_TRUE(w);
    p.Settle();
    w->PreparePopup();
    // The clipboard is cleared after the popup is prepared, so the text checked below can only
    // come from this copy.
    QGuiApplication::clipboard()->clear();
    w->popupMenu()->findChild<QAction*>("PopMenuCopy")->trigger();
    const std::string plain = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_NE(plain.find("FAITH\r\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Of the [first] days\r\n"), std::string::npos) << plain;
    // Each record line ends with CRLF and its brackets kept; the copy ends with two blanks.
    EXPECT_TRUE(plain.ends_with("\r\n  "));

    w->popupMenu()->findChild<QAction*>("PopMenuCopyRTF")->trigger();
    const QByteArray rtf = QGuiApplication::clipboard()->mimeData()->data("text/rtf");
    EXPECT_TRUE(rtf.startsWith("{\\rtf\\ansi"));
    EXPECT_EQ(Words(UnrtfText(rtf, p.data.File("topic.rtf"))), ItalicWords(plain));
}

// Psalm 119 of the KJV: the rich text unrtf reads holds the words of the
// plain copy (the translators' words in italics instead of brackets).
TEST(LibraryClipboardTest, Psalm119AsRichAndAsPlainText) {
    const std::string library = testing::LibraryDir();
    // An empty library path means the default library was not built, so the test is skipped.
    if (library.empty()) GTEST_SKIP() << "the default library is not built";
    GuiProgram p;
    p.LinkVersion(library + "/bibleKJV", "bibleKJV");
    ASSERT_TRUE(p.Start());
    std::string plain;
    QByteArray rtf;
    for (bool rich : {false, true}) {
        p.window->dialogs().QueueScript([&](QDialog& d) {
            auto& box = static_cast<TExport2ClipBoard&>(d);
            // The reference is set on each pass, because the dialog empties its entry after a
            // copy.
            box.verseReference()->setEditText("Ps 119:1-176");
            box.copyRtfMode()->setChecked(rich);
            EXPECT_TRUE(box.PressOk());
        });
        ASSERT_TRUE(p.window->RunCommand(12));
        const QMimeData& data = *QGuiApplication::clipboard()->mimeData();
        if (rich) {
            rtf = data.data("text/rtf");
        } else {
            plain = data.text().toStdString();
        }
    }
    EXPECT_TRUE(plain.starts_with(" Blessed [are] the undefiled in the way,"))
        << plain.substr(0, 80);
    EXPECT_TRUE(
        plain.ends_with("for I do not forget thy commandments.\r\n"
                        " (Psalms 119:1-176 KJV)\r\n\r\n  "));
    // 176 verse lines plus the reference line's break and the final empty line.
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '\n'), 176 + 2);
    EXPECT_EQ(Words(UnrtfText(rtf, p.data.File("psalm119.rtf"))), ItalicWords(plain));
}

}  // namespace
}  // namespace velmora
