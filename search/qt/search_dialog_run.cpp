/*
 * Builds the search model and a TSearch over it, connects help and the word wheel, runs the dialog
 * through the runner, and copies the model's outcome into a SearchDialogResult only when the
 * dialog was accepted.
 */
#include "search/qt/search_dialog_run.h"

#include "config/settings_program.h"
#include "search/qt/search_dialog.h"
#include "search/qt/word_wheel_dialog.h"

namespace velmora {

SearchDialogResult RunSearchDialog(QWidget* parent, const DialogLook& look, DialogRunner& dialogs,
                                   const SearchDialogServices& services, SearchDialogHost& host,
                                   bool phrase) {
    SearchDialogModel model(services.ops, services.messages, services.settings, services.history,
                            services.search, host, phrase);
    TSearch dialog(parent, look, model);
    dialog.onHelp = [&model] { model.ShowHelp(); };
    // Each call builds a new WordWheelModel over the settings' current search text. It is true
    // only when the box was accepted and OK replaced the word, which tells TSearch that the
    // corrected query can be searched again.
    dialog.wordWheel = [&] {
        WordWheelModel wheel(services.ops, services.messages, services.search,
                             services.settings.window.SearchText);
        TWordWheel box(&dialog, look, wheel);
        box.onHelp = [&host] { host.ShowHelp(kWordWheelHelp); };
        return dialogs.Run(box) == QDialog::Accepted && box.replaced();
    };
    SearchDialogResult result;
    // A dialog that is not accepted hands back the default result, with ready false.
    if (dialogs.Run(dialog) != QDialog::Accepted) return result;
    result.ready = true;
    result.version = model.version();
    result.phrase = model.phrase();
    result.newWindow = model.newWindow();
    result.saved = model.saved();
    return result;
}

}  // namespace velmora
