#include "tools/imp_file.h"

#include <fstream>
#include <sstream>

namespace velmora {

ImpReadResult ParseImpText(const std::string& text) {
    ImpReadResult result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    ImpEntry* current = nullptr;
    bool firstBodyLine = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("$$$", 0) == 0) {
            result.entries.push_back(ImpEntry{line.substr(3), "", number});
            current = &result.entries.back();
            firstBodyLine = true;
            continue;
        }
        if (!current) {
            if (line.empty()) continue;
            result.error = "line " + std::to_string(number) + ": text before the first $$$ key";
            return result;
        }
        if (!firstBodyLine) current->body += '\n';
        current->body += line;
        firstBodyLine = false;
    }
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
    std::ostringstream s;
    s << in.rdbuf();
    return ParseImpText(s.str());
}

bool ParseBibleKey(const std::string& key, BibleKey& out) {
    auto space = key.rfind(' ');
    if (space == std::string::npos || space == 0) return false;
    std::string ref = key.substr(space + 1);
    auto colon = ref.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= ref.size()) return false;
    int chapter = 0, verse = 0;
    for (size_t i = 0; i < colon; ++i) {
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
