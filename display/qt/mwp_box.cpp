#include "display/qt/mwp_box.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QWheelEvent>

#include "display/qt/rich_text_slice.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// The keys that extend the selection, and where they move its end.
constexpr struct {
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation move;
} kSelectionKeys[] = {
    {QKeySequence::SelectNextChar, QTextCursor::Right},
    {QKeySequence::SelectPreviousChar, QTextCursor::Left},
    {QKeySequence::SelectNextWord, QTextCursor::NextWord},
    {QKeySequence::SelectPreviousWord, QTextCursor::PreviousWord},
    {QKeySequence::SelectNextLine, QTextCursor::Down},
    {QKeySequence::SelectPreviousLine, QTextCursor::Up},
    {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine},
    {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine},
    {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock},
    {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock},
    {QKeySequence::SelectStartOfDocument, QTextCursor::Start},
    {QKeySequence::SelectEndOfDocument, QTextCursor::End},
};

}  // namespace

MwpBox::MwpBox(QWidget* parent) : QTextEdit(parent) {
    setObjectName("MWPBox");
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // Selectable by mouse; the selection keys are handled here
    // (keyPressEvent): a keyboard-selectable view draws its caret's
    // direction mark even at width 0, a stray tick on right-to-left lines.
    // The window takes the other keys itself.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCursorWidth(0);
    // The layout runs on after a change (in steps, and again at a new
    // width): the paragraph put at the top is kept there.
    connect(
        document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
        [this] { ApplyTop(); });  // the view has no caret of its own; the top verse is the place
}

void MwpBox::ShowSource(const std::string& source, const RichTextOptions& options) {
    top_ = -1;
    const bool rich = RichTextReader::Read(source, *document(), map_, options);
    source_ = rich ? source : std::string();
    QTextCursor c(document());
    setTextCursor(c);
}

void MwpBox::ShowPlain(const std::string& source, const QFont& font) {
    document()->clear();
    document()->setDefaultFont(font);
    setPlainText(ToQt(source));
    source_.clear();
    map_.Clear();
    for (int i = 0; i + 1 < document()->characterCount(); ++i) map_.AddText(1, true);
    map_.Finish();
}

int MwpBox::CaretDisplay() const {
    return map_.DisplayPosition(textCursor().selectionStart());
}

int MwpBox::SelectionDisplayLength() const {
    QTextCursor c = textCursor();
    return map_.DisplayPosition(c.selectionEnd()) - map_.DisplayPosition(c.selectionStart());
}

QString MwpBox::SelectedPlainText() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

std::string MwpBox::SelectedSource() const {
    const QTextCursor c = textCursor();
    if (!c.hasSelection() || source_.empty()) return {};
    return RichTextSlice(source_, map_, c.selectionStart(), c.selectionEnd());
}

void MwpBox::SelectText() {
    const QTextDocument* doc = document();
    int end = doc->characterCount() - 1;
    while (end > 0 && doc->characterAt(end - 1).isSpace()) --end;
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    QTextCursor c(document());
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
    verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
}

void MwpBox::keyPressEvent(QKeyEvent* event) {
    for (const auto& k : kSelectionKeys) {
        if (!event->matches(k.key)) continue;
        QTextCursor c = textCursor();
        c.movePosition(k.move, QTextCursor::KeepAnchor);
        setTextCursor(c);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void MwpBox::SetCaretDisplay(int display) {
    QTextCursor c(document());
    int doc = std::min(map_.DocPosition(display), document()->characterCount() - 1);
    c.setPosition(std::max(0, doc));
    setTextCursor(c);
}

void MwpBox::TopAt(int display) {
    top_ = display;
    SetCaretDisplay(display);
    ApplyTop();
}

void MwpBox::ApplyTop() {
    if (top_ < 0 || applyingTop_) return;
    applyingTop_ = true;
    QTextDocument* doc = document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    // Room below the last line, so that any paragraph can come to the top
    // however tall the view is (the trailer's empty lines cover only 30).
    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    if (static_cast<int>(frame.bottomMargin()) != viewport()->height()) {
        frame.setBottomMargin(viewport()->height());
        doc->rootFrame()->setFrameFormat(frame);
    }
    // Lay the whole document out at the view's width before measuring.
    layout->blockBoundingRect(doc->lastBlock());
    QTextCursor c(doc);
    c.setPosition(std::clamp(map_.DocPosition(top_), 0, doc->characterCount() - 1));
    QRectF r = layout->blockBoundingRect(c.block());
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(
        0, std::max(0, static_cast<int>(layout->documentSize().height()) - viewport()->height()));
    bar->setValue(static_cast<int>(r.top()));
    applyingTop_ = false;
}

int MwpBox::TopDisplayPosition() const {
    QTextCursor c = cursorForPosition(QPoint(2, 2));
    return map_.DisplayPosition(c.block().position());
}

void MwpBox::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    ApplyTop();
}

void MwpBox::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    int steps = wheelRemainder_ / 120;
    wheelRemainder_ -= steps * 120;
    if (steps != 0) Q_EMIT wheelSteps(-steps);
    event->accept();
}

}  // namespace velmora
