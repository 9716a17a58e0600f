#pragma once
// MWPBox, the rich-text control of a text window: shows a document of the
// program's rich-text subset read-only and reports the caret and selection
// in display characters (the counting of TextBox), so that the window can
// tell which paragraph is at the caret and put a paragraph at the top.

#include <QTextEdit>
#include <string>

#include "display/qt/rich_text_reader.h"

namespace velmora {

class MwpBox : public QTextEdit {
    Q_OBJECT
  public:
    explicit MwpBox(QWidget* parent = nullptr);

    // Loads the whole source (rich text, or plain text in the debug state).
    void ShowSource(const std::string& source, const RichTextOptions& options);
    void ShowPlain(const std::string& source, const QFont& font);

    // Caret (selection start) and selection length in display characters.
    int CaretDisplay() const;
    int SelectionDisplayLength() const;
    void SetCaretDisplay(int display);
    // Puts the paragraph that holds the display position at the top of the view.
    void TopAt(int display);
    // The display position of the first character shown at the top.
    int TopDisplayPosition() const;
    QString SelectedPlainText() const;
    // The selection as a rich-text document of its own, with the window's
    // header and the looks it has here (empty: nothing is selected, or the
    // text was not rich text).
    std::string SelectedSource() const;
    // Selects the whole text but the empty lines under it; the view stays.
    void SelectText();

    const RichTextMap& map() const { return map_; }

  Q_SIGNALS:
    // The wheel turned by whole steps (positive: towards the end).
    void wheelSteps(int steps);

  protected:
    void wheelEvent(QWheelEvent* event) override;
    // Shift with the arrows, Home and End (Ctrl for words and the ends)
    // extends the selection; the window has taken the keys it moves by.
    void keyPressEvent(QKeyEvent* event) override;
    // A new width lays the text out again: the paragraph at the top stays there.
    void resizeEvent(QResizeEvent* event) override;

  private:
    RichTextMap map_;
    std::string source_;  // what the document was read from, when rich text
    int wheelRemainder_ = 0;
    void ApplyTop();
    int top_ = -1;
    bool applyingTop_ = false;  // the display position put at the top last (-1: none)
};

}  // namespace velmora
