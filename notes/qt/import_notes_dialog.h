#pragma once
// TImportNotes: the import or export of a range of records, one file per
// record, for notes, topics or definitions. IN_Name lists the target
// modules, IN_Range takes the range, the folder of the files is typed or
// chosen (Dir1, the platform's folder chooser), and on import IN_Action
// chooses between replacing a record's text (IN_Replace) and adding to it
// (IN_Append). IN_Status shows each record as it is done. OK hands the
// choice to onOk; the dialog closes when that says so.

#include <functional>
#include <string>
#include <vector>

#include "engine/message_service.h"
#include "platform/qt/program_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace velmora {

class FileDialogs;

// Caption blocks: import of notes, topics, definitions, then their export.
constexpr int kImportNotesMessage = 451;
constexpr int kExportNotesMessage = 454;

struct TransferChoice {
    int item = 0;  // row of IN_Name
    std::string range;
    std::string folder;
    bool append = false;
};

class TImportNotes : public ProgramDialog {
    Q_OBJECT
  public:
    // block: the caption block (451..456); names: the modules of IN_Name.
    TImportNotes(QWidget* parent, const DialogLook& look, MessageService& messages,
                 FileDialogs& files, bool import, int block, const std::vector<std::string>& names,
                 int selected, const std::string& range, const std::string& folder);

    QListWidget* names() const { return names_; }
    QLineEdit* range() const { return range_; }
    QLineEdit* folder() const { return folder_; }
    QPushButton* browse() const { return browse_; }
    QRadioButton* replace() const { return replace_; }
    QRadioButton* append() const { return append_; }
    QLabel* status() const { return status_; }
    bool importing() const { return import_; }

    void PressOk();
    // Shows a record's progress at once.
    void ShowStatus(const std::string& text);

    // Runs the import or export; true closes the dialog.
    std::function<bool(const TransferChoice&)> onOk;

  private:
    void Browse();

    FileDialogs& files_;
    const bool import_;
    QListWidget* names_;
    QLineEdit* range_;
    QLineEdit* folder_;
    QPushButton* browse_;
    QRadioButton* replace_ = nullptr;
    QRadioButton* append_ = nullptr;
    QLabel* status_;
};

}  // namespace velmora
