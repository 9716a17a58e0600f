#pragma once
// TDialogBox, the entry dialog: one line to type what to open or where to go
// (a passage, the default search range, ...), with the remembered entries in
// its drop-down list and on the Up and Down keys, and a pop-up of modules.

#include <functional>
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
    // OK as the button does it. A topic name that matches none exactly
    // brings up the list of topics whose names look like it.
    void PressOk();
    // Shows a dialog of this one modally (the program's dialog runner);
    // unset, the dialog's own exec.
    std::function<int(QDialog&)> runDialog;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillPopup();
    // The topics like a typed name, to choose one from; true when one was opened.
    bool ChooseTopic();

    EntryDialogModel& model_;
    DialogLook look_;
    QLabel* prompt_;
    QComboBox* text_;
    QCheckBox* window_;
    QMenu* popup_;
};

}  // namespace velmora
