// libFuzzer entry point for Fonts.Map: the first input byte is the version's
// character set, the rest the file. The tables built from it must keep every
// code inside them: each map and case table gives a byte for every byte, and
// the classes are the known ones.
// Run with scripts/fuzz fonts_map_fuzz [SECONDS].

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/fatal.h"
#include "engine/file_layer.h"
#include "engine/font_map.h"
#include "tests/fuzz/fuzz_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    if (size < 1) return 0;
    static fuzz::FuzzPlatform p;
    static const std::string dir = [] {
        std::string d = "/tmp/velmora-fuzz-" + std::to_string(getpid()) + "-fonts/";
        mkdir(d.c_str(), 0700);
        return d;
    }();
    fuzz::ScratchFile("fonts/Fonts.Map", data + 1, size - 1);
    FileLayer files(p.platform);
    CharTables tables;
    std::string fontName;
    FontNameTable fontNames;
    try {
        LoadFontMap(files, dir, data[0], tables, fontName, fontNames);
    } catch (const OperationAbort&) {
        return 0;  // a duplicate code, reported
    }
    constexpr uint8_t kKnown =
        kClassCapital | kClassSmall | kClassDigit | kClassOther | kClassSpecial;
    for (int c = 0; c < 256; ++c) {
        if (tables.cls[c] & ~kKnown) std::abort();
    }
    for (const auto& name : fontNames.names) {
        if (name.size() > 4096) std::abort();
    }
    return 0;
}
