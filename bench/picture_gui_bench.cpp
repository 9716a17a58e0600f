// Picture windows in the desktop program on the default library's maps:
// opening the largest map in a new window until it is painted (target:
// under 100 ms), and a click that pans it to the other edge.
// Needs the library beside the build (scripts/build-library BUILDDIR).

#include <benchmark/benchmark.h>

#include <QScrollArea>

#include "bench/gui_program.h"
#include "display/qt/picture_kind.h"
#include "display/qt/text_window.h"

namespace velmora {
namespace {

using bench::Started;

// The map of the most pixels (each opened once); -1 when there is none.
int LargestMap(TMDIForm& window, int& pixels) {
    int best = -1;
    pixels = 0;
    for (int key = 0; key < 20; ++key) {
        TMdiChild* w = window.OpenPictureWindow(0, key);
        if (!w) continue;
        const QSize size = PictureOf(w)->picture().size();
        if (size.width() * size.height() > pixels) {
            pixels = size.width() * size.height();
            best = key;
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return best;
}

void BM_OpenLargestMap(benchmark::State& state) {
    auto p = Started(state);
    if (!p) return;
    int pixels = 0;
    const int key = LargestMap(*p->window, pixels);
    if (key < 0) return state.SkipWithError("the library has no maps");
    for (auto _ : state) {
        TMdiChild* w = p->window->OpenPictureWindow(0, key);
        if (!w) return state.SkipWithError("no window");
        PictureOf(w)->area()->viewport()->grab();
        state.PauseTiming();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["map"] = key;
    state.counters["pixels"] = pixels;
}
BENCHMARK(BM_OpenLargestMap)->Unit(benchmark::kMillisecond);

void BM_PanLargestMap(benchmark::State& state) {
    auto p = Started(state);
    if (!p) return;
    int pixels = 0;
    const int key = LargestMap(*p->window, pixels);
    if (key < 0) return state.SkipWithError("the library has no maps");
    TMdiChild* w = p->window->OpenPictureWindow(0, key);
    PictureKind* k = PictureOf(w);
    if (!k) return state.SkipWithError("no window");
    const QSize client = k->clientSize();
    bool right = true;
    for (auto _ : state) {
        // The pointer at one edge, then a click: the picture moves there.
        const int x = right ? client.width() - k->position().left : -k->position().left;
        k->MouseMoved(x, 0);
        k->Clicked();
        k->area()->viewport()->grab();
        right = !right;
    }
}
BENCHMARK(BM_PanLargestMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
