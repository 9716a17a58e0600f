// The note editor (kind 9): writing and saving a note with the marker at
// once, Save As a topic, Check, search and replace, closing with changes
// (each answer), a failed save that keeps the text, characters the store
// cannot hold, and the configuration edited and read again.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/qt/text_entry_dialog.h"
#include "display/qt/editor_kind.h"
#include "notes/note_editor_text.h"
#include "notes/record_charset.h"
#include "platform/text_encoding.h"
#include "tests/gui/program_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/store_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;

class NoteEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("SEVEN", testing::SevenChapterSource("SEVEN"));
        std::string error;
        ASSERT_TRUE(testing::BuildStore(p.platform, p.data.File("topics"), kStoreTopics,
                                        {{0, {"1 FAITH"}}, {1, {"FAITH", "# Gen 1:1"}}}, &error))
            << error;
        ASSERT_TRUE(testing::BuildNoteSet(p.platform, p.data.path(), "notes"));
        ASSERT_TRUE(p.Start());
    }
    // Runs an Edit command, typing the key into its entry dialog.
    EditorKind* Edit(int command, const std::string& key) {
        p.window->dialogs().QueueScript([key](QDialog& d) {
            auto& dialog = static_cast<TextEntryDialog&>(d);
            dialog.text()->setText(QString::fromStdString(key));
            dialog.okButton()->click();
        });
        p.window->RunCommand(command);
        p.Settle();
        TMdiChild* c = p.Current();
        if (!c || c->kind() != kEditorWindow) return nullptr;
        return const_cast<EditorKind*>(dynamic_cast<const EditorKind*>(&c->behaviour()));
    }
    static QPlainTextEdit& Memo(EditorKind* e, GuiProgram& p) {
        return *p.Current()->findChild<QPlainTextEdit*>("MemoBox");
    }
    // Replaces the editor's text as typing does (the text is then modified).
    void Type(EditorKind* e, const QString& text) {
        QPlainTextEdit& memo = Memo(e, p);
        memo.selectAll();
        memo.insertPlainText(text);
    }
    std::vector<std::string> NoteLines(int verse) {
        std::vector<std::string> lines;
        p.objects->notes.ReadRecord(kStoreNotes, 0, verse, lines);
        return lines;
    }
    GuiProgram p;
};

TEST_F(NoteEditorTest, AWrittenNoteIsSavedAndMarkedAndReopens) {
    ASSERT_TRUE(p.ViewPassage("Gen 1:1"));
    TMdiChild* passage = p.Current();
    EditorKind* e = Edit(kEditNoteCommand, "Gen 1:3");
    ASSERT_NE(e, nullptr);
    EXPECT_NE(p.Current()->windowTitle().indexOf("GEN1.3"), -1)
        << p.Current()->windowTitle().toStdString();
    Type(e, "In the beginning: light.\nSecond line, at the café.  \n\n\n");
    EXPECT_TRUE(e->modified());
    SaveScreenshot(*p.window, "note_editor");
    ASSERT_TRUE(e->Save());
    EXPECT_FALSE(e->modified());
    const std::vector<std::string> stored = NoteLines(3);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], " In the beginning: light.");
    // The passage marks the verse at once, and the editor stays in front.
    p.Settle();
    EXPECT_NE(passage->textBox().source().find("\\cf2 3\\cf1 "), std::string::npos);
    ASSERT_NE(p.Current(), passage);
    EXPECT_EQ(p.window->MdiArea()->activeSubWindow(), p.Current());

    // Save and Exit closes it; editing again shows the note as it was saved.
    e->SaveAndExit();
    p.Settle();
    EditorKind* again = Edit(kEditNoteCommand, "Gen 1:3");
    ASSERT_NE(again, nullptr);
    const std::vector<std::string> lines = again->Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "In the beginning: light.");
    EXPECT_EQ(lines[1], "Second line, at the café.");
}

// Ctrl+Z undoes a typing slip and keeps the editor open, the note unsaved;
// Save and Exit is Ctrl+Shift+U.
TEST_F(NoteEditorTest, CtrlZUndoesAndCtrlShiftUSavesAndCloses) {
    ASSERT_TRUE(p.ViewPassage("Gen 1:1"));
    EditorKind* e = Edit(kEditNoteCommand, "Gen 1:4");
    ASSERT_NE(e, nullptr);
    TMdiChild* editor = p.Current();
    QPlainTextEdit& memo = Memo(e, p);
    memo.setFocus();
    QTest::keyClicks(&memo, "Light");
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    p.Settle();
    EXPECT_EQ(p.Current(), editor);
    EXPECT_TRUE(NoteLines(4).empty());
    EXPECT_EQ(memo.toPlainText().toStdString().find("Light"), std::string::npos);
    QTest::keyClicks(&memo, "Lamp");
    QTest::keyClick(&memo, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.Settle();
    EXPECT_NE(p.Current(), editor);
    EXPECT_EQ(NoteLines(4), std::vector<std::string>{" Lamp"});
}

TEST_F(NoteEditorTest, SaveAsATopicWritesTheTopicRecord) {
    EditorKind* e = Edit(kEditNoteCommand, "Gen 1:2");
    ASSERT_NE(e, nullptr);
    Type(e, "HOPE\n# Gen 1:2");
    p.window->dialogs().QueueScript([](QDialog& d) {
        auto& dialog = static_cast<TextEntryDialog&>(d);
        dialog.text()->setText("2");
        dialog.okButton()->click();
    });
    e->SaveAs(2);
    std::vector<std::string> topic;
    ASSERT_TRUE(p.objects->notes.ReadRecord(kStoreTopics, 0, 2, topic));
    ASSERT_EQ(topic.size(), 2u);
    EXPECT_EQ(topic[0], " HOPE");
}

TEST_F(NoteEditorTest, CheckReportsUnbalancedBracketsAndBadReferences) {
    EditorKind* e = Edit(kEditNoteCommand, "Gen 1:2");
    ASSERT_NE(e, nullptr);
    Type(e, "See (the first day.\n# Gen 1:1");
    p.messages.ClearShown();
    e->Check();
    ASSERT_FALSE(p.messages.shown().empty());
    EXPECT_NE(p.messages.LastText().find("( ... )"), std::string::npos) << p.messages.LastText();
    SaveScreenshot(*p.window, "note_editor_check");

    const auto readable = [](const std::string& r) { return r.rfind("Gen", 0) == 0; };
    struct Case {
        std::vector<std::string> lines;
        int message;
    };
    const Case cases[] = {
        {{"(a) [b] {c} <d>"}, 0},
        {{"a ) b ("}, kUnbalancedBracketsMessage},
        {{"<open", "close>"}, 0},
        {{"\\@italic\\@ and \\q"}, kFormattingErrorMessage},
        {{"\\- no reflow"}, 0},
        {{"# Gen 1:1; Xyz 2:2"}, kInvalidReferenceMessage},
    };
    for (const Case& c : cases) {
        const auto problems = CheckText(c.lines, readable);
        EXPECT_EQ(problems.empty() ? 0 : problems.front().message, c.message) << c.lines[0];
    }
}

TEST_F(NoteEditorTest, SearchCountFixAndGlobalReplace) {
    EditorKind* e = Edit(kEditNoteCommand, "Gen 1:2");
    ASSERT_NE(e, nullptr);
    Type(e, "Light and light.\nNo LIGHT here? Yes, light.");
    e->SetSearchText("light");
    p.messages.ClearShown();
    e->Count();
    EXPECT_NE(p.messages.LastText().find("4"), std::string::npos);
    Memo(e, p).moveCursor(QTextCursor::Start);
    ASSERT_TRUE(e->FindNext(true));
    e->SetReplacement("dark");
    ASSERT_TRUE(e->Fix());  // the first replaced, the second found
    EXPECT_EQ(e->Lines()[0], "dark and light.");
    e->Global();
    EXPECT_EQ(e->Lines()[0], "dark and dark.");
    EXPECT_EQ(e->Lines()[1], "No dark here? Yes, dark.");
    Memo(e, p).moveCursor(QTextCursor::End);
    p.messages.ClearShown();
    EXPECT_FALSE(e->FindNext(true));  // nothing after the end
    EXPECT_FALSE(p.messages.shown().empty());
}

TEST_F(NoteEditorTest, ClosingWithChangesAsksAndEachAnswerDoesItsPart) {
    EditorKind* e = Edit(kEditNoteCommand, "Gen 1:4");
    ASSERT_NE(e, nullptr);
    Type(e, "Unsaved words.");
    TMdiChild* w = p.Current();

    // The window's Close: "No" keeps it open with its text.
    p.messages.QueueAnswer(MessageAnswer::No);
    w->close();
    p.Settle();
    ASSERT_EQ(p.Windows().size(), 1u);
    EXPECT_EQ(e->Lines()[0], "Unsaved words.");

    // Quitting the program: "Cancel" keeps everything open.
    p.messages.QueueAnswer(MessageAnswer::Cancel);
    p.window->close();
    p.Settle();
    EXPECT_TRUE(p.window->isVisible());
    ASSERT_EQ(p.Windows().size(), 1u);

    // Close All Windows: "Yes" saves, then the windows close.
    p.messages.QueueAnswer(MessageAnswer::Yes);
    p.window->RunCommand(65);
    p.Settle();
    EXPECT_TRUE(p.Windows().empty());
    const std::vector<std::string> stored = NoteLines(4);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], " Unsaved words.");

    // Loading a desktop: "No" discards the changes of the person's choice.
    e = Edit(kEditNoteCommand, "Gen 1:5");
    ASSERT_NE(e, nullptr);
    Type(e, "Discarded.");
    p.messages.QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(p.window->ConfirmEditorsClose());
    EXPECT_TRUE(NoteLines(5).empty());
}

TEST_F(NoteEditorTest, AFailedWriteKeepsTheTextAndTheWorkingFile) {
    EditorKind* e = Edit(kEditNoteCommand, "Gen 1:2");
    ASSERT_NE(e, nullptr);
    Type(e, "Words to keep.");
    // The record's new file cannot be put in place (a full disk, say).
    p.fs->FailNth(testing::FsOp::Rename, 1, "notes00");
    p.messages.ClearShown();
    const bool saved = e->Save();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(e->modified());
    EXPECT_EQ(e->Lines()[0], "Words to keep.");
    EXPECT_FALSE(p.messages.shown().empty());
    EXPECT_TRUE(std::filesystem::exists(e->document().file));
}

// A note set written before its records could be UTF-8 keeps its DOS
// records: what that set cannot hold is refused, named, before anything is
// written.
TEST_F(NoteEditorTest, ACharacterTheStoreCannotHoldIsRefusedBeforeAnythingIsWritten) {
    std::filesystem::remove(p.data.File("notes.utf8"));
    EditorKind* e = Edit(kEditNoteCommand, "Gen 1:2");
    ASSERT_NE(e, nullptr);
    Type(e, "Peace: \u05E9\u05DC\u05D5\u05DD and more.");
    p.messages.ClearShown();
    EXPECT_FALSE(e->Save());
    EXPECT_TRUE(e->modified());
    EXPECT_NE(p.messages.LastText().find("->1, 8: U+05E9<-"), std::string::npos)
        << p.messages.LastText();
    EXPECT_TRUE(NoteLines(2).empty());
}

// café naïve ἀγάπη “love” — Zürich שָׁלוֹם
const char kTyped[] =
    "caf\xC3\xA9 na\xC3\xAFve \xE1\xBC\x80\xCE\xB3\xCE\xAC\xCF\x80\xCE\xB7 "
    "\xE2\x80\x9Clove\xE2\x80\x9D \xE2\x80\x94 Z\xC3\xBCrich "
    "\xD7\xA9\xD7\x81\xD6\xB8\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D";

// The characters of unrtf's HTML: its named entities and numbered ones.
std::string HtmlCharacters(const std::string& html) {
    static const std::pair<const char*, const char*> kNamed[] = {
        {"eacute", "\xC3\xA9"}, {"iuml", "\xC3\xAF"}, {"uuml", "\xC3\xBC"},
        {"ldquo", "\xE2\x80\x9C"}, {"rdquo", "\xE2\x80\x9D"}, {"mdash", "\xE2\x80\x94"},
        {"gamma", "\xCE\xB3"}, {"pi", "\xCF\x80"}, {"eta", "\xCE\xB7"}, {"nbsp", " "},
    };
    std::string out;
    for (size_t i = 0; i < html.size(); ++i) {
        const size_t semi = html.find(';', i);
        if (html[i] != '&' || semi == std::string::npos || semi - i > 10) {
            out += html[i];
            continue;
        }
        const std::string name = html.substr(i + 1, semi - i - 1);
        if (!name.empty() && name[0] == '#') {
            AppendUtf8(out, static_cast<char32_t>(std::stoul(name.substr(1))));
        } else {
            for (const auto& [n, text] : kNamed) {
                if (name == n) out += text;
            }
        }
        i = semi;
    }
    return out;
}

// A note keeps whatever a person types: typed into the editor with the
// keyboard, saved, and shown in the note's window, copied as plain text, as
// rich text and as HTML, each as typed.
TEST_F(NoteEditorTest, ANoteKeepsGreekHebrewAndTypographicPunctuationAsTyped) {
    const QString typed = QString::fromUtf8(kTyped);
    ASSERT_TRUE(p.ViewPassage("Gen 1:1"));
    EditorKind* e = Edit(kEditNoteCommand, "Gen 1:5");
    ASSERT_NE(e, nullptr);
    QPlainTextEdit& memo = Memo(e, p);
    memo.setFocus();
    // Key presses that carry the characters, as a keyboard layout or an input
    // method delivers them (QTest::keyClicks takes only ASCII).
    for (const QChar c : typed) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&memo, &press);
        QCoreApplication::sendEvent(&memo, &release);
    }
    ASSERT_EQ(memo.toPlainText(), typed);
    p.Settle();
    SaveScreenshot(*p.window, "note_editor_greek_hebrew");
    p.messages.ClearShown();
    ASSERT_TRUE(e->Save()) << p.messages.LastText();
    EXPECT_EQ(NoteLines(5), std::vector<std::string>{std::string(" ") + kTyped});
    e->SaveAndExit();
    p.Settle();
    EditorKind* again = Edit(kEditNoteCommand, "Gen 1:5");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Lines(), std::vector<std::string>{kTyped});
    again->CancelEditing();
    p.Settle();

    TMdiChild* note = p.window->OpenNoteWindow(kStoreNotes, 0, 5);
    ASSERT_NE(note, nullptr);
    p.Settle();
    EXPECT_NE(note->mwpBox()->toPlainText().indexOf(typed), -1)
        << note->mwpBox()->toPlainText().toStdString();
    SaveScreenshot(*p.window, "note_window_greek_hebrew");

    // Copy: the record's lines as plain text.
    QClipboard& board = *QGuiApplication::clipboard();
    board.clear();
    note->PreparePopup();
    note->popupMenu()->findChild<QAction*>("PopMenuCopy")->trigger();
    EXPECT_NE(board.text().indexOf(typed), -1) << board.text().toStdString();
    // A selection of the window's text, as it is.
    QTextCursor cursor = note->mwpBox()->textCursor();
    const int at = note->mwpBox()->toPlainText().indexOf(typed);
    cursor.setPosition(at);
    cursor.setPosition(at + typed.size(), QTextCursor::KeepAnchor);
    note->mwpBox()->setTextCursor(cursor);
    note->popupMenu()->findChild<QAction*>("PopMenuCopy")->trigger();
    EXPECT_EQ(board.text(), typed + "  ");
    // Rich text that another reader (unrtf) reads as typed, with its HTML.
    note->popupMenu()->findChild<QAction*>("PopMenuCopyRTF")->trigger();
    const QMimeData* data = board.mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray rtf = data->data("text/rtf");
    ASSERT_TRUE(rtf.startsWith("{\\rtf"));
    const std::string path = p.data.File("note.rtf");
    std::ofstream(path, std::ios::binary).write(rtf.constData(), rtf.size());
    const testing::CommandResult r = testing::RunProgram("/usr/bin/unrtf", {"--html", path});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(HtmlCharacters(r.out).find(kTyped), std::string::npos) << r.out;
    EXPECT_NE(data->html().indexOf(typed), -1) << data->html().toStdString();
    EXPECT_NE(data->text().indexOf(typed), -1) << data->text().toStdString();
}

TEST_F(NoteEditorTest, TheConfigurationIsEditedAndReadAgain) {
    ASSERT_TRUE(p.window->RunCommand(kEditConfigurationCommand));
    p.Settle();
    TMdiChild* c = p.Current();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->kind(), kEditorWindow);
    auto* e = const_cast<EditorKind*>(dynamic_cast<const EditorKind*>(&c->behaviour()));
    std::vector<std::string> lines = e->Lines();
    bool changed = false;
    for (std::string& l : lines) {
        if (l.rfind("; LANGUAGE", 0) == 0) {
            l = "; LANGUAGE ENG \"DejaVu Serif\" \"DejaVu Sans Mono\"";
            changed = true;
        }
    }
    ASSERT_TRUE(changed);
    QStringList text;
    for (const std::string& l : lines) text << QString::fromStdString(l);
    QPlainTextEdit* memo = c->findChild<QPlainTextEdit*>("MemoBox");
    memo->selectAll();
    memo->insertPlainText(text.join('\n'));
    ASSERT_TRUE(e->Save());
    EXPECT_EQ(p.objects->state.language.displayFont, "DejaVu Serif");
}

// A text file that cannot be read whole (a link to /dev/zero) opens empty,
// read-only, with the reason said, and is never saved over.
TEST_F(NoteEditorTest, AFileThatCannotBeReadIsShownAsSuchAndNeverSavedOver) {
    const std::string zero = p.data.File("TextFile.Dat");
    std::filesystem::create_symlink("/dev/zero", zero);
    p.messages.ClearShown();
    TMdiChild* c = p.window->OpenEditor(kEditPlainFile, 0, -1, zero);
    ASSERT_NE(c, nullptr);
    p.Settle();
    auto* e = const_cast<EditorKind*>(dynamic_cast<const EditorKind*>(&c->behaviour()));
    ASSERT_NE(e, nullptr);
    ASSERT_FALSE(p.messages.shown().empty());
    EXPECT_EQ(p.messages.LastText(),
              zero + " is not a regular file (a device, a pipe or a socket).");
    EXPECT_TRUE(e->Lines().empty() || e->Lines() == std::vector<std::string>{""});
    QPlainTextEdit* memo = c->findChild<QPlainTextEdit*>("MemoBox");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(e->Save());
    EXPECT_TRUE(std::filesystem::is_symlink(zero));
}

TEST(NoteEditorText, FormatAndShiftFollowTheirRules) {
    const std::vector<std::string> lines = {
        "A    first line that", "goes on.", "", "# Gen 1:1", "            indented stays"};
    const std::vector<std::string> formatted = FormatText(lines);
    ASSERT_EQ(formatted.size(), 4u);
    EXPECT_EQ(formatted[0], "A first line that goes on.");
    EXPECT_EQ(formatted[2], "# Gen 1:1");
    EXPECT_EQ(formatted[3], "            indented stays");
    std::string longLine;
    for (int i = 0; i < 30; ++i) longLine += "word ";
    for (const std::string& l : FormatText({longLine})) EXPECT_LE(l.size(), kFormatWidth);

    std::vector<std::string> shift = {"a", " b", "", "c"};
    ShiftLines(shift, 0, 2, true);
    EXPECT_EQ(shift, (std::vector<std::string>{"  a", "   b", "", "c"}));
    ShiftLines(shift, 0, 3, false);
    EXPECT_EQ(shift, (std::vector<std::string>{"a", " b", "", "c"}));
    EXPECT_TRUE(Utf8ToRecord("caf\xC3\xA9", RecordCharset::Windows).ok);
    const RecordLineResult euro = Utf8ToRecord("a\xE2\x82\xAC", RecordCharset::Dos);
    EXPECT_FALSE(euro.ok);  // the euro sign: not in 437
    EXPECT_EQ(euro.column, 2u);
}

}  // namespace
}  // namespace velmora
