// Record windows in the desktop program on the default library: opening a
// lexicon entry in a new window and stepping an open one to the next entry,
// each to the text painted (target: under 20 ms), and the largest topic
// record (target: under 100 ms).
// Needs the library beside the build (scripts/build-library BUILDDIR).

#include <benchmark/benchmark.h>

#include "bench/gui_program.h"
#include "display/qt/mwp_box.h"
#include "display/qt/record_kind.h"
#include "display/qt/text_window.h"
#include "notes/store_keys.h"

namespace velmora {
namespace {

using bench::Program;
using bench::Started;

// The topic whose record is the largest in the library (552 lines, 53 KB).
constexpr int kLargestTopic = 2779;

void BM_OpenLexiconWindow(benchmark::State& state) {
    auto p = Started(state);
    if (!p) return;
    int key = 2316;
    for (auto _ : state) {
        TMdiChild* w = p->window->OpenNoteWindow(kStoreGreek, 0, key);
        if (!w) return state.SkipWithError("no window");
        w->mwpBox()->viewport()->grab();
        state.PauseTiming();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        key = key % 5000 + 1;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLexiconWindow)->Unit(benchmark::kMillisecond);

void BM_StepLexiconWindow(benchmark::State& state, int kind) {
    auto p = Started(state);
    if (!p) return;
    TMdiChild* w = p->window->OpenNoteWindow(kind, 0, 1);
    RecordKind* record = RecordOf(w);
    if (!record) return state.SkipWithError("no window");
    for (auto _ : state) {
        record->Step(1);
        w->mwpBox()->viewport()->grab();
    }
}
BENCHMARK_CAPTURE(BM_StepLexiconWindow, greek, kStoreGreek)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StepLexiconWindow, topics, kStoreTopics)->Unit(benchmark::kMillisecond);

void BM_LargestTopic(benchmark::State& state) {
    auto p = Started(state);
    if (!p) return;
    TMdiChild* w = p->window->OpenNoteWindow(kStoreTopics, 0, kLargestTopic);
    if (!w) return state.SkipWithError("no window");
    int lines = 0;
    for (auto _ : state) {
        w->Refresh(kLargestTopic);
        w->mwpBox()->viewport()->grab();
        lines = RecordOf(w)->lines();
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_LargestTopic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
