// Searching in the desktop program on the default library (KJV): from a
// query accepted in the search dialog to the first screen of results painted
// (target: under 30 ms for "love" and for "the", 24,091 verses), a phrase
// search's results checked from top to bottom as they scroll (under 100 ms),
// and the program's memory after a thousand searches (it stays where it was).
// Needs the library beside the build (scripts/build-library BUILDDIR).

#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <fstream>

#include "bench/gui_program.h"
#include "display/qt/list_kind.h"
#include "display/qt/mwp_box.h"
#include "display/qt/text_window.h"
#include "search/search_engine.h"

namespace velmora {
namespace {

using bench::Library;
using bench::Program;

// The search the dialog runs on OK, then the results in the search window.
TMdiChild* SearchAndShow(Program& p, const std::string& query, bool phrase) {
    SearchEngine& search = p.objects->search;
    p.objects->ops.SetVOpt(0, false, false, false);
    std::vector<int16_t> saved;
    const int r = phrase ? search.PhraseSearch(query, saved) : search.WordSearch(query, saved);
    if (r != kSearchOk) return nullptr;
    return p.window->OpenSearchWindow(saved, query, 0, {}, search.state().verifyNow, false);
}

void BM_SearchToFirstPaintedResults(benchmark::State& state, const char* query) {
    std::string library = Library();
    if (library.empty()) return state.SkipWithError("the default library is not built");
    Program p(library);
    if (!p.Start()) return state.SkipWithError("the program did not start");
    for (auto _ : state) {
        TMdiChild* w = SearchAndShow(p, query, false);
        if (!w) return state.SkipWithError("the search failed");
        w->mwpBox()->viewport()->grab();  // shown: laid out and painted
    }
}
BENCHMARK_CAPTURE(BM_SearchToFirstPaintedResults, love, "love")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchToFirstPaintedResults, the, "the")->Unit(benchmark::kMillisecond);

// Ctrl+End checks every verse left, then shows the last page.
void BM_PhraseResultsCheckedToTheEnd(benchmark::State& state) {
    std::string library = Library();
    if (library.empty()) return state.SkipWithError("the default library is not built");
    Program p(library);
    if (!p.Start()) return state.SkipWithError("the program did not start");
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TMdiChild* w = SearchAndShow(p, "the son of", true);
        if (!w) return state.SkipWithError("the search failed");
        state.ResumeTiming();
        w->FormKeyDown(&end);
        w->mwpBox()->viewport()->grab();
        count = ListOf(w)->count();
    }
    state.counters["verses"] = count;
}
BENCHMARK(BM_PhraseResultsCheckedToTheEnd)->Unit(benchmark::kMillisecond);

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// A thousand searches of varied queries, each shown; the growth of the
// resident set from after the first hundred to the end.
void BM_ThousandSearchesMemory(benchmark::State& state) {
    std::string library = Library();
    if (library.empty()) return state.SkipWithError("the default library is not built");
    Program p(library);
    if (!p.Start()) return state.SkipWithError("the program did not start");
    const char* queries[] = {"love", "faith & works", "the", "grace | mercy", "lov*"};
    long settled = 0;
    long last = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            if (i == 100) settled = ResidentKilobytes();
            if (!SearchAndShow(p, queries[i % 5], false)) {
                return state.SkipWithError("the search failed");
            }
        }
        last = ResidentKilobytes();
    }
    state.counters["rss_kb"] = static_cast<double>(last);
    state.counters["growth_kb"] = static_cast<double>(last - settled);
}
BENCHMARK(BM_ThousandSearchesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace velmora
