/*
 * Holds the text rules of record files: key lines, backslash escapes, cutting long text into
 * stored pieces, and the leading blank of text lines. KeptEscape is the one test for a
 * two-character escape. Normalising, person text, plain text and piece cutting all use it, so they
 * agree on where each escape starts and ends.
 */
#include "notes/record_format.h"

#include <algorithm>
#include <cstring>

#include "notes/store_keys.h"

namespace velmora {
namespace {

// The test needs a following character, and it refuses NUL because strchr would match the
// terminator of kRecordEscapes.
bool KeptEscape(std::string_view line, size_t i) {
    return line[i] == '\\' && i + 1 < line.size() && line[i + 1] != 0 &&
           std::strchr(kRecordEscapes, line[i + 1]) != nullptr;
}

}  // namespace

int KeyOfLine(std::string_view line) {
    int key = 0;
    // At most five leading digits are read: "00012-Ge 1.3" gives 12, "123456" gives 12345, and a
    // line without a leading digit gives 0.
    for (size_t i = 0; i < line.size() && i < 5; ++i) {
        char c = line[i];
        if (c < '0' || c > '9') break;
        key = key * 10 + (c - '0');
    }
    return key;
}

std::string MakeKeyLine(int key, const std::string& reference) {
    std::string line = FiveDigits(key);
    if (!reference.empty()) {
        line += '-';
        // Each ":" becomes ".", so key 12 with "Ge 1:3" gives the header's "00012-Ge 1.3".
        for (char c : reference) line += c == ':' ? '.' : c;
    }
    return line;
}

void NormaliseEscapes(std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') continue;
        if (KeptEscape(line, i)) {
            // Skipping the second character keeps "\\" as one escape; otherwise that second
            // backslash would be tested again and could become "|".
            ++i;  // a two-character escape
        } else {
            line[i] = '|';
        }
    }
}


std::vector<std::string> PersonTextLines(const std::vector<std::string>& text) {
    std::vector<std::string> out;
    for (const std::string& t : text) {
        std::string line;
        for (size_t i = 0; i < t.size(); ++i) {
            const char c = t[i];
            if (c == '\r' || c == '\n') {
                out.push_back(std::move(line));
                line.clear();
                // CR LF counts as one break, while a lone CR or LF also splits the line.
                if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            } else if (c == '\0' || c == kBufferLineSeparator || c == '\x1A') {
                line += ' ';
            } else if (KeptEscape(t, i)) {
                line += t.substr(i, 2);
                ++i;
            } else if (c == '\\') {
                // A backslash that starts no kept escape is written "\/", so it reads back as one
                // backslash instead of becoming "|".
                line += "\\/";
            } else {
                line += c;
            }
        }
        // The last piece is pushed even when it is empty, so each string gives at least one line,
        // and a trailing break gives an empty last line.
        out.push_back(std::move(line));
    }
    return out;
}

std::string PlainRecordText(std::string_view line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        out += line[i];
        if (line[i] == '\\' && i + 1 < line.size()) {
            // "\/" leaves only the backslash already appended and skips the "/".
            if (line[i + 1] == '/') {
                ++i;  // a backslash as written
            } else if (KeptEscape(line, i)) {
                out += line[++i];  // a code: both characters
            }
        }
    }
    return out;
}

size_t RecordPieceEnd(std::string_view text, size_t pos, bool utf8) {
    // The cap is in bytes. A piece that reaches the end of the text ends there.
    size_t end = std::min(text.size(), pos + kRecordTextWidth);
    if (end >= text.size()) return text.size();
    if (utf8) {
        // A continuation byte (10xxxxxx) is never the first of a piece.
        while (end > pos + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    // Walk the escapes from pos: a pair that straddles the cut moves it back.
    for (size_t i = pos; i < end; ++i) {
        if (KeptEscape(text, i)) {
            // With pos 0 and an escape starting at byte 253, the cut at 254 would split it, so the
            // piece ends at 253, before the backslash.
            if (i + 1 == end) return end - 1;
            ++i;
        }
    }
    return end;
}

std::string StoredTextLine(std::string_view text) {
    // An empty line gets no blank, as the header describes.
    if (text.empty()) return {};
    std::string out = " ";
    out.append(text);
    return out;
}

}  // namespace velmora
