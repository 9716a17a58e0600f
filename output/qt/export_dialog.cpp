/*
 * A dialog that copies verses to the clipboard. The reference box is an editable combo filled from
 * the model's history, the check boxes choose rich text and the user verse list, and a popup menu
 * picks the version through the model. The OK button and the entry events caught by eventFilter
 * both end in PressOk, which hands the typed reference and both choices to model_.Ok and then
 * clears the entry for the next one.
 */
#include "output/qt/export_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

QString Line(const ExportDialogModel& m, int line, const char* placeholder) {
    return CaptionLine(m.Caption(line), placeholder);
}

}  // namespace

TExport2ClipBoard::TExport2ClipBoard(QWidget* parent, const DialogLook& look,
                                     ExportDialogModel& model)
    : ProgramDialog(parent, look), model_(model) {
    setObjectName("Export2ClipBoard");
    setWindowTitle(Line(model, 0, "Export Verses to ClipBoard*"));
    prompt_ = new QLabel(Line(model, 1, "Reference*"), this);
    prompt_->setObjectName("ReferencePrompt");
    reference_ = new QComboBox(this);
    reference_->setObjectName("VerseReference");
    reference_->setEditable(true);
    reference_->setInsertPolicy(QComboBox::NoInsert);
    reference_->setMinimumWidth(360);
    prompt_->setBuddy(reference_);
    rtf_ = new QCheckBox(Line(model, 5, "Copy to Clipboard (RTF)*"), this);
    rtf_->setObjectName("CopyRTFMode");
    rtf_->setChecked(true);
    userList_ = new QCheckBox(Line(model, 6, "Copy User Verse List to ClipBoard*"), this);
    userList_->setObjectName("CopyUserVerseList");
    // The user list box stays disabled unless the model reports a list, and PressOk reads it only
    // while enabled.
    userList_->setEnabled(model.UserListAvailable());
    QHBoxLayout* buttons =
        MakeButtons(Line(model, 2, "OK*"), Line(model, 3, "Cancel*"), Line(model, 4, "Help*"));
    popup_ = new QMenu(this);
    popup_->setObjectName("PopUp");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(reference_);
    layout->addWidget(rtf_);
    layout->addWidget(userList_);
    layout->addLayout(buttons);
    connect(okButton(), &QPushButton::clicked, this, [this] { PressOk(); });

    for (const std::string& e : model.HistoryEntries()) reference_->addItem(ToQt(e));
    reference_->setEditText(ToQt(model.InitialText()));
    // Both the line edit and the combo are filtered so that keys reach EntryLineEvent whichever
    // one has the focus.
    reference_->lineEdit()->installEventFilter(this);
    reference_->installEventFilter(this);
    FillPopup();
}

void TExport2ClipBoard::FillPopup() {
    FillModulePopup(*popup_, model_.VersionItems(), model_.CheckedVersion(), QString(),
                    [this](int i) {
                        model_.ChooseVersion(i);
                        CheckModulePopup(*popup_, model_.CheckedVersion());
                    });
}

bool TExport2ClipBoard::PressOk() {
    const std::string entry = FromQt(reference_->currentText());
    const bool userList = userList_->isEnabled() && userList_->isChecked();
    // Unchecked after every OK so that the next copy is a reference again unless the box is ticked
    // anew.
    userList_->setChecked(false);
    // Only a typed reference goes to the top of the history; a user list copy adds nothing to it.
    if (!userList && !entry.empty()) reference_->insertItem(0, ToQt(entry));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor covers the model's work and is restored before the entry is cleared.
    const bool copied = model_.Ok(entry, rtf_->isChecked(), userList);
    QApplication::restoreOverrideCursor();
    reference_->setEditText(QString());
    reference_->setFocus();
    return copied;
}

// EntryLineEvent gets the history step and the OK action as callbacks; an event it handles is
// consumed here, any other goes to ProgramDialog.
bool TExport2ClipBoard::eventFilter(QObject* watched, QEvent* event) {
    if (EntryLineEvent(
            event, *reference_, *popup_, [this] { return model_.NextHistoryEntry(); },
            [this] { PressOk(); })) {
        return true;
    }
    return ProgramDialog::eventFilter(watched, event);
}

}  // namespace velmora
