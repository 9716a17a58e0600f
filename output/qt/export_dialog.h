#pragma once
// TExport2ClipBoard, "Export Verses to Clipboard": a reference (with the
// remembered ones in its drop-down list and on the Up and Down keys) or the
// user's verse list, copied as rich text or plain text. OK copies and keeps
// the dialog open for the next reference; Cancel closes it.

#include "output/export_dialog_model.h"
#include "platform/qt/program_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;

namespace velmora {

class TExport2ClipBoard : public ProgramDialog {
    Q_OBJECT
  public:
    TExport2ClipBoard(QWidget* parent, const DialogLook& look, ExportDialogModel& model);

    QComboBox* verseReference() const { return reference_; }
    QCheckBox* copyRtfMode() const { return rtf_; }
    QCheckBox* copyUserVerseList() const { return userList_; }
    QMenu* popup() const { return popup_; }
    // OK as the button does it; true when something was copied.
    bool PressOk();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillPopup();

    ExportDialogModel& model_;
    QLabel* prompt_;
    QComboBox* reference_;
    QCheckBox* rtf_;
    QCheckBox* userList_;
    QMenu* popup_;
};

}  // namespace velmora
