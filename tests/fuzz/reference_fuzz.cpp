// libFuzzer entry point for references over the standard 66-book header: the
// input is parsed as a range, as a reference, and as a verse list file.
// Every verse a parse gives lies inside the version.
// Run with scripts/fuzz reference_fuzz [SECONDS].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_interface.h"
#include "engine/range_parser.h"
#include "notes/verse_list_file.h"
#include "search/reference_list_reader.h"
#include "tests/fuzz/fuzz_platform.h"
#include "tests/support/header_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    static fuzz::FuzzPlatform p;
    static Engine* engine = [] {
        auto* e = new Engine(p.platform);
        testing::InstallHeader(*e, testing::StandardHeader());
        return e;
    }();
    const int verses = engine->header().verseCount();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int mode = 0; mode <= 6; ++mode) {
        RangeResult r = ParseRange(*engine, text, mode);
        if (mode == kRangeVerses && r.ok() &&
            (r.from < 1 || r.to > verses || r.from > r.to)) {
            std::abort();
        }
    }
    EngineInterface ops(*engine);
    ops.ReferenceToVerse(text);
    ReferenceLineParser parser(ops);
    std::vector<int> list;
    ImportVerseList(ops, fuzz::ScratchFile("verse.lst", data, size), parser, list);
    for (int v : list) {
        if (v < 1 || v > verses) std::abort();
    }
    return 0;
}
