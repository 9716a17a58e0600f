/*
 * Splits an IMP export into entries and takes Bible verse keys apart. ReadImpFile loads the whole
 * file as bytes and hands it to ParseImpText. ParseImpText walks the text line by line with string
 * views and starts a new ImpEntry at each "$$$" line; the lines that follow are joined into that
 * entry's body. ParseBibleKey stands apart and reads one entry's key.
 */
#include "tools/imp_file.h"

#include <fstream>
#include <string_view>

namespace velmora {

ImpReadResult ParseImpText(const std::string& text) {
    // Lines are read in place: an export of a Bible is tens of megabytes.
    ImpReadResult result;
    std::string_view all(text);
    int number = 0;
    ImpEntry* current = nullptr;
    bool firstBodyLine = false;
    // Releases the spare capacity that repeated appends leave in the body of the entry just ended;
    // it runs before each new key and once at the end.
    auto finish = [&] {
        if (current) current->body.shrink_to_fit();
    };
    // A final '\n' ends the loop with pos equal to the size, so it adds no empty last line; a text
    // without one still yields its last line.
    for (size_t pos = 0; pos < all.size();) {
        size_t end = all.find('\n', pos);
        if (end == std::string_view::npos) end = all.size();
        std::string_view line = all.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.substr(0, 3) == "$$$") {
            finish();
            result.entries.push_back(ImpEntry{std::string(line.substr(3)), "", number});
            // The pointer is valid only until the next push_back, which may move the vector's
            // storage; it is replaced right after each push_back, so it never points at a moved
            // entry.
            current = &result.entries.back();
            firstBodyLine = true;
            continue;
        }
        // Blank lines before the first key are allowed; any other text there fails the whole
        // parse, with ok left false.
        if (!current) {
            if (line.empty()) continue;
            result.error = "line " + std::to_string(number) + ": text before the first $$$ key";
            return result;
        }
        // A blank line straight after the key is kept: "$$$Gen 1:1", "", "In" gives the body
        // "\nIn".
        if (!firstBodyLine) current->body += '\n';
        current->body += line;
        firstBodyLine = false;
    }
    finish();
    result.ok = true;
    return result;
}

ImpReadResult ReadImpFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ImpReadResult r;
        r.error = "cannot read " + path;
        return r;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::string text;
    // tellg gives -1 on failure, so an unknown size leads to empty text, which parses as ok with
    // no entries; gcount trims the buffer when fewer bytes arrive.
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), size);
        text.resize(static_cast<size_t>(in.gcount()));
    }
    return ParseImpText(text);
}

bool ParseBibleKey(const std::string& key, BibleKey& out) {
    auto space = key.rfind(' ');
    // The book is everything before the last space, so it may contain spaces; a key with no space,
    // or with only a leading one, is refused.
    if (space == std::string::npos || space == 0) return false;
    std::string ref = key.substr(space + 1);
    auto colon = ref.find(':');
    // Trace "I Samuel 3:4": ref is "3:4", colon 1, chapter 3, verse 4, book "I Samuel". "[ Module
    // Heading ]" gives ref "]", which has no colon, so it fails.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= ref.size()) return false;
    int chapter = 0, verse = 0;
    for (size_t i = 0; i < colon; ++i) {
        // Any non-digit fails the key; the cap checked before each digit keeps the value far below
        // int's limit.
        if (ref[i] < '0' || ref[i] > '9' || chapter > 100000) return false;
        chapter = chapter * 10 + (ref[i] - '0');
    }
    for (size_t i = colon + 1; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9' || verse > 100000) return false;
        verse = verse * 10 + (ref[i] - '0');
    }
    out.book = key.substr(0, space);
    out.chapter = chapter;
    out.verse = verse;
    return true;
}

}  // namespace velmora
