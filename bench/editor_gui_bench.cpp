// The note editor in the desktop program on the default library's KJV:
// opening an editor on a note of 552 lines (the size of the largest topic)
// to its text shown, and saving it back through the store's crash-safe
// write (target: under 50 ms each). The note set is made for the benchmark
// in its own data directory.
// Needs the library beside the build (scripts/build-library BUILDDIR).

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>

#include "bench/gui_program.h"
#include "display/qt/editor_kind.h"
#include "display/qt/text_window.h"
#include "notes/note_sets.h"

namespace velmora {
namespace {

using bench::Library;
using bench::Program;

constexpr int kJohn316 = 26137;
constexpr int kLines = 552;

// A started program with a note set "bench" holding a long note on John 3:16.
std::unique_ptr<Program> WithNote(benchmark::State& state) {
    const std::string library = Library();
    if (library.empty()) {
        state.SkipWithError("the default library is not built");
        return nullptr;
    }
    auto p = std::make_unique<Program>(library);
    FileLayer files(p->platform);
    const std::string root = p->data.string() + "/";
    if (CreateNoteSet(files, root, "bench", 0x50, true, nullptr) != CreateResult::Created) {
        state.SkipWithError("no note set");
        return nullptr;
    }
    if (!p->Start()) {
        state.SkipWithError("the program did not start");
        return nullptr;
    }
    std::vector<std::string> note;
    for (int i = 0; i < kLines; ++i) {
        note.push_back("Line " + std::to_string(i) + " of a long note, with words to wrap and read.");
    }
    if (p->objects->notes.WriteRecordLines(kNoteSet, 0, kJohn316, note, false) != kWriteOk) {
        state.SkipWithError("the note could not be written");
        return nullptr;
    }
    return p;
}

TMdiChild* OpenEditor(Program& p) {
    const EditorFile f =
        ExportForEditing(p.objects->notes, kNoteSet, 0, "John 3:16", p.data.string());
    if (f.message != 0) return nullptr;
    return p.window->OpenEditor(kNoteSet, 0, f.key, f.path);
}

void BM_OpenNoteEditor(benchmark::State& state) {
    auto p = WithNote(state);
    if (!p) return;
    for (auto _ : state) {
        TMdiChild* w = OpenEditor(*p);
        if (!w) return state.SkipWithError("no editor");
        w->FireDisplayTimer();
        w->grab();
        state.PauseTiming();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenNoteEditor)->Unit(benchmark::kMillisecond);

void BM_SaveNote(benchmark::State& state) {
    auto p = WithNote(state);
    if (!p) return;
    TMdiChild* w = OpenEditor(*p);
    auto* editor = w ? dynamic_cast<const EditorKind*>(&w->behaviour()) : nullptr;
    if (!editor) return state.SkipWithError("no editor");
    auto* memo = w->findChild<QPlainTextEdit*>("MemoBox");
    for (auto _ : state) {
        state.PauseTiming();
        memo->moveCursor(QTextCursor::End);
        memo->insertPlainText(" more");
        state.ResumeTiming();
        if (!const_cast<EditorKind*>(editor)->Save()) return state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_SaveNote)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
