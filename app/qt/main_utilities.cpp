// The Utilities commands of the main window: the calendar calculator, the
// check of the module source and the copy of module collections from it
// into the data directory.

#include "app/command_table.h"
#include "app/qt/main_window.h"
#include "calendar/qt/calendar_dialog.h"
#include "maintenance/qt/copy_cd_dialog.h"
#include "maintenance/qt/verify_cd_dialog.h"
#include "platform/qt/dialog_runner.h"

namespace velmora {

void TMDIForm::CalendarCommand() {
    TCalendarCalculator dialog(this, Look(), services_.messages, services_.platform.clock.Now());
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + kCalendarCommand); };
    dialogs_->Run(dialog);
}

void TMDIForm::VerifyCdCommand() {
    std::string root = services_.state.cdPath;
    if (root.empty()) root = services_.ctl.CdPath();
    TVerifyCD dialog(this, Look(), services_.ops.ModuleFiles(), root,
                     LoadCdVerificationTexts(services_.messages));
    dialog.onHelp = [this] { ShowHelp(kVerifyCdHelpContext); };
    dialogs_->Run(dialog);
}

void TMDIForm::CopyToDiskCommand() {
    TCopyCD dialog(this, Look(), services_.ops.ModuleFiles(), services_.ctl, services_.messages);
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + kCopyToDiskCommand); };
    dialogs_->Run(dialog);
}

}  // namespace velmora
