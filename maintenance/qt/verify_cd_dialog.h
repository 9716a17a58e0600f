#pragma once
// TVerifyCD: checks every file of the module source against Filechk.Lst and
// Filechk.CRC (CdVerification) and lists each damaged, missing or badly
// named file, one line each. Start runs the check, showing each file as it
// goes; Close (or Esc) stops a running check before its next file and closes
// the dialog. Nothing on disk is changed. Words from message 581.

#include <string>

#include "maintenance/cd_verification.h"
#include "platform/qt/program_dialog.h"

class QLabel;
class QPlainTextEdit;

namespace velmora {

class TVerifyCD : public ProgramDialog, public CdVerificationView {
    Q_OBJECT
  public:
    // cdRoot: the module source folder (empty: none known).
    TVerifyCD(QWidget* parent, const DialogLook& look, FileLayer& files, const std::string& cdRoot,
              const CdVerificationTexts& texts);

    // CmdOK: runs the check.
    void RunCheck();
    bool running() const { return running_; }
    const CdVerificationResult& result() const { return result_; }
    QPlainTextEdit* errorList() const { return errorList_; }
    QLabel* status() const { return status_; }

    // CdVerificationView.
    void ShowStatus(const std::string& text) override;
    void AddErrorLine(const std::string& line) override;
    void ProcessPendingMessages() override;

  private:
    CdVerification check_;
    CdVerificationTexts texts_;
    bool haveRoot_;
    bool running_ = false;
    CdVerificationResult result_;
    QPlainTextEdit* errorList_;
    QLabel* status_;
};

}  // namespace velmora
