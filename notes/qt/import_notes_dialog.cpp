/*
 * Builds the dialog for importing or exporting a range of records, one file per record. It holds a
 * list of target modules, the range, the folder with a Browse button, and on import only a choice
 * between replacing and appending. PressOk gathers these into a TransferChoice, checks that the
 * range and folder are not empty, and hands the choice to onOk. onOk does the work while
 * ShowStatus reports each record in IN_Status, and the dialog closes only when onOk returns true.
 */
#include "notes/qt/import_notes_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/entry_controls.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/replace_append_box.h"

namespace velmora {
namespace {

// These are line numbers within the caption block passed in, which differs for import and export
// and for each kind of record.
enum TransferLine {
    kTitleLine = 0,
    kNameLine,
    kRangeLine,
    kFolderLine,
    kBrowseLine,
    kActionLine,
    kReplaceLine,
    kAppendLine,
    kOkLine,
    kCancelLine,
    kHelpLine,
};

}  // namespace

TImportNotes::TImportNotes(QWidget* parent, const DialogLook& look, MessageService& messages,
                           FileDialogs& files, bool import, int block,
                           const std::vector<std::string>& names, int selected,
                           const std::string& range, const std::string& folder)
    : ProgramDialog(parent, look), files_(files), import_(import) {
    // Every caption comes from that block with the starred text as fallback; the title's fallback
    // depends on the direction.
    auto line = [&](int n, const char* fallback) {
        return CaptionLine(messages.GetMessageLine(block, n), fallback);
    };
    setObjectName("TImportNotes");
    setWindowTitle(line(kTitleLine, import ? "Import*" : "Export*"));
    auto* nameLab = new QLabel(line(kNameLine, "Module*"), this);
    nameLab->setObjectName("IN_NameLab");
    names_ = new QListWidget(this);
    names_->setObjectName("IN_Name");
    for (const std::string& n : names) names_->addItem(ToQt(n));
    // An out-of-range selected index, including -1, falls back to the first row.
    names_->setCurrentRow(selected >= 0 && selected < names_->count() ? selected : 0);
    names_->setMaximumHeight(110);
    nameLab->setBuddy(names_);
    auto* prompt = new QLabel(line(kRangeLine, "Range*"), this);
    prompt->setObjectName("IN_Prompt");
    range_ = new QLineEdit(ToQt(range), this);
    range_->setObjectName("IN_Range");
    range_->setMinimumWidth(380);
    prompt->setBuddy(range_);
    auto* from = new QLabel(line(kFolderLine, "Folder*"), this);
    from->setObjectName("IN_From");
    folder_ = new QLineEdit(PathToQt(folder), this);
    folder_->setObjectName("IN_Folder");
    from->setBuddy(folder_);
    browse_ = new QPushButton(line(kBrowseLine, "Browse*"), this);
    browse_->setObjectName("Dir1");
    // It is kept from becoming the default button when it has focus, so Enter in the folder field
    // does not open the chooser.
    browse_->setAutoDefault(false);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse_);
    status_ = new QLabel(this);
    status_->setObjectName("IN_Status");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLab);
    layout->addWidget(names_);
    layout->addWidget(prompt);
    layout->addWidget(range_);
    layout->addWidget(from);
    layout->addLayout(folderRow);
    // The replace and append buttons exist only on import; on export both pointers stay null.
    if (import) {
        ReplaceAppendBox action =
            MakeReplaceAppendBox(this, "IN_", line(kActionLine, "Action*"),
                                 line(kReplaceLine, "Replace*"), line(kAppendLine, "Append*"), true);
        replace_ = action.replace;
        append_ = action.append;
        layout->addWidget(action.box);
    }
    layout->addWidget(status_);
    layout->addLayout(
        MakeButtons(line(kOkLine, "OK*"), line(kCancelLine, "Cancel*"), line(kHelpLine, "Help*")));
    connect(okButton(), &QPushButton::clicked, this, &TImportNotes::PressOk);
    connect(browse_, &QPushButton::clicked, this, &TImportNotes::Browse);
    range_->setFocus();
}

void TImportNotes::Browse() {
    const std::string chosen =
        files_.Directory(this, FromQt(windowTitle()), PathFromQt(folder_->text()));
    if (!chosen.empty()) folder_->setText(PathToQt(chosen));
}

void TImportNotes::ShowStatus(const std::string& text) {
    status_->setText(ToQt(text));
    status_->repaint();
    // The transfer runs on this thread, so events are processed here for the text to paint. User
    // input is excluded so nothing is clicked mid-run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TImportNotes::PressOk() {
    TransferChoice choice;
    choice.item = names_->currentRow();
    choice.range = FromQt(range_->text().trimmed());
    choice.folder = PathFromQt(folder_->text().trimmed());
    // append_ is null on export, so append is always false there.
    choice.append = append_ && append_->isChecked();
    // An empty module list gives row -1. Like an empty range, it sends focus to the range without
    // running anything.
    if (choice.item < 0 || choice.range.empty()) {
        range_->setFocus();
        return;
    }
    if (choice.folder.empty()) {
        folder_->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The dialog is disabled while onOk runs. An unset onOk counts as done and closes the dialog.
    setEnabled(false);
    const bool done = !onOk || onOk(choice);
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (done) {
        accept();
    } else {
        // On failure the dialog stays open with the range ready for correction.
        range_->setFocus();
    }
}

}  // namespace velmora
