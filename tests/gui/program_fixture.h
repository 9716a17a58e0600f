#pragma once
// A whole desktop program for GUI tests: a fresh data directory with the
// program's data files and small compiled versions, the program objects and
// the main window, started the way the program starts. Message boxes answer
// themselves (and are recorded); dialogs are run by scripts.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include "app/program_services.h"
#include "app/qt/main_window.h"
#include "display/qt/mwp_box.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"
#include "notes/qt/entry_dialog.h"
#include "output/qt/qt_clipboard.h"
#include "platform/clock.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/qt_font_metrics.h"
#include "platform/qt/qt_message_box.h"
#include "tests/gui/gui_support.h"
#include "tests/support/test_platform.h"
#include "tests/support/version_fixture.h"

namespace velmora::testing {

// A version of seven chapters: Genesis 5, 4 and 6 verses, Exodus 3 and 3,
// Matthew 4 and 4 (29 verses; Gen 2:1 is verse 6, Gen 3:1 verse 10, Exod 1:1
// verse 16, Matt 1:1 verse 22). Verse words name the version and place.
inline std::string SevenChapterSource(const std::string& name, bool strongs = false,
                                      bool footnote = false) {
    std::string s = "@name " + name + "\n@title " + name + " Test Version\n@date 2026\n";
    s += "@book Gen | Genesis | Gen\n@book Exod | Exodus | Exo\n@book Matt | Matthew | Mat\n";
    s += "@nt Matt\n";
    const struct {
        const char* code;
        std::vector<int> chapters;
    } books[] = {{"Gen", {5, 4, 6}}, {"Exod", {3, 3}}, {"Matt", {4, 4}}};
    for (const auto& b : books) {
        for (size_t c = 0; c < b.chapters.size(); ++c) {
            for (int v = 1; v <= b.chapters[c]; ++v) {
                std::string place =
                    std::string(b.code) + " " + std::to_string(c + 1) + ":" + std::to_string(v);
                s += place + " " + name + " text of " + place;
                if (strongs && std::string(b.code) == "Gen") s += " God <S430>";
                if (footnote && v == 1) s += " <fn>Or, a note</fn>";
                s += " and [more] words.\n";
            }
        }
    }
    return s;
}

// A short version of one chapter (5 verses): another canon.
inline std::string ShortSource(const std::string& name) {
    std::string s = "@name " + name + "\n@date 2026\n@book Gen | Genesis | Gen\n";
    for (int v = 1; v <= 5; ++v) s += "Gen 1:" + std::to_string(v) + " " + name + " verse.\n";
    return s;
}

// The default library (KJV, WEB, RV1909 and the study modules) when it has
// been built beside the tests (scripts/build-library); empty otherwise.
inline std::string LibraryDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    auto dir = exe.parent_path().parent_path() / "library";
    return std::filesystem::exists(dir / "bibleKJV" / "text.dat") ? dir.string() : std::string();
}

struct GuiProgram {
    TempDir data;
    // The real file system, which a test can tell to fail an operation.
    std::unique_ptr<FaultyFileSystem> fs = std::make_unique<FaultyFileSystem>();
    QtMessageBox messages;
    SystemClock clock;
    Platform platform{*fs, messages, clock};
    QtFontMetrics fonts;
    QtClipboard clipboard;
    std::unique_ptr<ProgramObjects> objects;
    std::unique_ptr<ProgramServices> services;
    std::unique_ptr<TMDIForm> window;
    // Whether a start without a desktop opens a Bible and binds the keys
    // (off: the tests count the windows they open themselves).
    bool seedFirstDesktop = false;
    // The module source folder (--cd); empty: none.
    std::string cdOption;
    // Whether the frame keeps the place the start gave it (off: a fixed
    // size, the same on every screen).
    bool keepFrame = false;

    GuiProgram() {
        GuiApp();
        messages.SetAutoAnswer(true);
    }
    ~GuiProgram() { Stop(); }

    void AddVersion(const std::string& name, const std::string& source) {
        BuildVersion(platform, data.File("bible" + name), source);
    }
    // A version directory of elsewhere (the real KJV), linked in.
    void LinkVersion(const std::string& dir, const std::string& as) {
        std::filesystem::create_directory_symlink(dir, data.File(as));
    }

    // A module of elsewhere (a directory or a file), linked in under its name.
    void LinkModule(const std::string& path) {
        const std::filesystem::path from(path);
        const std::string to = data.File(from.filename().string());
        if (std::filesystem::is_directory(from)) {
            std::filesystem::create_directory_symlink(from, to);
        } else {
            std::filesystem::create_symlink(from, to);
        }
    }

    // Starts the program; false when it could not.
    bool Start(const std::vector<std::string>& parameters = {}) {
        objects = std::make_unique<ProgramObjects>(platform, fonts, clipboard);
        services = std::make_unique<ProgramServices>(objects->Services());
        StartupServices s{
            objects->ops,     objects->ctl, objects->messages, objects->settings, objects->state,
            objects->catalog, nullptr};
        StartupOptions options;
        options.dataOption = data.path();
        options.cdOption = cdOption;
        options.sourcePath = std::string(VELMORA_SOURCE_DIR) + "/data";
        options.parameters = parameters;
        options.mountRoots.clear();
        options.useEnvironment = false;
        options.seedFirstDesktop = seedFirstDesktop;
        if (!StartupCheck(s, options)) return false;
        window = std::make_unique<TMDIForm>(*services);
        window->dialogs().SetAutoCancel(true);
        window->show();
        if (!window->FormShow(nullptr)) return false;
        if (!keepFrame) window->resize(1000, 700);
        Settle();
        return true;
    }

    // Ends the program as closing the main window does.
    void Stop() {
        if (!window) return;
        window->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        services.reset();
        objects.reset();
    }

    // Lets the windows finish their display (their timers fire now).
    void Settle() {
        QApplication::processEvents();
        if (!window) return;
        for (TMdiChild* c : window->registry().Children()) c->FireDisplayTimer();
        QApplication::processEvents();
    }

    std::vector<TMdiChild*> Windows() { return window->registry().Children(); }
    TMdiChild* Current() { return window->CurrentChild(); }

    // The version id of a short name (-1 when not installed).
    int VersionId(const std::string& name) {
        const ModuleNameTable& t = objects->settings.modules;
        for (int i = 0; i < t.Count(kBibleVersion); ++i) {
            if (t.NameAt(t.Range(kBibleVersion).first + i) == name) return i;
        }
        return -1;
    }

    // Opens a passage through the entry dialog (View Passage); returns the
    // dialog's error flag state: true when the entry was taken.
    bool ViewPassage(const std::string& reference, bool newWindow = false,
                     const std::string& screenshot = "") {
        bool taken = false;
        window->dialogs().QueueScript([&](QDialog& d) {
            auto& box = static_cast<TDialogBox&>(d);
            box.text()->setEditText(QString::fromStdString(reference));
            box.newWindow()->setChecked(newWindow);
            if (!screenshot.empty()) SaveScreenshot(box, screenshot);
            box.PressOk();
            taken = !box.isVisible();
        });
        window->RunCommand(32);
        Settle();
        return taken;
    }

    void Key(TMdiChild* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(w->mwpBox(), static_cast<Qt::Key>(key), mods);
        Settle();
    }
};

}  // namespace velmora::testing
