// Velmora Text, the desktop program: reads the command line, runs the
// start-up check, creates the main window and runs it.
//   velmora [--data DIR] [--cd DIR] [--quit-after-start] [desktop-name]
// --quit-after-start starts as usual, shows the windows and quits once they
// are up (exit 0), without anyone at the screen: a check that an installed
// copy starts.

#include <QApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "app/program_services.h"
#include "app/qt/main_window.h"
#include "app/qt/program_icon.h"
#include "app/qt/qt_startup_ui.h"
#include "config/startup.h"
#include "engine/fatal.h"
#include "output/qt/qt_clipboard.h"
#include "platform/clock.h"
#include "platform/qt/qt_font_metrics.h"
#include "platform/qt/qt_message_box.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora Text");
    QApplication::setWindowIcon(velmora::ProgramIcon());
    // Ties the windows to the installed velmora.desktop entry.
    QGuiApplication::setDesktopFileName("velmora");

    velmora::StartupOptions options;
    std::vector<std::string> args(argv + 1, argv + argc);
    bool quitAfterStart = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--quit-after-start") {
            quitAfterStart = true;
        } else if ((a == "--data" || a == "--cd") && i + 1 < args.size()) {
            (a == "--data" ? options.dataOption : options.cdOption) = args[++i];
        } else if (a.rfind("--data=", 0) == 0) {
            options.dataOption = a.substr(7);
        } else if (a.rfind("--cd=", 0) == 0) {
            options.cdOption = a.substr(5);
        } else {
            options.parameters.push_back(a);
        }
    }

    auto fs = velmora::MakePosixFileSystem();
    velmora::QtMessageBox messages;
    velmora::SystemClock clock;
    velmora::Platform platform{*fs, messages, clock};
    velmora::QtFontMetrics fonts;
    velmora::QtClipboard clipboard;
    velmora::ProgramObjects objects(platform, fonts, clipboard);
    velmora::ProgramServices services = objects.Services();
    velmora::QtStartupUi ui(objects.state);
    velmora::StartupServices startup{
        objects.ops,     objects.ctl, objects.messages, objects.settings, objects.state,
        objects.catalog, &ui};
    try {
        if (!velmora::StartupCheck(startup, options)) return 0;  // another copy runs
    } catch (const velmora::OperationAbort&) {
        return 1;
    }

    velmora::TMDIForm window(services);
    messages.SetParent(&window);
    ui.SetWindowToRaise(&window);
    window.show();
    if (!window.FormShow(&ui)) {
        ui.CloseOpeningScreen();
        return 1;
    }
    ui.CloseOpeningScreen();
    if (quitAfterStart) QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
