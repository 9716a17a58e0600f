#pragma once
// TDialogBox, the entry dialog: one line to type what to open or where to go
// (a passage, the default search range, ...), with the remembered entries in
// its drop-down list and on the Up and Down keys, and a pop-up of modules.

#include <memory>

#include "notes/entry_dialog_model.h"
#include "platform/qt/program_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;

namespace velmora {

class TDialogBox : public ProgramDialog {
    Q_OBJECT
  public:
    TDialogBox(QWidget* parent, const DialogLook& look, EntryDialogModel& model);

    QComboBox* text() const { return text_; }
    QCheckBox* newWindow() const { return window_; }
    QLabel* prompt() const { return prompt_; }
    QMenu* modulePopup() const { return popup_; }
    // OK as the button does it.
    void PressOk();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillPopup();

    EntryDialogModel& model_;
    QLabel* prompt_;
    QComboBox* text_;
    QCheckBox* window_;
    QMenu* popup_;
};

}  // namespace velmora
