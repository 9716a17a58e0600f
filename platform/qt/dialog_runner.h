#pragma once
// Runs the program's modal dialogs. Tests (and scripted runs) queue a script
// for the next dialog: the script gets the dialog, shown but without its own
// event loop, and acts on it (types, clicks); a dialog the script leaves open
// is cancelled. With auto-cancel on, unscripted dialogs are cancelled unseen.

#include <QDialog>
#include <deque>
#include <functional>

namespace velmora {

class DialogRunner {
  public:
    using Script = std::function<void(QDialog&)>;

    // QDialog::Accepted or QDialog::Rejected.
    int Run(QDialog& dialog);

    void QueueScript(Script script) { scripts_.push_back(std::move(script)); }
    void SetAutoCancel(bool on) { autoCancel_ = on; }
    int run() const { return run_; }
    bool pending() const { return !scripts_.empty(); }

  private:
    std::deque<Script> scripts_;
    bool autoCancel_ = false;
    int run_ = 0;
};

}  // namespace velmora
