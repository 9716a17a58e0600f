// libFuzzer entry point for a version's files as a set: the input holds the
// files of one version directory, each introduced by a line "@@FILE NAME"
// (version.dat, textndx.dat, text.dat, tokens.dat, xrefndx.dat, xref.dat,
// xrefndxs.dat, textopt.dat, versemrk.dat, Fonts.Map). The version is
// opened with every option off and with every option on; when it opens, its
// verses are decoded and a set of queries searched and verified. A failure
// may be reported (an open code, a fatal message); it must not crash.
// Seeds come from tests/fuzz/make_version_seeds.sh.
// Run with scripts/fuzz version_files_fuzz [SECONDS].

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_interface.h"
#include "engine/fatal.h"
#include "engine/verse_decoder.h"
#include "engine/verse_marks.h"
#include "engine/verse_text.h"
#include "search/lazy_elimination.h"
#include "search/search_engine.h"
#include "tests/fuzz/fuzz_platform.h"

namespace {

using namespace velmora;

constexpr std::string_view kMarker = "@@FILE ";
constexpr const char* kNames[] = {"version.dat", "textndx.dat",  "text.dat",    "tokens.dat",
                                  "xrefndx.dat", "xref.dat",     "xrefndxs.dat", "textopt.dat",
                                  "versemrk.dat", "Fonts.Map"};
// Enough verses and results to reach every part of the files of a seed.
constexpr int kVerseLimit = 300;
constexpr int kVerifyLimit = 100;
constexpr const char* kQueries[] = {"the",  "a*",      "*th",        "*o*",        "#In",
                                    "God",  "0430",    "2316",       "in ... the", "the & a",
                                    "the | and ~ of", "god @2 earth", "* the"};

std::string Directory() {
    static const std::string dir = [] {
        std::string d = "/tmp/velmora-fuzz-" + std::to_string(getpid()) + "-version/";
        mkdir(d.c_str(), 0700);
        return d;
    }();
    return dir;
}

// Writes the files the input holds and removes the others.
void WriteFiles(const std::string& dir, std::string_view input) {
    for (const char* name : kNames) std::remove((dir + name).c_str());
    size_t at = input.find(kMarker);
    while (at != std::string_view::npos) {
        const size_t nameStart = at + kMarker.size();
        const size_t lineEnd = input.find('\n', nameStart);
        if (lineEnd == std::string_view::npos) return;
        const std::string name(input.substr(nameStart, lineEnd - nameStart));
        const size_t next = input.find(kMarker, lineEnd + 1);
        const std::string_view content =
            input.substr(lineEnd + 1, next == std::string_view::npos ? std::string_view::npos
                                                                     : next - lineEnd - 1);
        for (const char* known : kNames) {
            if (name != known) continue;
            if (std::FILE* f = std::fopen((dir + name).c_str(), "wb")) {
                std::fwrite(content.data(), 1, content.size(), f);
                std::fclose(f);
            }
        }
        at = next;
    }
}

void Search(EngineInterface& ops, bool phrase) {
    static auto workspace = std::make_unique<SearchWorkspace>();
    SearchEngine search(ops.Index(), *workspace);
    std::vector<int16_t> saved;
    for (const char* query : kQueries) {
        try {
            const int r =
                phrase ? search.PhraseSearch(query, saved) : search.WordSearch(query, saved);
            if (r != kSearchOk || saved.empty()) continue;
            int verified = 0;
            const int upTo = saved[0] < kVerifyLimit ? saved[0] : kVerifyLimit;
            EliminateUpTo(search, saved.data(), verified, upTo);
        } catch (const OperationAbort&) {
        }
    }
}

void TryVersion(fuzz::FuzzPlatform& p, const std::string& dir, bool options) {
    Engine engine(p.platform);
    EngineInterface ops(engine);
    const int version = ops.RegisterVersion(dir);
    if (version < 0) return;
    const int slot = ops.AddDisplaySlot(version, 1);
    try {
        if (ops.SetVOpt(slot, options, options, options) != kUseOk) return;
        const int verses = engine.header().verseCount();
        std::string line;
        for (int v = 1; v <= verses && v <= kVerseLimit; ++v) {
            try {
                GETEXT(engine, static_cast<int16_t>(v));
                line.clear();
                VerseToText(engine, line, "");
            } catch (const OperationAbort&) {
            }
        }
        Search(ops, options);
    } catch (const OperationAbort&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::FuzzPlatform p;
    const std::string dir = Directory();
    WriteFiles(dir, std::string_view(reinterpret_cast<const char*>(data), size));
    TryVersion(p, dir, false);
    TryVersion(p, dir, true);
    VerseMarks marks;
    marks.Load(*p.fs, dir + verse_mark_layout::kFileName);
    return 0;
}
