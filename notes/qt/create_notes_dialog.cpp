/*
 * Builds the dialog that names a new note set and picks its radix, then hands the work to the
 * owner's callbacks. OK cleans the typed name and creates the set through onCreate with the
 * checked radix's code, closing on success. Rebuild cleans the name and runs onRebuild with the
 * dialog disabled. During the rebuild, ShowStatus writes progress into the same name field.
 */
#include "notes/qt/create_notes_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "notes/note_sets.h"
#include "notes/presence_map.h"
#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// These are line numbers within message block kCreateNotesMessage. The four radix lines must stay
// consecutive, because the constructor reaches them as kRadix50Line + i.
enum CreateLine {
    kTitleLine = 0,
    kPromptLine,
    kRadixLine,
    kRadix50Line,
    kRadix25Line,
    kRadix12Line,
    kRadix5Line,
    kOkLine,
    kRebuildLine,
    kCancelLine,
    kHelpLine,
};

// The three arrays run parallel to radix_: index i of each belongs to radio button i, in the order
// 50, 25, 12, 5.
constexpr uint16_t kCodes[4] = {kRadixCode50, kRadixCode25, kRadixCode12, kRadixCode5};
const char* const kRadixNames[4] = {"Radix50", "Radix25", "Radix12", "Radix5"};
const char* const kRadixCaptions[4] = {"Radix 50*", "Radix 25*", "Radix 12*", "Radix 5*"};

}  // namespace

TCreateNotes::TCreateNotes(QWidget* parent, const DialogLook& look, MessageService& messages)
    : ProgramDialog(parent, look) {
    // Each caption is a line of the message block, with the starred text handed to CaptionLine as
    // its fallback.
    auto line = [&](int n, const char* fallback) {
        return CaptionLine(messages.GetMessageLine(kCreateNotesMessage, n), fallback);
    };
    setObjectName("TCreateNotes");
    setWindowTitle(line(kTitleLine, "New Note Set*"));
    auto* prompt = new QLabel(line(kPromptLine, "Name*"), this);
    prompt->setObjectName("Prompt");
    status_ = new QLineEdit(this);
    status_->setObjectName("Status");
    status_->setMinimumWidth(320);
    prompt->setBuddy(status_);
    auto* radix = new QGroupBox(line(kRadixLine, "Radix*"), this);
    radix->setObjectName("RadixLab");
    auto* radixRow = new QHBoxLayout(radix);
    for (int i = 0; i < 4; ++i) {
        radix_[i] = new QRadioButton(line(kRadix50Line + i, kRadixCaptions[i]), radix);
        radix_[i]->setObjectName(kRadixNames[i]);
        radixRow->addWidget(radix_[i]);
    }
    rebuild_ = new QPushButton(line(kRebuildLine, "Rebuild*"), this);
    rebuild_->setObjectName("CmdRebuild");
    // It is kept from becoming the default button when it has focus, so Enter does not start a
    // rebuild.
    rebuild_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(status_);
    layout->addWidget(radix);
    QHBoxLayout* buttons =
        MakeButtons(line(kOkLine, "OK*"), line(kCancelLine, "Cancel*"), line(kHelpLine, "Help*"));
    buttons->insertWidget(1, rebuild_);
    layout->addLayout(buttons);
    connect(okButton(), &QPushButton::clicked, this, &TCreateNotes::PressOk);
    connect(rebuild_, &QPushButton::clicked, this, &TCreateNotes::PressRebuild);
}

uint16_t TCreateNotes::RadixCode() const {
    for (int i = 0; i < 4; ++i) {
        if (radix_[i]->isChecked()) return kCodes[i];
    }
    // With no option checked, the set gets the 50-record radix code.
    return kRadixCode50;
}

void TCreateNotes::ShowStatus(const std::string& text) {
    status_->setText(PathToQt(text));
    status_->repaint();
    // The rebuild runs on this thread, so events are processed here for the new text to paint.
    // User input is excluded so no click is handled mid-run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::string TCreateNotes::TakeName() {
    const std::string name = CleanNoteSetName(FromQt(status_->text().trimmed()));
    status_->setText(ToQt(name));
    return name;
}

void TCreateNotes::PressOk() {
    const std::string name = TakeName();
    // An empty cleaned name keeps the dialog open with the cursor back in the name field.
    if (name.empty()) {
        status_->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An unset onCreate counts as success and just closes the dialog. A false result keeps the
    // dialog open for another name.
    const bool done = !onCreate || onCreate(name, RadixCode());
    QApplication::restoreOverrideCursor();
    if (done) accept();
}

void TCreateNotes::PressRebuild() {
    const std::string name = TakeName();
    if (name.empty()) {
        status_->setFocus();
        return;
    }
    if (!onRebuild) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The dialog is disabled for the run. The cleaned name is written back afterwards because
    // ShowStatus replaced it with file names, and the dialog stays open.
    setEnabled(false);
    onRebuild(name);
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    status_->setText(ToQt(name));
}

}  // namespace velmora
