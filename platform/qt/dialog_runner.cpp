/*
 * Runs a dialog modally, or hands it to the next queued script: the dialog is shown, pending
 * events are processed once, the script acts, and a dialog still open afterwards is rejected. run_
 * counts every call.
 */
#include "platform/qt/dialog_runner.h"

#include <QCoreApplication>

namespace velmora {

int DialogRunner::Run(QDialog& dialog) {
    ++run_;
    if (scripts_.empty() && !autoCancel_) return dialog.exec();
    // Rejected is set first, so an auto-cancelled dialog, or one the script never closes, reports
    // Rejected.
    dialog.setResult(QDialog::Rejected);
    if (scripts_.empty()) return QDialog::Rejected;
    Script script = std::move(scripts_.front());
    scripts_.pop_front();
    dialog.show();
    QCoreApplication::processEvents();
    bool finished = false;
    auto connection =
        QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
    script(dialog);
    // The lambda holds a reference to the local flag, so it must be cut off before the flag goes
    // away.
    QObject::disconnect(connection);
    if (!finished) {
        dialog.reject();
        return QDialog::Rejected;
    }
    return dialog.result();
}

}  // namespace velmora
