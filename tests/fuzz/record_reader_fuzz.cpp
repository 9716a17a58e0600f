// libFuzzer entry point for the record reader: the input is a record's text
// in the buffer form (lines separated by 0x1F) and also a record file, read
// line by line forwards, backwards and for display.
// Run with scripts/fuzz record_reader_fuzz [SECONDS].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/engine_interface.h"
#include "notes/note_store.h"
#include "notes/presence_map.h"
#include "tests/fuzz/fuzz_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    fuzz::FuzzPlatform p;
    Engine engine(p.platform);
    EngineInterface ops(engine);
    NoteStore store(ops);
    store.SetDiagnostics(true);
    store.SetDisplayConversion([](std::string& line) { line += "|"; });
    store.OpenBuffer(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    int lines = 0;
    while (lines < 10000 && store.ReadRecordLine(lines + 1, line, lines % 2 == 0)) {
        if (line.empty()) std::abort();  // an empty line reads as a blank
        ++lines;
    }
    for (int i = lines; i >= 1; i -= 1 + lines / 8) {
        if (!store.ReadRecordLine(i, line, true)) std::abort();
    }
    store.CloseRecord();

    // The same bytes as a note set's presence map.
    PresenceMap map;
    if (ReadPresenceMap(*p.fs, fuzz::ScratchFile("map", data, size), map)) {
        for (int r = 0; r <= presence_map_layout::kMaxRecord + 1; r += 97) map.Test(r);
        map.Radix();
    }
    return 0;
}
