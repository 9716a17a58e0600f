// The desktop program's speed on the default library (KJV): opening a
// passage window on Psalm 119 and showing it (target: under 50 ms), paging
// one block forward (under 20 ms), and the start of the program to the first
// painted window with a desktop of one passage window (under 1 second).
// Needs the library beside the build (scripts/build-library BUILDDIR).

#include <benchmark/benchmark.h>

#include <QKeyEvent>

#include "bench/gui_program.h"
#include "display/qt/mwp_box.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"

namespace velmora {
namespace {

using bench::Library;
using bench::Program;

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

// A first start on a data directory that holds only the library: the modules
// are looked for, Davuv.Ira and the message files are written, and the
// program opens its first Bible at Genesis 1 (target: under 300 ms).
void BM_FirstStartToPaintedBible(benchmark::State& state) {
    std::string library = Library();
    if (library.empty()) return state.SkipWithError("the default library is not built");
    for (auto _ : state) {
        state.PauseTiming();
        Program p(library);
        p.seedFirstDesktop = true;
        state.ResumeTiming();
        if (!p.Start()) return state.SkipWithError("the program did not start");
        TMdiChild* w = p.window->CurrentChild();
        if (!w) return state.SkipWithError("no Bible opened");
        w->FireDisplayTimer();
        p.window->grab();
        state.PauseTiming();
        p.Stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStartToPaintedBible)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace velmora
