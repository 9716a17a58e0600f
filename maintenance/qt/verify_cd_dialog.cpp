/*
 * Builds the "Verify CD" dialog around a CdVerification and serves as its view: a status line, an
 * error list and the handling of pending events. Start runs the whole check inside RunCheck. The
 * window stays responsive only because ProcessPendingMessages calls processEvents during the run,
 * which is also how a Cancel click reaches check_.Cancel. With no module source folder, Start
 * stays disabled and the status explains what a module source is.
 */
#include "maintenance/qt/verify_cd_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "maintenance/module_source_text.h"
#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"

namespace velmora {

TVerifyCD::TVerifyCD(QWidget* parent, const DialogLook& look, FileLayer& files,
                     const std::string& cdRoot, const CdVerificationTexts& texts)
    : ProgramDialog(parent, look),
      check_(files, cdRoot, texts),
      texts_(texts),
      haveRoot_(!cdRoot.empty()) {
    setObjectName("VerifyCD");
    // Each caption comes from the texts passed in, with a placeholder given alongside.
    setWindowTitle(CaptionLine(texts.caption, "Verify CD*"));
    auto* label = new QLabel(CaptionLine(texts.errorListLabel, "Errors*"), this);
    label->setObjectName("ErrorListLab");
    errorList_ = new QPlainTextEdit(this);
    errorList_->setObjectName("ErrorList");
    errorList_->setReadOnly(true);
    errorList_->setLineWrapMode(QPlainTextEdit::NoWrap);
    errorList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    errorList_->setMinimumSize(640, errorList_->fontMetrics().height() * 12);
    label->setBuddy(errorList_);
    status_ = new QLabel(this);
    status_->setObjectName("Status");
    status_->setMinimumWidth(520);
    status_->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(errorList_, 1);
    layout->addWidget(status_);
    layout->addLayout(MakeButtons(CaptionLine(texts.okButton, "Start*"),
                                  CaptionLine(texts.cancelButton, "Cancel*"),
                                  CaptionLine(texts.helpButton, "Help*")));
    connect(okButton(), &QPushButton::clicked, this, [this] { RunCheck(); });
    // Close stops a running check before its next file (and closes).
    connect(cancelButton(), &QPushButton::clicked, this, [this] { check_.Cancel(); });
    check_.CountEntries();
    if (!haveRoot_) {
        // No module source known: there is nothing to check, and the person
        // is told what would be checked and how to name it.
        status_->setWordWrap(true);
        status_->setText(ToQt(kNoModuleSourceText));
        okButton()->setEnabled(false);
    }
}

void TVerifyCD::RunCheck() {
    if (running_) return;
    // running_ blocks a second Start click delivered by processEvents during a run; a dialog with
    // no root never runs.
    if (!haveRoot_) return;
    // Each run starts with an empty error list.
    errorList_->clear();
    running_ = true;
    okButton()->setEnabled(false);
    check_.CountEntries();
    // Blocks until the check ends or is cancelled, then re-enables Start.
    result_ = check_.Run(*this);
    running_ = false;
    okButton()->setEnabled(true);
}

void TVerifyCD::ShowStatus(const std::string& text) {
    status_->setText(ToQt(text));
    // repaint draws the new status at once instead of waiting for the next pass of the event loop.
    status_->repaint();
}

void TVerifyCD::AddErrorLine(const std::string& line) {
    errorList_->appendPlainText(ToQt(line));
}

void TVerifyCD::ProcessPendingMessages() {
    // Lets clicks and repaints through during a run, including the Cancel click that stops the
    // check.
    QCoreApplication::processEvents();
}

}  // namespace velmora
