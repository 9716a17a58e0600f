#pragma once
// The print commands as the main window runs them: the print dialog in a
// mode, composing the document, and sending it to the printer (a PDF file
// the user names when no printer is installed, or the preview) or to a
// rich-text file; the printer options dialog; and printing a text window's
// own source.

#include <string>
#include <vector>

#include "output/print_composer.h"
#include "platform/qt/program_dialog.h"

class QWidget;

namespace velmora {

class DialogRunner;
class FileDialogs;
class MessageFile;
struct Platform;

struct PrintCommandServices {
    Platform& platform;
    PrintSources sources;
    MessageFile& messages;
    ProgramSettings& settings;
    DialogRunner& dialogs;
    FileDialogs& files;
    QWidget* parent;
    DialogLook look;
};

// Where the command starts from: the version to print in (a display slot,
// -1: none), the range the dialog offers, and the verses of a verse list.
struct PrintContext {
    int version = -1;
    std::string range;
    std::vector<int> verses;
};

// Runs the print dialog in a mode (PrintWhat) and prints what it asks for.
void RunPrintCommand(PrintCommandServices& s, int what, const PrintContext& context);
// The printer options dialog; OK stores the values in the settings.
void RunPrinterOptions(PrintCommandServices& s);
// Prints a rich-text source as it is (a text window's document).
void PrintSourceCommand(PrintCommandServices& s, const std::string& source,
                        const std::string& title, bool hebrewInReadingOrder);

}  // namespace velmora
