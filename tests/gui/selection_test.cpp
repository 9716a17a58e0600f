// Selecting text in the text windows with the mouse and the keyboard, and
// Ctrl+C / Ctrl+A: the selection goes to the clipboard as plain text, as
// rich text (read back with unrtf, a reader independent of the program) and
// as HTML; Ctrl+A takes the window's whole text.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "notes/store_keys.h"
#include "tests/gui/clipboard_reading.h"
#include "tests/gui/program_fixture.h"
#include "tests/support/store_fixture.h"

namespace velmora {
namespace {

using testing::GuiProgram;
using testing::SaveScreenshot;
using testing::SevenChapterSource;
using testing::UnrtfText;
using testing::Words;

const QMimeData& Board() {
    static const QMimeData none;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? *data : none;
}

std::string BoardText() {
    return Board().text().toStdString();
}

// The point of the view at the middle of a character's left edge.
QPoint PointOf(MwpBox* box, int docPosition) {
    QTextCursor c(box->document());
    c.setPosition(docPosition);
    const QRect r = box->cursorRect(c);
    return QPoint(r.left() + 1, r.center().y());
}

// Drags the mouse across the view from one document position to another.
void Drag(MwpBox* box, int from, int to) {
    QWidget* view = box->viewport();
    const QPoint start = PointOf(box, from), end = PointOf(box, to);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, start);
    const QPoint step = (end - start) / 4;
    for (int i = 1; i <= 3; ++i) QTest::mouseMove(view, start + step * i);
    QTest::mouseMove(view, end);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, end);
}

void Keys(MwpBox* box, Qt::Key key, Qt::KeyboardModifiers mods, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(box, key, mods);
}

class SelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.AddVersion("ALPHA", SevenChapterSource("ALPHA"));
        std::string error;
        ASSERT_TRUE(testing::BuildStore(
            p.platform, p.data.File("greek"), kStoreGreek,
            {{2316, {"\\~qeoj\\~  theos  theh'-os", "of uncertain affinity; a deity."}}},
            &error))
            << error;
        ASSERT_TRUE(p.Start());
        QGuiApplication::clipboard()->setText("before");
    }
    // Where text first starts in the window's view (-1: not there).
    static int Find(TMdiChild* w, const QString& text) {
        return w->mwpBox()->document()->toPlainText().indexOf(text);
    }

    GuiProgram p;
};

TEST_F(SelectionTest, ADragInAPassageIsCopiedByCtrlCInThreeFormats) {
    ASSERT_TRUE(p.ViewPassage("Gen 1:2"));
    TMdiChild* w = p.Current();
    MwpBox* box = w->mwpBox();
    const int verse = w->CurrentVerse();
    const int from = Find(w, "text of Gen 1:3");
    ASSERT_GE(from, 0);
    const QString wanted = "text of Gen 1:3 and more words";
    Drag(box, from, from + wanted.size());
    EXPECT_EQ(box->textCursor().selectedText(), wanted);
    // The window stays where it was.
    EXPECT_EQ(w->CurrentVerse(), verse);
    SaveScreenshot(*p.window, "passage_window_selection");

    Keys(box, Qt::Key_C, Qt::ControlModifier);
    const QMimeData& data = Board();
    EXPECT_EQ(BoardText(), wanted.toStdString());
    const QByteArray rtf = data.data("text/rtf");
    EXPECT_TRUE(rtf.startsWith("{\\rtf")) << rtf.left(40).toStdString();
    EXPECT_EQ(rtf, data.data("application/rtf"));
    EXPECT_EQ(Words(UnrtfText(rtf, p.data.File("selection.rtf"))), wanted.toStdString());
    // The translators' word keeps its italics in the rich forms.
    EXPECT_TRUE(rtf.contains("\\i1 more\\i0 ")) << rtf.toStdString();
    const QString html = data.html();
    EXPECT_TRUE(html.contains("text of Gen 1:3 and ")) << html.toStdString();
    EXPECT_TRUE(html.contains("italic")) << html.toStdString();
    EXPECT_FALSE(html.contains("Gen 1:4"));
    EXPECT_FALSE(html.contains("Gen 1:2"));
}

TEST_F(SelectionTest, ASelectionAcrossVersesKeepsTheVerseBreak) {
    ASSERT_TRUE(p.ViewPassage("Gen 1:1"));
    TMdiChild* w = p.Current();
    const int from = Find(w, "more words.\n");
    const int to = Find(w, "ALPHA text of Gen 1:3");
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    Drag(w->mwpBox(), from + 5, to + 5);
    Keys(w->mwpBox(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(BoardText(), "words.\n 2 ALPHA text of Gen 1:2 and more words.\n 3 ALPHA");
    EXPECT_EQ(Words(UnrtfText(Board().data("text/rtf"), p.data.File("verses.rtf"))),
              Words(BoardText()));
}

TEST_F(SelectionTest, ShiftedKeysSelectAndCtrlASelectsTheWholeText) {
    ASSERT_TRUE(p.ViewPassage("Gen 1:1"));
    TMdiChild* w = p.Current();
    MwpBox* box = w->mwpBox();
    const int verse = w->CurrentVerse();
    QTextCursor c(box->document());
    c.setPosition(Find(w, "ALPHA text of Gen 1:1"));
    box->setTextCursor(c);
    // Shift+Right by letters, Ctrl+Shift+Right by words; the window does
    // not move as the plain arrows move it.
    Keys(box, Qt::Key_Right, Qt::ShiftModifier, 5);
    EXPECT_EQ(box->textCursor().selectedText(), "ALPHA");
    Keys(box, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, 2);
    EXPECT_EQ(box->textCursor().selectedText(), "ALPHA text ");
    Keys(box, Qt::Key_Left, Qt::ShiftModifier, 1);
    EXPECT_EQ(box->textCursor().selectedText(), "ALPHA text");
    // Shift+End to the end of the line, not the help page of Home and End.
    const size_t shown = p.messages.shown().size();
    Keys(box, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(box->textCursor().selectedText(), "ALPHA text of Gen 1:1 and more words.");
    EXPECT_EQ(p.messages.shown().size(), shown);
    EXPECT_EQ(w->CurrentVerse(), verse);
    Keys(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(BoardText(), "ALPHA text of Gen 1:1 and more words.");

    // Ctrl+A: the window's text without the empty lines under it, as the
    // pop-up's Copy Window has it.
    Keys(box, Qt::Key_A, Qt::ControlModifier);
    Keys(box, Qt::Key_C, Qt::ControlModifier);
    const std::string all = BoardText();
    EXPECT_TRUE(all.starts_with(" 1 ALPHA text of Gen 1:1")) << all;
    EXPECT_TRUE(all.ends_with("5 ALPHA text of Gen 1:5 and more words.")) << all;
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 4);
    EXPECT_EQ(Words(UnrtfText(Board().data("text/rtf"), p.data.File("all.rtf"))), Words(all));
    EXPECT_EQ(w->CurrentVerse(), verse);

    // Nothing selected: Ctrl+C leaves the clipboard as it was.
    box->setTextCursor(QTextCursor(box->document()));
    QGuiApplication::clipboard()->setText("kept");
    Keys(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(BoardText(), "kept");
}

TEST_F(SelectionTest, ARecordWindowSelectsAndCopiesItsLetters) {
    TMdiChild* w = p.window->OpenNoteWindow(kStoreGreek, 0, 2316);
    ASSERT_TRUE(w);
    p.Settle();
    MwpBox* box = w->mwpBox();
    Keys(box, Qt::Key_A, Qt::ControlModifier);
    Keys(box, Qt::Key_C, Qt::ControlModifier);
    const std::string whole = " θεος  theos  theh'-os\n of uncertain affinity; a deity.";
    EXPECT_EQ(BoardText(), whole);
    const QMimeData& data = Board();
    EXPECT_TRUE(data.html().contains("θεος")) << data.html().toStdString();
    EXPECT_TRUE(data.data("text/rtf").startsWith("{\\rtf"));
    // unrtf reads the Greek through its font's own letters.
    EXPECT_NE(UnrtfText(data.data("text/rtf"), p.data.File("record.rtf")).find("affinity; a deity"),
              std::string::npos);

    // A drag over the Greek word alone, after a click that ends the
    // selection (a press inside a selection drags the selected text).
    const int at = Find(w, "θεος");
    ASSERT_GE(at, 0);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(box, at + 12));
    EXPECT_FALSE(box->textCursor().hasSelection());
    Drag(box, at, at + 4);
    Keys(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(BoardText(), "θεος");
    EXPECT_TRUE(Board().html().contains("θεος"));
}

TEST_F(SelectionTest, AVerseListWindowSelectsAndCopiesItsVerses) {
    ASSERT_TRUE(p.ViewPassage("Gen 1:1"));
    TMdiChild* list =
        p.window->OpenListWindow({2, 6, 16}, p.Current()->state().versionId, 6, {}, 0);
    ASSERT_TRUE(list);
    p.Settle();
    Keys(list->mwpBox(), Qt::Key_A, Qt::ControlModifier);
    Keys(list->mwpBox(), Qt::Key_C, Qt::ControlModifier);
    const std::string text = BoardText();
    EXPECT_NE(text.find("ALPHA text of Gen 2:1 and more words."), std::string::npos) << text;
    EXPECT_NE(text.find("ALPHA text of Exod 1:1 and more words."), std::string::npos) << text;
    EXPECT_EQ(Words(UnrtfText(Board().data("text/rtf"), p.data.File("list.rtf"))), Words(text));
    EXPECT_EQ(list->CurrentVerse(), 6);
}

}  // namespace
}  // namespace velmora
