#pragma once
// Shared by the GUI tests: the one QApplication of the test program (made on
// first use, offscreen unless told otherwise) and screenshots of scenarios
// into $VELMORA_SCREENSHOTS.

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace velmora::testing {

inline QApplication& GuiApp() {
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: Qt's own teardown at exit runs after other statics
    // are gone.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Where screenshots go (made when missing); empty when they are not wanted.
inline std::string ScreenshotDirectory() {
    const char* dir = std::getenv("VELMORA_SCREENSHOTS");
#ifdef VELMORA_SCREENSHOT_DIR
    // Under ctest: build/screenshots of the build the tests belong to.
    if (!dir || !*dir) dir = VELMORA_SCREENSHOT_DIR;
#endif
    if (!dir || !*dir) return {};
    QDir().mkpath(QString::fromLocal8Bit(dir));
    return dir;
}

// Saves the widget as <name>.png; returns the path (empty when screenshots
// are not wanted).
inline std::string SaveScreenshot(QWidget& widget, const std::string& name) {
    const std::string dir = ScreenshotDirectory();
    if (dir.empty()) return {};
    std::string path = dir + "/" + name + ".png";
    QApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(path.c_str()));
    return path;
}

}  // namespace velmora::testing
