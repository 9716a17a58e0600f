// libFuzzer entry point for the text a person writes into a note: whatever it
// holds, what goes into the record file has no character the reader takes for
// structure, reads back without a backslash turned into "|", is cut into
// record lines only between escapes, and is unchanged by a second pass. A
// line without the display's codes comes back from the editor's view
// (PlainRecordText) exactly as written.
// Run with scripts/fuzz note_text_fuzz [SECONDS].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "notes/record_format.h"

namespace {

size_t Bars(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += c == '|';
    return n;
}

// The lines a person's text makes (line breaks split it, the characters a
// reader takes for structure become blanks), as the record should give back.
std::vector<std::string> Expected(const std::vector<std::string>& text) {
    std::vector<std::string> out;
    for (const std::string& t : text) {
        std::string line;
        for (size_t i = 0; i < t.size(); ++i) {
            const char c = t[i];
            if (c == '\r' || c == '\n') {
                out.push_back(line);
                line.clear();
                if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            } else {
                line += c == '\0' || c == '\x1F' || c == '\x1A' ? ' ' : c;
            }
        }
        out.push_back(line);
    }
    return out;
}

bool HasCode(const std::string& line) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '\\' && line[i + 1] != 0 && std::strchr(velmora::kRecordEscapes, line[i + 1]))
            return true;
    }
    return false;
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
    const std::vector<std::string> expected = Expected(text);
    if (expected.size() != stored.size()) std::abort();
    for (size_t n = 0; n < stored.size(); ++n) {
        if (!HasCode(expected[n]) && PlainRecordText(stored[n]) != expected[n]) std::abort();
    }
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
