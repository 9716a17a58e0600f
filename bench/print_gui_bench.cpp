// Printing in the desktop program on the default library: the whole book of
// Psalms in the KJV composed (header, chapter headings, 2461 verses) and
// printed through the print interpreter to a PDF file (target: under 2 s),
// and the composing alone.
// Needs the library beside the build (scripts/build-library BUILDDIR).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/gui_program.h"
#include "output/print_composer.h"
#include "output/printer_options.h"
#include "output/qt/print_output.h"

namespace velmora {
namespace {

using bench::Program;
using bench::Started;

std::string ComposePsalms(Program& p, PrintRequest& request, std::vector<int>& verses) {
    ProgramObjects& o = *p.objects;
    o.ops.SetVOpt(0, false, false, false);
    if (verses.empty()) verses = RangeVerses(o.ops, "Ps 1:1-150:6");
    PrintSources sources{o.ops, o.codes, o.fonts, o.settings, o.notes};
    SourceSink sink;
    ComposeVerses(sources, verses, request, sink);
    return sink.source();
}

void BM_ComposePsalms(benchmark::State& state) {
    auto p = Started(state);
    if (!p) return;
    PrintRequest request;
    std::vector<int> verses;
    size_t bytes = 0;
    for (auto _ : state) bytes = ComposePsalms(*p, request, verses).size();
    state.counters["verses"] = static_cast<double>(verses.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ComposePsalms)->Unit(benchmark::kMillisecond);

void BM_PrintPsalmsToPdf(benchmark::State& state, bool twoColumns) {
    auto p = Started(state);
    if (!p) return;
    const std::string pdf = (p->data / "psalms.pdf").string();
    PrintRequest request;
    std::vector<int> verses;
    for (auto _ : state) {
        PrintJob job{ComposePsalms(*p, request, verses),
                     PrintLayoutOf(p->objects->settings),
                     "Psalms %n",
                     twoColumns,
                     false,
                     1};
        std::string error;
        if (!PrintJobToPdf(p->platform.fs, job, pdf, error)) {
            return state.SkipWithError(error.c_str());
        }
    }
    state.counters["verses"] = static_cast<double>(verses.size());
    state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
}
BENCHMARK_CAPTURE(BM_PrintPsalmsToPdf, one_column, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintPsalmsToPdf, two_columns, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
