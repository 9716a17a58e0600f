// libFuzzer entry point for the version compiler: the first input byte picks
// the file layout (as velmora-tool build-version's options do), the rest is a
// version source. Whatever the compiler accepts must open, and every verse
// and Strong's option of it must decode without a fatal message: a version
// our compiler wrote is never damaged.
// Run with scripts/fuzz source_compiler_fuzz [SECONDS].

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/engine_interface.h"
#include "engine/fatal.h"
#include "engine/verse_decoder.h"
#include "engine/verse_text.h"
#include "tests/fuzz/fuzz_platform.h"
#include "tools/version_compiler.h"

namespace {

using namespace velmora;

// Sources that compile to more verses than this are tried on their first ones.
constexpr int kVerseLimit = 400;

CompileOptions OptionsFrom(uint8_t b) {
    CompileOptions o;
    constexpr DictionaryLayout layouts[] = {DictionaryLayout::Front, DictionaryLayout::Plain,
                                            DictionaryLayout::Flat, DictionaryLayout::Front};
    o.layout = layouts[b & 3];
    o.revision = b & 4 ? 7 : 6;
    o.wordTokens = (b & 8) != 0;
    o.wordTokensWhenNeeded = (b & 16) != 0;
    constexpr int sizes[] = {0, 35, 51, 67};
    o.indexSize = sizes[(b >> 5) & 3];
    return o;
}

void Decode(fuzz::FuzzPlatform& p, const std::string& dir, bool options) {
    Engine engine(p.platform);
    EngineInterface ops(engine);
    const int version = ops.RegisterVersion(dir);
    if (version < 0) std::abort();
    const int slot = ops.AddDisplaySlot(version, 1);
    try {
        if (ops.SetVOpt(slot, options, options, options) != kUseOk) std::abort();
        const int verses = engine.header().verseCount();
        std::string line;
        for (int v = 1; v <= verses && v <= kVerseLimit; ++v) {
            GETEXT(engine, static_cast<int16_t>(v));
            line.clear();
            if (VerseToText(engine, line, "") != 0) std::abort();
        }
    } catch (const OperationAbort& e) {
        std::fprintf(stderr, "compiled version fails: %s\n", e.what());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static fuzz::FuzzPlatform p;
    static const std::string dir = "/tmp/velmora-fuzz-" + std::to_string(getpid()) + "-compiled/";
    const std::string_view source(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string error;
    if (!CompileVersionText(p.platform, source, OptionsFrom(data[0]), dir, nullptr, error)) {
        return 0;
    }
    Decode(p, dir, false);
    Decode(p, dir, true);
    return 0;
}
