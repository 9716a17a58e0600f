// The desktop program's speed on the default library (KJV): opening a
// passage window on Psalm 119 and showing it (target: under 50 ms), paging
// one block forward (under 20 ms), and the start of the program to the first
// painted window with a desktop of one passage window (under 1 second).
// Needs the library beside the build (scripts/build-library BUILDDIR).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/program_services.h"
#include "app/qt/main_window.h"
#include "config/startup.h"
#include "display/qt/mwp_box.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"
#include "platform/clock.h"
#include "platform/qt/qt_font_metrics.h"
#include "platform/qt/qt_message_box.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

QApplication& App() {
    static int argc = 1;
    static char name[] = "passage_gui_bench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}

std::string Library() {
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
    std::unique_ptr<ProgramObjects> objects;
    std::unique_ptr<ProgramServices> services;
    std::unique_ptr<TMDIForm> window;

    explicit Program(const std::string& library) {
        App();
        messages.SetAutoAnswer(true);
        char tmpl[] = "/tmp/velmora-bench-XXXXXX";
        data = mkdtemp(tmpl);
        fs::create_directory_symlink(fs::path(library) / "bibleKJV", data / "bibleKJV");
    }
    ~Program() {
        Stop();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    bool Start() {
        objects = std::make_unique<ProgramObjects>(platform, fonts);
        services = std::make_unique<ProgramServices>(objects->Services());
        StartupServices s{
            objects->ops,     objects->ctl, objects->messages, objects->settings, objects->state,
            objects->catalog, nullptr};
        StartupOptions options;
        options.dataOption = data.string();
        options.sourcePath = (fs::path(__FILE__).parent_path().parent_path() / "data").string();
        options.mountRoots.clear();
        options.useEnvironment = false;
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

// Psalm 119:1 in the KJV.
constexpr int kPsalm119 = 15939;

void BM_OpenPsalm119(benchmark::State& state) {
    std::string library = Library();
    if (library.empty()) return state.SkipWithError("the default library is not built");
    Program p(library);
    if (!p.Start()) return state.SkipWithError("the program did not start");
    for (auto _ : state) {
        TMdiChild* w = p.window->OpenPassageWindow(0, kPsalm119, {});
        w->mwpBox()->viewport()->grab();  // shown: laid out and painted
        state.PauseTiming();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPsalm119)->Unit(benchmark::kMillisecond);

void BM_PageOneBlockForward(benchmark::State& state) {
    std::string library = Library();
    if (library.empty()) return state.SkipWithError("the default library is not built");
    Program p(library);
    if (!p.Start()) return state.SkipWithError("the program did not start");
    TMdiChild* w = p.window->OpenPassageWindow(0, kPsalm119, {});
    w->FireDisplayTimer();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::ControlModifier);
    for (auto _ : state) {
        state.PauseTiming();
        w->ShowVersionAt(0, kPsalm119 - 200);  // somewhere in the Psalms, a chapter loaded
        w->FireDisplayTimer();
        state.ResumeTiming();
        w->FormKeyDown(&key);  // the next chapter comes in as the second block
        w->mwpBox()->viewport()->grab();
        state.PauseTiming();
        w->FireDisplayTimer();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PageOneBlockForward)->Unit(benchmark::kMillisecond);

void BM_StartToFirstPaintedWindow(benchmark::State& state) {
    std::string library = Library();
    if (library.empty()) return state.SkipWithError("the default library is not built");
    Program p(library);
    // A first start writes the default desktop with one window at John 3:16.
    if (!p.Start()) return state.SkipWithError("the program did not start");
    p.window->OpenPassageWindow(0, 26137, {});
    p.Stop();
    for (auto _ : state) {
        if (!p.Start()) return state.SkipWithError("the program did not start");
        p.window->grab();
        state.PauseTiming();
        p.Stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstPaintedWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace velmora
