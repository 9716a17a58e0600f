#pragma once
// TVL, the import and export of the verse list: the file (File1, with a
// chooser behind Dir1; "verse.lst" unless told otherwise), in load mode the
// choice between replacing the verse list and adding to it (VL_Replace,
// VL_Append), and a status line. OK hands the file to onOk, which loads or
// saves; the dialog stays open when that fails.

#include <functional>
#include <string>

#include "engine/message_service.h"
#include "notes/verse_list_transfer.h"
#include "platform/qt/program_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class FileDialogs;

class TVL : public ProgramDialog {
    Q_OBJECT
  public:
    enum class Mode { Load, Save };

    // verses: the entries of the saved list, for the status line.
    TVL(QWidget* parent, const DialogLook& look, MessageService& messages, FileDialogs& files,
        Mode mode, const std::string& path, int verses);

    QLineEdit* fileName() const { return file_; }
    QPushButton* browse() const { return browse_; }
    QRadioButton* replace() const { return replace_; }
    QRadioButton* append() const { return append_; }
    QLabel* status() const { return status_; }
    Mode mode() const { return mode_; }
    // OK as the button does it.
    void PressOk();

    // Loads or saves the file; false keeps the dialog open.
    std::function<bool(const std::string& path, VerseListLoadMode mode)> onOk;

  private:
    void Browse();

    FileDialogs& files_;
    const Mode mode_;
    int block_;
    QLineEdit* file_;
    QPushButton* browse_;
    QRadioButton* replace_ = nullptr;
    QRadioButton* append_ = nullptr;
    QLabel* status_;
};

}  // namespace velmora
