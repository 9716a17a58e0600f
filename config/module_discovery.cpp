/*
 * Builds the module lines of the configuration from the data directory and, when the source folder
 * has a "bible" subfolder, from that folder too. Fixed collections (lexicons, topics, pictures)
 * are each taken from the first root whose marker file or marker folder shows them. Versions and
 * note sets come from one sorted listing of each root, read once by ReadFolder. Each kind keeps
 * its own counter, which Add uses to give the first stored line the short key and the later ones
 * the "2" key. Lines that Storable rejects are not added, and what they name goes to the caller's
 * left-out list when one is given.
 */
#include "config/module_discovery.h"

#include <algorithm>
#include <utility>

#include "config/settings_values.h"
#include "engine/engine_interface.h"
#include "engine/text_utils.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

struct Collection {
    const char* name;    // the module directory's name
    const char* marker;  // a file that shows it is there
};

bool Has(FileSystem& fs, const std::string& root, const char* marker) {
    return fs.Exists(JoinPath(root, marker));
}

// The marker file, or else any file in the marker's directory (the first
// group of a collection whose first records are not in use).
bool HasCollection(FileSystem& fs, const std::string& root, const char* marker) {
    // The marker is checked first, and the directory is listed only when it is missing. Hidden
    // entries and subdirectories do not count, so a folder holding only subfolders is not taken as
    // the collection.
    if (Has(fs, root, marker)) return true;
    std::string dir(DirName(JoinPath(root, marker)));
    for (const DirEntry& e : fs.List(dir)) {
        if (!e.isDirectory && !e.name.empty() && e.name[0] != '.') return true;
    }
    return false;
}

// A name for a module line: printable, without the characters that end or
// split the quoted value, blanks trimmed, cut to the capacity.
std::string SafeName(const std::string& text) {
    std::string out;
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        // Control bytes below 32 are dropped along with the three separators. Bytes of 128 and
        // above pass, since the test is made on the unsigned value.
        if (u < 32 || c == '"' || c == '|' || c == '~') continue;
        out += c;
    }
    out = TrimBlanks(out);
    // The cut can leave a blank at the end, so the text is trimmed again: "Good News Bible 1976"
    // cut to 16 gives "Good News Bible " and then "Good News Bible".
    if (out.size() > kVersionShortNameCapacity) out.resize(kVersionShortNameCapacity);
    return TrimBlanks(out);
}

std::string FirstLine(FileSystem& fs, const std::string& path) {
    auto f = fs.Open(path, OpenMode::Read);
    if (!f) return {};
    char buffer[256];
    // At most 256 bytes are read, so a longer first line comes back cut. An empty or unreadable
    // file gives "".
    int64_t n = f->Read(buffer, sizeof buffer);
    f->Close();
    if (n <= 0) return {};
    std::string text(buffer, static_cast<size_t>(n));
    // Either line ending ends the line, so CRLF and LF files give the same text.
    size_t end = text.find_first_of("\r\n");
    return end == std::string::npos ? text : text.substr(0, end);
}

// The subdirectories and the files of a folder, each sorted without regard
// to case: one reading of a folder that may hold hundreds of modules.
struct FolderContents {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

FolderContents ReadFolder(FileSystem& fs, const std::string& dir) {
    // Each name is paired with its lower-case form, which is the sort key. The order therefore
    // ignores case, while the name keeps its spelling on disk. Names beginning with "." are
    // skipped.
    std::vector<std::pair<std::string, std::string>> folders, files;  // (key, name)
    for (const DirEntry& e : fs.List(dir)) {
        if (e.name.empty() || e.name[0] == '.') continue;
        (e.isDirectory ? folders : files).emplace_back(AsciiLower(e.name), e.name);
    }
    FolderContents out;
    for (auto* group : {&folders, &files}) {
        std::sort(group->begin(), group->end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        // One loop serves both groups, and the pointer comparison picks which output vector
        // receives the sorted names.
        auto& names = group == &folders ? out.folders : out.files;
        for (auto& entry : *group) names.push_back(std::move(entry.second));
    }
    return out;
}

// A value holding a double quote, or too long for a configuration line, could
// not be read back; such a module is left out.
bool Storable(const std::string& key, const std::string& value) {
    // Key, value and 3 more characters must fit in the line capacity. For example, with a capacity
    // of 255 and the key "2l", the value can be at most 250 characters.
    return value.find('"') == std::string::npos &&
           key.size() + value.size() + 3 <= kSettingsLineCapacity;
}

void Add(std::vector<ModuleLine>& lines, int& count, const char* key, const std::string& value,
         std::vector<std::string>& leftOut) {
    // The check uses the longer "2" key whatever key the line gets, so an accepted value fits
    // under either key. count is raised only for stored lines, so when the first module of a kind
    // is left out, the next one takes the short key.
    if (!Storable(std::string("2") + key, value)) {
        leftOut.push_back(value);
        return;
    }
    ModuleLine m;
    // Greek then Hebrew: count 0 gives "l", then count 1 gives "2l".
    m.key = count++ == 0 ? key : std::string("2") + key;
    m.value = value;
    lines.push_back(m);
}

}  // namespace

std::string VersionShortName(Platform& platform, const std::string& dir) {
    std::string name;
    VersionHeader header;
    // The short name from version.dat wins. When the header cannot be probed, or its name is empty
    // once made safe, the first line of id.dat is used.
    if (ProbeVersionHeader(platform, dir, header)) name = SafeName(header.ShortName());
    if (name.empty()) name = SafeName(FirstLine(platform.fs, JoinPath(dir, "id.dat")));
    return name;
}

std::vector<ModuleLine> DiscoverModules(Platform& platform, const std::string& hdPath,
                                        const std::string& cdPath,
                                        std::vector<std::string>* leftOutOut) {
    FileSystem& fs = platform.fs;
    std::vector<std::string> none;
    // Without a caller list, the left-out values go to a local vector and are dropped, so the code
    // below never checks for null.
    std::vector<std::string>& leftOut = leftOutOut ? *leftOutOut : none;
    std::vector<std::string> roots{WithTrailingSlash(hdPath)};
    if (!cdPath.empty()) {
        // Resolve gives the folder as it is spelled on disk, and the folder only becomes a root
        // when it is a directory.
        std::string bible = fs.Resolve(JoinPath(cdPath, "bible"));
        if (fs.IsDirectory(bible)) roots.push_back(WithTrailingSlash(bible));
    }
    std::vector<ModuleLine> lines;

    // Each collection from the first root that holds it.
    auto findCollection = [&](const Collection& c) -> std::string {
        for (const auto& root : roots) {
            if (HasCollection(fs, root, c.marker)) return root + c.name;
        }
        return {};
    };
    int lexicons = 0;
    std::string greek;
    for (const auto& root : roots) {
        // Greek has two markers: greek03/g05900 must exist itself, while for greek00/g00000 any
        // file of greek00 will do. The greek.empty() test keeps the first root that matches.
        if (greek.empty() &&
            (Has(fs, root, "greek03/g05900") || HasCollection(fs, root, "greek00/g00000"))) {
            greek = root + "greek";
        }
    }
    // Greek is added before Hebrew, so when both exist Greek gets "l" and Hebrew gets "2l".
    if (!greek.empty()) Add(lines, lexicons, "l", greek, leftOut);
    std::string hebrew = findCollection({"hebrew", "hebrew00/h00000"});
    if (!hebrew.empty()) Add(lines, lexicons, "l", hebrew, leftOut);

    int topics = 0;
    // The three topic collections share one counter. With only 3topics and 4topics present,
    // 3topics gets "t" and 4topics gets "2t".
    for (const Collection& c :
         {Collection{"topics", "topics00/t00000"}, Collection{"3topics", "3topic00/t00000"},
          Collection{"4topics", "4topic00/t00000"}}) {
        std::string dir = findCollection(c);
        if (!dir.empty()) Add(lines, topics, "t", dir, leftOut);
    }

    int images = 0;
    std::string image = findCollection({"image", "image00/i00000.VLR"});
    if (!image.empty()) Add(lines, images, "i", image, leftOut);

    std::vector<FolderContents> contents;
    // Each root is listed once here, and that listing serves both the version pass and the
    // note-set pass.
    for (const auto& root : roots) contents.push_back(ReadFolder(fs, root));

    std::vector<std::string> taken;
    for (size_t r = 0; r < roots.size(); ++r) {
        const std::string& root = roots[r];
        for (const auto& name : contents[r].folders) {
            // Only folders whose names start with "bible" in any case are taken, e.g. "BibleKJV".
            if (AsciiLower(name).rfind("bible", 0) != 0) continue;
            std::string dir = root + name + "/";
            if (!fs.Exists(dir + "text.dat") || !fs.Exists(dir + "id.dat")) continue;
            std::string shortName = VersionShortName(platform, dir);
            // The fallbacks are the folder name after its 5-letter prefix ("bibleKJV" gives
            // "KJV"), and then the whole folder name.
            if (shortName.empty()) shortName = SafeName(name.substr(5));
            if (shortName.empty()) shortName = SafeName(name);
            std::string key = AsciiLower(shortName);
            // Short names are compared in lower case. Since data-directory folders come first, a
            // source version named like one already taken is skipped. The name is taken before its
            // line is checked, so a version left out for length still blocks a later one of the
            // same name.
            if (std::find(taken.begin(), taken.end(), key) != taken.end()) continue;
            taken.push_back(key);
            ModuleLine m;
            m.key = "2d";
            m.value = dir + "|" + shortName;
            // Every version uses the key "2d", unlike the other kinds. When the line does not fit,
            // the folder is left out, not the value with its name.
            if (Storable(m.key, m.value)) {
                lines.push_back(m);
            } else {
                leftOut.push_back(dir);
            }
        }
    }

    std::vector<std::string> noteSets;
    for (size_t r = 0; r < roots.size(); ++r) {
        const std::string& root = roots[r];
        for (const auto& name : contents[r].files) {
            std::string lower = AsciiLower(name);
            // The name needs more than four characters, so a file named just ".map" is not a note
            // set. The match ignores case.
            if (lower.size() <= 4 || lower.substr(lower.size() - 4) != ".map") continue;
            // The set is the root plus the name without ".map", in its own spelling: "Notes.MAP"
            // gives the root plus "Notes".
            std::string set = root + name.substr(0, name.size() - 4);
            // Only the data directory's notes.map, in any case, is moved to the front, so it takes
            // "n" and the other sets take "2n".
            if (lower == "notes.map" && root == roots.front()) {
                noteSets.insert(noteSets.begin(), set);
            } else {
                noteSets.push_back(set);
            }
        }
    }
    int notes = 0;
    for (const auto& set : noteSets) Add(lines, notes, "n", set, leftOut);
    return lines;
}

}  // namespace velmora
