// Decoding a whole Bible: every verse of a full-size (31102-verse) version
// into its verse line, with the version opened once. Also the compiler's time
// for such a version. The version is compiled from the synthetic source
// (tools/synthetic_source.h) into a temporary directory.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "display/ht_rep.h"
#include "engine/engine.h"
#include "engine/engine_interface.h"
#include "engine/verse_decoder.h"
#include "engine/verse_text.h"
#include "platform/clock.h"
#include "platform/data_directory.h"
#include "platform/message_box.h"
#include "tools/synthetic_source.h"
#include "tools/version_compiler.h"

namespace velmora {
namespace {

// Holds the file system, stderr message box and clock that platform is built from; platform is
// declared last, so those members are constructed before it.
struct BenchPlatform {
    std::unique_ptr<FileSystem> fs = MakePosixFileSystem();
    StderrMessageBox messages;
    SystemClock clock;
    Platform platform{*fs, messages, clock, nullptr};
};

// A function-local static, made on first use and shared by every benchmark in the run, so all
// compiles and engines use one platform.
BenchPlatform& Bench() {
    static BenchPlatform p;
    return p;
}

// Caches the synthetic source for each Strong's flag, so each text is generated at most once per
// run; the map has at most two entries and its nodes do not move, so the returned reference stays
// valid.
const std::string& Source(bool strongs) {
    static std::map<bool, std::string> sources;
    auto it = sources.find(strongs);
    if (it == sources.end())
        it = sources.emplace(strongs, SyntheticBibleSource(1611, strongs)).first;
    return it->second;
}

// Creates the directory if it is missing, keeps it if it exists, and returns it with a trailing
// slash, the form in which directories are passed to the compiler and to Register here.
std::string Directory(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("velmora-bench-" + name);
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
}

// Compiles once per configuration; returns the version directory.
std::string Version(int revision, bool wordTokens, DictionaryLayout layout, bool strongs) {
    // Keyed by configuration: revision 6, byte tokens, layout 0 and no Strong's give "r6b0"; word
    // tokens with Strong's give "r6w0s".
    static std::map<std::string, std::string> built;
    const std::string name = "r" + std::to_string(revision) + (wordTokens ? "w" : "b") +
                             std::to_string(static_cast<int>(layout)) + (strongs ? "s" : "");
    auto it = built.find(name);
    if (it != built.end()) return it->second;
    CompileOptions o;
    o.revision = revision;
    o.wordTokens = wordTokens;
    o.layout = layout;
    std::string error;
    const std::string dir = Directory(name);
    // There is no benchmark state here to skip with, so a failed compile ends the process.
    if (!CompileVersionText(Bench().platform, Source(strongs), o, dir, nullptr, error)) {
        std::fprintf(stderr, "compile failed: %s\n", error.c_str());
        std::abort();
    }
    built[name] = dir;
    return dir;
}

void BM_CompileFullSize(benchmark::State& state) {
    // Argument 0 or 1 picks the source without or with Strong's numbers; every iteration compiles
    // into the same directory with default options.
    const std::string& source = Source(state.range(0) != 0);
    const std::string dir = Directory("compile");
    CompileSummary summary;
    for (auto _ : state) {
        std::string error;
        CompileOptions o;
        if (!CompileVersionText(Bench().platform, source, o, dir, &summary, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    // summary holds what the last iteration's compile reported.
    state.counters["verses"] = summary.verses;
    state.counters["words"] = summary.dictionaryWords;
    state.counters["text.dat"] = static_cast<double>(summary.textBytes);
    state.counters["xref.dat"] = static_cast<double>(summary.xrefBytes);
}
// Only three iterations are run, since each one compiles a full Bible.
BENCHMARK(BM_CompileFullSize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// GETEXT and VerseToText over every verse. Args: revision, word tokens,
// dictionary layout, Strong's numbers (present and shown).
void BM_DecodeWholeBible(benchmark::State& state) {
    const bool strongs = state.range(3) != 0;
    const std::string dir = Version(static_cast<int>(state.range(0)), state.range(1) != 0,
                                    static_cast<DictionaryLayout>(state.range(2)), strongs);
    // The version is registered and opened once, outside the timed loop, so only decoding is
    // measured.
    Engine engine(Bench().platform);
    const int version = engine.registry().Register(dir);
    const int slot = engine.registry().AddDisplaySlot(version, 1);
    // The flag that chose the version with Strong's numbers is also passed here, matching the note
    // above: present and shown.
    if (engine.SetVOpt(slot, false, false, strongs) != kUseOk) {
        state.SkipWithError("version does not open");
        return;
    }
    // Read after SetVOpt, from the header of the version it opened.
    const int verses = engine.header().verseCount();
    std::string line;
    size_t characters = 0;
    for (auto _ : state) {
        // Reset on each iteration so that the counter reports a single pass over the Bible.
        characters = 0;
        for (int v = 1; v <= verses; ++v) {
            line.clear();
            // Verse numbers run from 1, and the int16_t cast holds them, since 31102 is below
            // 32767.
            GETEXT(engine, static_cast<int16_t>(v));
            VerseToText(engine, line, "");
            characters += line.size();
        }
        benchmark::DoNotOptimize(characters);
    }
    // kIsIterationInvariantRate multiplies verses by the iteration count and divides by the time,
    // giving verses per second.
    state.counters["verses/s"] = benchmark::Counter(static_cast<double>(verses),
                                                    benchmark::Counter::kIsIterationInvariantRate);
    state.counters["chars"] = static_cast<double>(characters);
}
// Row {6, 0, 0, 0} is the baseline, and each other row changes one argument from it.
BENCHMARK(BM_DecodeWholeBible)
    ->ArgNames({"rev", "words", "layout", "strongs"})
    ->Args({6, 0, 0, 0})
    ->Args({7, 0, 0, 0})
    ->Args({6, 1, 0, 0})
    ->Args({6, 0, 1, 0})
    ->Args({6, 0, 2, 0})
    ->Args({6, 0, 0, 1})
    ->Unit(benchmark::kMillisecond);

// Every full-size version of the library (the data directory's "bible*"
// directories of 31102 verses), when there is one.
void BM_DecodeLibraryVersions(benchmark::State& state) {
    std::vector<std::string> dirs;
    const std::string data = ResolveDataDirectory("");
    std::error_code ec;
    // With the error_code overload, a missing data directory yields no entries instead of
    // throwing, and the benchmark then skips.
    for (const auto& e : std::filesystem::directory_iterator(data, ec)) {
        const std::string name = e.path().filename().string();
        // rfind(prefix, 0) == 0 tests the start of the name; the length test leaves out a
        // directory named just bible or Bible.
        if (e.is_directory() && name.size() > 5 &&
            (name.rfind("bible", 0) == 0 || name.rfind("Bible", 0) == 0)) {
            dirs.push_back(e.path().string() + "/");
        }
    }
    Engine engine(Bench().platform);
    std::vector<int> slots;
    for (const std::string& dir : dirs) {
        const int version = engine.registry().Register(dir);
        const int slot = engine.registry().AddDisplaySlot(version, 1);
        // Only versions that open and have the full 31102 verses are kept.
        if (engine.SetVOpt(slot, false, false, false) == kUseOk &&
            engine.header().verseCount() == 31102) {
            slots.push_back(slot);
        }
    }
    if (slots.empty()) {
        state.SkipWithError("no full-size version in the data directory");
        return;
    }
    std::string line;
    for (auto _ : state) {
        for (int slot : slots) {
            // Reopens this slot's version before its verses are decoded, and this switch is part
            // of the timed work.
            engine.SetVOpt(slot, false, false, false);
            for (int v = 1; v <= 31102; ++v) {
                line.clear();
                GETEXT(engine, static_cast<int16_t>(v));
                VerseToText(engine, line, "");
            }
        }
        benchmark::DoNotOptimize(line);
    }
    state.counters["versions"] = static_cast<double>(slots.size());
    // The rate covers every kept version: two versions count 62204 verses per iteration.
    state.counters["verses/s"] = benchmark::Counter(31102.0 * static_cast<double>(slots.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DecodeLibraryVersions)->Unit(benchmark::kMillisecond);

// The finished plain line (GetVerseText, output mode 3) of every verse.
void BM_PlainLinesWholeBible(benchmark::State& state) {
    // The same configuration as the first row of BM_DecodeWholeBible, so within one run its
    // compile is reused.
    const std::string dir = Version(6, false, DictionaryLayout::Front, false);
    Engine engine(Bench().platform);
    EngineInterface ui(engine);
    HTRep codes(Bench().platform, ui);
    // The display codes are loaded and set to plain output before they are handed to ui for
    // GetVerseText.
    codes.LoadDisplayCodes(false);
    codes.SetOutputMode(kOutputPlain);
    ui.SetCodeTranslation(codes);
    const int version = engine.registry().Register(dir);
    if (engine.SetVOpt(engine.registry().AddDisplaySlot(version, 1), false, false, false) !=
        kUseOk) {
        state.SkipWithError("version does not open");
        return;
    }
    const int verses = engine.header().verseCount();
    std::string line;
    for (auto _ : state) {
        // line is reused across calls, and DoNotOptimize after the pass keeps the work from being
        // discarded.
        for (int v = 1; v <= verses; ++v) ui.GetVerseText(v, line, kLabelFullName);
        benchmark::DoNotOptimize(line);
    }
    state.counters["verses/s"] = benchmark::Counter(static_cast<double>(verses),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PlainLinesWholeBible)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
