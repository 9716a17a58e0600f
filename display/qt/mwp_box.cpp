#include "display/qt/mwp_box.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>

#include "platform/qt/qt_text.h"

namespace velmora {

MwpBox::MwpBox(QWidget* parent) : QTextEdit(parent) {
    setObjectName("MWPBox");
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void MwpBox::ShowSource(const std::string& source, const RichTextOptions& options) {
    RichTextReader::Read(source, *document(), map_, options);
    QTextCursor c(document());
    setTextCursor(c);
}

void MwpBox::ShowPlain(const std::string& source, const QFont& font) {
    document()->clear();
    document()->setDefaultFont(font);
    setPlainText(ToQt(source));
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

void MwpBox::SetCaretDisplay(int display) {
    QTextCursor c(document());
    int doc = std::min(map_.DocPosition(display), document()->characterCount() - 1);
    c.setPosition(std::max(0, doc));
    setTextCursor(c);
}

void MwpBox::TopAt(int display) {
    SetCaretDisplay(display);
    QTextBlock block = textCursor().block();
    QRectF r = document()->documentLayout()->blockBoundingRect(block);
    QScrollBar* bar = verticalScrollBar();
    // The scroll range follows the layout; make sure it is current.
    bar->setRange(
        0, std::max(0, static_cast<int>(document()->size().height()) - viewport()->height()));
    bar->setValue(static_cast<int>(r.top()));
}

int MwpBox::TopDisplayPosition() const {
    QTextCursor c = cursorForPosition(QPoint(2, 2));
    return map_.DisplayPosition(c.block().position());
}

void MwpBox::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    int steps = wheelRemainder_ / 120;
    wheelRemainder_ -= steps * 120;
    if (steps != 0) Q_EMIT wheelSteps(-steps);
    event->accept();
}

}  // namespace velmora
