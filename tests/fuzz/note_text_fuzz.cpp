// libFuzzer entry point for the text a person writes into a note: whatever it
// holds, what goes into the record file has no character the reader takes for
// structure, reads back without a backslash turned into "|", is cut into
// record lines only between escapes, and is unchanged by a second pass.
// Run with scripts/fuzz note_text_fuzz [SECONDS].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "notes/record_format.h"

namespace {

size_t Bars(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += c == '|';
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    // A 0x1E byte separates the lines handed in (a person's lines may hold
    // anything else, line breaks included).
    std::vector<std::string> text(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0x1E) {
            text.emplace_back();
        } else {
            text.back() += static_cast<char>(data[i]);
        }
    }
    const std::vector<std::string> stored = PersonTextLines(text);
    if (PersonTextLines(stored) != stored) std::abort();
    for (const std::string& line : stored) {
        for (char c : line) {
            if (c == '\r' || c == '\n' || c == '\0' || c == kBufferLineSeparator || c == '\x1A') {
                std::abort();
            }
        }
        for (size_t pos = 0; pos < line.size();) {
            const size_t end = RecordPieceEnd(line, pos);
            if (end <= pos || end - pos > kRecordTextWidth) std::abort();
            std::string piece = " " + line.substr(pos, end - pos);
            const size_t before = Bars(piece);
            NormaliseEscapes(piece);
            if (Bars(piece) != before) std::abort();
            pos = end;
        }
    }
    return 0;
}
