#pragma once
// The desktop program on the default library's KJV, for the GUI benchmarks:
// a data directory holding links to the library's KJV, lexicons and topics, the program objects
// and the main window, started and stopped as the program does.
// Needs the library beside the build (scripts/build-library BUILDDIR).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/program_services.h"
#include "app/qt/main_window.h"
#include "config/startup.h"
#include "output/qt/qt_clipboard.h"
#include "platform/clock.h"
#include "platform/qt/qt_font_metrics.h"
#include "platform/qt/qt_message_box.h"

namespace velmora::bench {

namespace fs = std::filesystem;

// The QApplication of a GUI benchmark, made by its main (gui_bench_main.cpp)
// and destroyed when main returns, as the program's is: one kept in a static
// would be destroyed at exit after Qt's own globals (the input devices a key
// event registers), and the process would end with a crash.
inline QApplication& App() {
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

inline std::string Library() {
    std::error_code ec;
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "library";
    return fs::exists(dir / "bibleKJV" / "text.dat") ? dir.string() : std::string();
}

// A data directory holding a link to the library's KJV.
struct Program {
    fs::path data;
    std::unique_ptr<FileSystem> files = MakePosixFileSystem();
    QtMessageBox messages;
    SystemClock clock;
    Platform platform{*files, messages, clock};
    QtFontMetrics fonts;
    QtClipboard clipboard;
    std::unique_ptr<ProgramObjects> objects;
    std::unique_ptr<ProgramServices> services;
    std::unique_ptr<TMDIForm> window;
    // Whether a start without a desktop opens a Bible and binds the keys.
    bool seedFirstDesktop = false;

    explicit Program(const std::string& library) {
        App();
        messages.SetAutoAnswer(true);
        char tmpl[] = "/tmp/velmora-bench-XXXXXX";
        data = mkdtemp(tmpl);
        fs::create_directory_symlink(fs::path(library) / "bibleKJV", data / "bibleKJV");
        // The lexicons, topics and maps too (read only; the note sets stay out).
        for (const auto& entry : fs::directory_iterator(library)) {
            const std::string name = entry.path().filename().string();
            for (const char* stem : {"greek", "hebrew", "topics", "image"}) {
                if (name.rfind(stem, 0) == 0)
                    fs::create_directory_symlink(entry.path(), data / name);
            }
        }
        // A large library (bench/library_scale.sh): every module of the folder
        // VELMORA_BENCH_EXTRA not already here, linked in too.
        if (const char* extra = std::getenv("VELMORA_BENCH_EXTRA"); extra && *extra) {
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(extra, ec)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("Davuv.Ira", 0) == 0 || name.rfind("DeskTop.", 0) == 0) continue;
                if (fs::exists(fs::symlink_status(data / name))) continue;
                fs::create_symlink(fs::canonical(entry.path()), data / name, ec);
            }
        }
    }
    ~Program() {
        Stop();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    bool Start() {
        objects = std::make_unique<ProgramObjects>(platform, fonts, clipboard);
        services = std::make_unique<ProgramServices>(objects->Services());
        StartupServices s{
            objects->ops,     objects->ctl, objects->messages, objects->settings, objects->state,
            objects->catalog, nullptr};
        StartupOptions options;
        options.dataOption = data.string();
        options.sourcePath = (fs::path(__FILE__).parent_path().parent_path() / "data").string();
        options.mountRoots.clear();
        options.useEnvironment = false;
        options.seedFirstDesktop = seedFirstDesktop;
        if (!StartupCheck(s, options)) return false;
        window = std::make_unique<TMDIForm>(*services);
        window->resize(1000, 700);
        window->show();
        return window->FormShow(nullptr);
    }
    void Stop() {
        if (!window) return;
        window->close();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        services.reset();
        objects.reset();
    }
};

// The program started on the library; null (the benchmark skipped) when it
// cannot be.
inline std::unique_ptr<Program> Started(benchmark::State& state) {
    const std::string library = Library();
    if (library.empty()) {
        state.SkipWithError("the default library is not built");
        return nullptr;
    }
    auto p = std::make_unique<Program>(library);
    if (!p->Start()) {
        state.SkipWithError("the program did not start");
        return nullptr;
    }
    return p;
}

}  // namespace velmora::bench
