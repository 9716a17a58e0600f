/*
 * Describes the copyable module collections and works on the module lines of the control file's
 * line list. CollectionFor hands out fixed descriptions, and ReadCopyModuleLine splits one line
 * into key, quoted value, directory and "|" part. LinesToCopy and FindCollectionLine pick the
 * lines that still point outside the data directory, keeping each line's index for its later
 * replacement. MovedModuleLine builds the replacement text, and ClusterBytes gives the disk cost
 * used when sizing.
 */
#include "maintenance/copy_collections.h"

#include <algorithm>
#include <cstdio>

#include "platform/path_util.h"

namespace velmora {
namespace {

constexpr char kMovedComment[] = " ; Moved";

// The trailing slash means "/data/velmora" does not contain "/data/velmora2/x", and a directory of
// one character or less contains nothing. The comparison is case-sensitive.
bool IsUnder(const std::string& path, const std::string& dir) {
    std::string d = WithTrailingSlash(dir);
    return d.size() > 1 && path.size() >= d.size() && path.compare(0, d.size(), d) == 0;
}

}  // namespace

const CollectionKind& CollectionFor(CopyOption option) {
    // The parts give the numbered ranges: images 00 to 28 in steps of 2; lexicon 00, 03 and 06
    // plus "Greek" or "Hebrew"; topics 00 to 30 in steps of 3 plus their index folder. Only images
    // get the longer comment, and they have no "|db" suffix.
    static const CollectionKind kImages{
        CopyOption::Images,      {"i", "2i"}, {{"image", 28, 2, ""}}, 984, 985, "",
        " ; Moved to Hard Disk", false};
    static const CollectionKind kLexicon{CopyOption::Lexicon,
                                         {"l", "2l"},
                                         {{"greek", 3, 3, "Greek"}, {"hebrew", 6, 3, "Hebrew"}},
                                         960,
                                         961,
                                         "|db",
                                         kMovedComment,
                                         false};
    static const CollectionKind kTopics{
        CopyOption::Topics,
        {"t", "2t"},
        {{"topics", 30, 3, "Topics"}, {"3topics", 30, 3, "3Topics"}, {"4topics", 30, 3, "4Topics"}},
        962,
        963,
        "|db",
        kMovedComment,
        false};
    // A note set's directories are numbered like every keyed store's.
    static const CollectionKind kNoteSet{CopyOption::NoteSet, {"n", "2n"}, {}, 956, 957, "",
                                         kMovedComment,       true};
    // Versions and note sets have no fixed parts; the Version description is also what any value
    // outside the switch gets.
    static const CollectionKind kVersion{CopyOption::Version, {"2d"}, {}, 958, 959, "",
                                         kMovedComment,       false};
    switch (option) {
        case CopyOption::Images:
            return kImages;
        case CopyOption::Lexicon:
            return kLexicon;
        case CopyOption::Topics:
            return kTopics;
        case CopyOption::NoteSet:
            return kNoteSet;
        case CopyOption::Version:
            break;
    }
    return kVersion;
}

std::string NumberedDirectory(const std::string& moduleName, int number) {
    std::string stem = moduleName.substr(0, 6);
    char digits[8];
    // Only the last two decimal digits are kept: "greek" with 3 gives "greek03", and 103 gives the
    // same.
    std::snprintf(digits, sizeof digits, "%02d", number % 100);
    return stem + digits;
}

std::optional<CopyModuleLine> ReadCopyModuleLine(const std::string& line) {
    CopyModuleLine m;
    size_t i = 0;
    // Leading blanks are skipped and noted; if the line ends there or a ";" follows, it is no
    // module line.
    while (i < line.size() && line[i] == ' ') {
        m.leadingBlank = true;
        ++i;
    }
    if (i >= line.size() || line[i] == ';') return std::nullopt;
    // The first "=" ends the key. A key that is empty or holds a blank or a quote rejects the
    // line, and so does a value not opened by a quote straight after "=". Without a closing quote
    // the value runs to the line's end.
    size_t eq = line.find('=', i);
    if (eq == std::string::npos || eq == i) return std::nullopt;
    m.key = line.substr(i, eq - i);
    if (m.key.find_first_of(" \"") != std::string::npos) return std::nullopt;
    size_t open = eq + 1;
    if (open >= line.size() || line[open] != '"') return std::nullopt;
    size_t close = line.find('"', open + 1);
    m.value =
        line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    // For example, 2d="/cd/kjv|KJV" gives directory "/cd/kjv" and rest "|KJV"; a value without "|"
    // gives its whole text, less a trailing "/", as the directory.
    size_t bar = m.value.find('|');
    m.directory = WithoutTrailingSlash(m.value.substr(0, bar));
    m.rest = bar == std::string::npos ? std::string() : m.value.substr(bar);
    return m;
}

std::vector<CopyModuleLine> LinesToCopy(const std::vector<std::string>& lines,
                                        const std::vector<std::string>& keys,
                                        const std::string& hdPath) {
    std::vector<CopyModuleLine> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto m = ReadCopyModuleLine(lines[i]);
        if (!m || std::find(keys.begin(), keys.end(), m->key) == keys.end()) continue;
        // Lines already under the data directory were moved before and are left out; index records
        // the line's position for the later replacement.
        if (m->directory.empty() || IsUnder(m->directory, hdPath)) continue;
        m->index = static_cast<int>(i);
        found.push_back(*m);
    }
    return found;
}

std::optional<CopyModuleLine> FindCollectionLine(const std::vector<std::string>& lines,
                                                 const std::vector<std::string>& keys,
                                                 const std::string& name,
                                                 const std::string& hdPath) {
    for (const auto& m : LinesToCopy(lines, keys, hdPath)) {
        if (EqualsNoCase(BaseName(m.directory), name)) return m;
    }
    return std::nullopt;
}

std::string MovedModuleLine(const CopyModuleLine& line, const CollectionKind& kind,
                            const std::string& hdPath) {
    std::string name(BaseName(line.directory));
    std::string value = WithTrailingSlash(hdPath) + name;
    if (kind.option == CopyOption::Version) {
        // rest keeps its "|", so a version at "/cd/kjv|KJV" with data directory "/hd" becomes
        // 2d="/hd/kjv/|KJV" ; Moved after the leading blank. That blank is written whatever
        // leadingBlank was.
        value += "/" + line.rest;
    } else {
        value += kind.valueSuffix;
    }
    return " " + line.key + "=\"" + value + "\"" + kind.comment;
}

int64_t ClusterBytes(int64_t size) {
    if (size <= 0) return 0;
    // With 32768-byte clusters, 1 byte takes 32768, 32768 takes 32768 and 32769 takes 65536; zero
    // or negative sizes take nothing.
    return (size + kCopyClusterSize - 1) / kCopyClusterSize * kCopyClusterSize;
}

}  // namespace velmora
