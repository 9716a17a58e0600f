// Searching the KJV of a built library, in process: the version is opened
// once, then each query runs again and again in the one search workspace.
// "search" figures are the search alone (what the search dialog waits for);
// "verified" figures also settle every verse found that the index cannot
// decide (lazy elimination over the whole list, as velmora-tool search does
// before it prints the count).
//
// The library is the data directory of $VELMORA_HOME (velmora-tool --data
// DIR library builds one); bench/compare_search.sh sets it.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "engine/engine_interface.h"
#include "platform/clock.h"
#include "platform/data_directory.h"
#include "platform/message_box.h"
#include "platform/path_util.h"
#include "search/lazy_elimination.h"
#include "search/search_engine.h"

namespace velmora {
namespace {

struct Searcher {
    std::unique_ptr<FileSystem> fs = MakePosixFileSystem();
    StderrMessageBox messages;
    SystemClock clock;
    Platform platform{*fs, messages, clock, nullptr};
    Engine engine{platform};
    EngineInterface ops{engine};
    std::unique_ptr<SearchWorkspace> workspace = std::make_unique<SearchWorkspace>();
    SearchEngine search{ops.Index(), *workspace};
    std::vector<int16_t> saved;
    bool ok = false;

    Searcher() {
        const std::string dir = JoinPath(ResolveDataDirectory(""), "bibleKJV") + "/";
        const int n = ops.RegisterVersion(dir);
        const int slot = ops.AddDisplaySlot(n, 1);
        ok = n >= 0 && ops.SetVOpt(slot, false, false, false) == kUseOk;
        if (!ok) std::fprintf(stderr, "no KJV in %s (set VELMORA_HOME)\n", dir.c_str());
        saved.reserve(40000);
    }
};

Searcher& Kjv() {
    static Searcher s;
    return s;
}

// Runs the query; with verify, every verse of a deferred verification too.
int RunQuery(Searcher& s, const char* query, bool phrase, bool verify) {
    const int r =
        phrase ? s.search.PhraseSearch(query, s.saved) : s.search.WordSearch(query, s.saved);
    if (r != kSearchOk) return -r;
    if (verify && s.search.state().verifyNow) {
        int upTo = 1;
        if (EliminateUpTo(s.search, s.saved.data(), upTo, s.saved[0]) != kSearchOk) return -1;
    }
    return s.saved[0];
}

void Query(benchmark::State& state, const char* query, bool phrase, bool verify) {
    Searcher& s = Kjv();
    if (!s.ok) {
        state.SkipWithError("no KJV library");
        return;
    }
    int found = 0;
    for (auto _ : state) {
        found = RunQuery(s, query, phrase, verify);
        benchmark::DoNotOptimize(found);
    }
    if (found < 0) state.SkipWithError("the query failed");
    state.counters["verses"] = found;
}

#define SEARCH_BENCH(name, query, phrase, verify) \
    BENCHMARK_CAPTURE(Query, name, query, phrase, verify)->Unit(benchmark::kMicrosecond)

// A single word (targets: under 50 microseconds).
SEARCH_BENCH(word_love_search, "love", false, false);
SEARCH_BENCH(word_faith_search, "faith", false, false);
SEARCH_BENCH(word_the_search, "the", false, false);
SEARCH_BENCH(word_love_verified, "love", false, true);
SEARCH_BENCH(word_the_verified, "the", false, true);
// A phrase of three words (target: under 2 milliseconds, verified).
SEARCH_BENCH(phrase_in_the_beginning_search, "in the beginning", true, false);
SEARCH_BENCH(phrase_in_the_beginning_verified, "in the beginning", true, true);
SEARCH_BENCH(phrase_the_son_of_verified, "the son of", true, true);
// The other forms.
SEARCH_BENCH(prefix_love_search, "love*", false, false);
SEARCH_BENCH(suffix_eth_search, "*eth", false, false);
SEARCH_BENCH(contains_eth_search, "*eth*", false, false);
SEARCH_BENCH(strongs_2316_verified, "2316", false, true);
SEARCH_BENCH(and_faith_works_search, "faith & works", false, false);
SEARCH_BENCH(or_faith_works_search, "faith | works", false, false);
SEARCH_BENCH(not_faith_works_search, "faith ~ works", false, false);
SEARCH_BENCH(within_faith_works_search, "faith @2 works", false, false);
SEARCH_BENCH(strongs_03068_search, "03068", false, false);
SEARCH_BENCH(strongs_2316_search, "2316", false, false);

}  // namespace
}  // namespace velmora
