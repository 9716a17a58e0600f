#include "notes/record_format.h"

#include <cstring>

#include "notes/store_keys.h"

namespace velmora {

int KeyOfLine(std::string_view line) {
    int key = 0;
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
        for (char c : reference) line += c == ':' ? '.' : c;
    }
    return line;
}

void NormaliseEscapes(std::string& line) {
    static const char kKept[] = "^~@%\\_";
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') continue;
        if (i + 1 < line.size() && std::strchr(kKept, line[i + 1]) && line[i + 1] != 0) {
            ++i;  // a two-character escape
        } else {
            line[i] = '|';
        }
    }
}

std::string StoredTextLine(std::string_view text) {
    if (text.empty()) return {};
    std::string out = " ";
    out.append(text);
    return out;
}

}  // namespace velmora
