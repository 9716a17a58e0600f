// Exporting and importing 5,000 notes, one file per note, as Import Notes
// and Export Notes do: the notes of Genesis 1:1 onwards in a note set of
// radix 50, exported to a folder, then imported (replacing) into a second
// set. The version whose references name the files is the KJV of a built
// library (the data directory of $VELMORA_HOME, as for search_bench).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/engine_interface.h"
#include "engine/verse_reference.h"
#include "notes/note_sets.h"
#include "notes/note_store.h"
#include "notes/note_transfer.h"
#include "notes/store_builder.h"
#include "platform/clock.h"
#include "platform/data_directory.h"
#include "platform/message_box.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

constexpr int kNotes = 5000;

struct Sets {
    std::unique_ptr<FileSystem> fs = MakePosixFileSystem();
    StderrMessageBox messages;
    SystemClock clock;
    Platform platform{*fs, messages, clock, nullptr};
    Engine engine{platform};
    EngineInterface ops{engine};
    NoteStore store{ops};
    std::string root, folder, range;
    bool ok = false;

    // Both benchmarks rely on ok, which stays false unless the KJV is registered, its display
    // options are accepted and the source store is written.
    Sets() {
        const std::string dir = JoinPath(ResolveDataDirectory(""), "bibleKJV") + "/";
        const int n = ops.RegisterVersion(dir);
        const int slot = ops.AddDisplaySlot(n, 1);
        if (n < 0 || ops.SetVOpt(slot, false, false, false) != kUseOk) {
            std::fprintf(stderr, "no KJV in %s (set VELMORA_HOME)\n", dir.c_str());
            return;
        }
        char pattern[] = "/tmp/velmora-bench-XXXXXX";
        // root keeps its trailing slash so that root + name below forms each set's path, and the
        // destructor removes all of it, both sets and the export folder included.
        root = std::string(mkdtemp(pattern)) + "/";
        folder = root + "files";
        FileLayer& files = ops.ModuleFiles();
        files.ForceDirectories(folder);
        // Both sets use radix 50 and are registered as note stores; Run passes index 0 to export
        // from source and index 1 to import into target.
        for (const char* name : {"source", "target"}) {
            CreateNoteSet(files, root, name, kRadixCode50, true, nullptr);
            ops.RecordStores().Register(kStoreNotes, root + name);
        }
        StoreBuild build;
        build.moduleDir = root + "source";
        build.kind = kStoreNotes;
        // Each verse v from 1 to kNotes gets one four-line note, with an empty third line and a
        // non-ASCII byte, so the transfer also handles blank lines and such bytes.
        for (int v = 1; v <= kNotes; ++v) {
            build.records[store.RecordOf(kStoreNotes, 0, v)] = {
                "A note on " + ops.ReferenceOfVerse(v, kNameAbbrev) + ", the first of its lines,",
                "and a second line of the same note with some \x82 more words in it,", "",
                "and a last line after an empty one."};
        }
        std::string error;
        ok = WriteStore(files, build, &error);
        if (!ok) std::fprintf(stderr, "%s\n", error.c_str());
        // The range covers verse 1 through verse kNotes with abbreviated names, so one
        // TransferRange call walks all the notes written above.
        range = ops.ReferenceOfVerse(1, kNameAbbrev) + " - " + ops.ReferenceOfVerse(kNotes, kNameAbbrev);
    }
    ~Sets() {
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }

    // Export goes into an empty folder, as the first export of a range does.
    void EmptyFolder() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder, ec);
    }

    // The returned RangeRun counts in done the notes moved; the benchmarks require it to equal
    // kNotes.
    RangeRun Run(int index, bool import) {
        TransferRequest r;
        r.kind = kStoreNotes;
        r.index = index;
        r.rangeText = range;
        r.folder = folder;
        r.import = import;
        return TransferRange(store, r);
    }
};

Sets& Bench() {
    // Built on first use and shared by both benchmarks, so the version is registered and the notes
    // written only once per process.
    static Sets s;
    return s;
}

void BM_Export5000Notes(benchmark::State& state) {
    Sets& s = Bench();
    if (!s.ok) return state.SkipWithError("no library");
    for (auto _ : state) {
        // Clearing the folder is left out of the timing so only the export is measured.
        state.PauseTiming();
        s.EmptyFolder();
        state.ResumeTiming();
        RangeRun run = s.Run(0, false);
        if (run.done != kNotes) return state.SkipWithError("not every note exported");
    }
}
BENCHMARK(BM_Export5000Notes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Import5000Notes(benchmark::State& state) {
    Sets& s = Bench();
    if (!s.ok) return state.SkipWithError("no library");
    for (auto _ : state) {
        state.PauseTiming();
        s.EmptyFolder();
        // Import needs the exported files, so each iteration first exports, untimed, into an empty
        // folder, then times the import into the target set.
        s.Run(0, false);
        state.ResumeTiming();
        RangeRun run = s.Run(1, true);
        if (run.done != kNotes) return state.SkipWithError("not every note imported");
    }
}
BENCHMARK(BM_Import5000Notes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace velmora
