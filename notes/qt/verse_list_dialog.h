#pragma once
// TVerseLst, the verse list editor: a line for typed references (TxtBox),
// the list of the verses (VrsLst), the text of the selected verse (VrsTxt)
// and the buttons that change the list. The work is the editor model's
// (notes/verse_list_editor.h); the dialog shows it and keeps the buttons in
// step after every change.

#include <functional>
#include <vector>

#include "engine/message_service.h"
#include "notes/verse_list_editor.h"
#include "platform/qt/program_dialog.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class TVerseLst : public ProgramDialog {
    Q_OBJECT
  public:
    TVerseLst(QWidget* parent, const DialogLook& look, MessageService& messages,
              VerseListEditor& editor);

    QLineEdit* textBox() const { return txtBox_; }
    QListWidget* verseList() const { return vrsLst_; }
    QPlainTextEdit* verseText() const { return vrsTxt_; }
    // A button by its name (CmdAdd, CmdInsert, ... CmdSave).
    QPushButton* button(const char* name) const;

    // CmdContext and a double click: the verse in a passage window.
    std::function<void(int verse)> onContext;
    // CmdSave: the verses exported through the file dialog.
    std::function<void(const std::vector<int>& verses)> onSave;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPushButton* AddButton(const char* name, int line, const char* fallback);
    void Edit(VerseListEditor::Edit edit);
    void Clear();
    // The list box, the selection, the text and the buttons again.
    void Refresh();
    void SelectionChanged(int row);
    void UpdateButtons();
    void ShowPreview();

    MessageService& messages_;
    VerseListEditor& editor_;
    QLineEdit* txtBox_;
    QListWidget* vrsLst_;
    QPlainTextEdit* vrsTxt_;
    std::vector<QPushButton*> buttons_;
    bool filling_ = false;  // the list box is being filled
};

}  // namespace velmora
