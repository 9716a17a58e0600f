// Copying verses to the clipboard in the desktop program on the default
// library: Psalm 119 (176 verses) through the export dialog's OK, as rich
// text (the document composed, read into HTML and plain text, put on the
// clipboard; target: under 20 ms) and as plain text.
// Needs the library beside the build (scripts/build-library BUILDDIR).

#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "bench/gui_program.h"
#include "output/export_dialog_model.h"

namespace velmora {
namespace {

using bench::Library;
using bench::Program;

void BM_CopyPsalm119(benchmark::State& state, bool richText) {
    const std::string library = Library();
    if (library.empty()) return state.SkipWithError("the default library is not built");
    Program p(library);
    if (!p.Start()) return state.SkipWithError("the program did not start");
    ProgramServices& s = *p.services;
    ExportDialogModel model(ExportDialogServices{s.ops, s.codes, s.fonts, s.messages, s.settings,
                                                 s.history, s.clipboard},
                            0);
    for (auto _ : state) {
        if (!model.Ok("Ps 119:1-176", richText, false)) return state.SkipWithError("not copied");
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data->text().contains("119:1-176 KJV)")) return state.SkipWithError("no citation");
    state.counters["bytes"] = static_cast<double>(richText ? data->data("text/rtf").size()
                                                           : data->text().toUtf8().size());
    state.counters["messages"] = static_cast<double>(p.messages.shown().size());
}
BENCHMARK_CAPTURE(BM_CopyPsalm119, rich, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CopyPsalm119, plain, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
