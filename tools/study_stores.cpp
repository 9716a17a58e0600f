/*
 * Points the engine's store registry at modules in the data directory, opens a version, and turns
 * version text into printable bytes. RegisterStudyStores and RegisterNoteSet only check for files
 * and register paths. OpenDefaultVersion picks a version name and hands it to OpenToolVersion.
 * PrintableReference formats a verse with VerseToReference and passes the result through
 * PrintableText, which reads the engine's header and tables.
 */
#include "tools/study_stores.h"

#include <algorithm>
#include <cstdio>

#include "engine/verse_reference.h"
#include "platform/path_util.h"
#include "tools/tool_version.h"
#include "tools/version_lookup.h"

namespace velmora {

void RegisterStudyStores(ToolContext& ctx, Engine& engine) {
    FileSystem& fs = ctx.platform.fs;
    StoreModules& stores = engine.stores();
    auto dir = [&](const char* name) { return JoinPath(ctx.dataDir, name); };
    // A store is registered under its base name ("greek") only when a directory with a numbered
    // suffix exists beside it; either greek00 or greek03 is enough for the Greek lexicon.
    if (fs.IsDirectory(dir("greek00")) || fs.IsDirectory(dir("greek03"))) {
        stores.Register(kStoreGreek, dir("greek"));
    }
    if (fs.IsDirectory(dir("hebrew00"))) stores.Register(kStoreHebrew, dir("hebrew"));
    if (fs.IsDirectory(dir("topics00"))) stores.Register(kStoreTopics, dir("topics"));
    // Collects the base names of the plain files that match tsk*.map, ignoring case; "TSK.map"
    // gives "TSK", and the original case is kept for the path.
    std::vector<std::string> names;
    for (const DirEntry& e : fs.List(ctx.dataDir)) {
        std::string lower = AsciiLower(e.name);
        if (!e.isDirectory && lower.rfind("tsk", 0) == 0 && lower.size() > 4 &&
            lower.substr(lower.size() - 4) == ".map") {
            names.push_back(e.name.substr(0, e.name.size() - 4));
        }
    }
    std::sort(names.begin(), names.end());
    // Byte order decides among several matches, so "TSK" wins over "tskNave"; with no match
    // nothing is registered under kStoreNotes.
    if (!names.empty()) stores.Register(kStoreNotes, JoinPath(ctx.dataDir, names.front()));
}

bool RegisterNoteSet(ToolContext& ctx, Engine& engine, const std::string& set) {
    std::string dir = JoinPath(ctx.dataDir, set);
    if (!ctx.platform.fs.Exists(dir + ".map")) {
        std::fprintf(ctx.err, "no note set %s (%s.map is missing)\n", set.c_str(), dir.c_str());
        return false;
    }
    engine.stores().Register(kStoreNotes, dir);
    return true;
}

bool OpenDefaultVersion(ToolContext& ctx, Engine& engine, const std::string& version) {
    std::string name = version;
    if (name.empty()) {
        name = "KJV";
        // KJV is kept when ResolveVersionDir finds it. Otherwise the first directory whose name
        // starts with "bible", in any case, is used by its full path.
        if (ResolveVersionDir(ctx, name).empty()) {
            std::vector<std::string> dirs;
            for (const DirEntry& e : ctx.platform.fs.List(ctx.dataDir)) {
                if (e.isDirectory && AsciiLower(e.name).rfind("bible", 0) == 0) {
                    dirs.push_back(JoinPath(ctx.dataDir, e.name));
                }
            }
            // Plain byte order on full paths: "Bible2" sorts before "bible1" because capitals come
            // first.
            std::sort(dirs.begin(), dirs.end());
            if (dirs.empty()) {
                std::fprintf(ctx.err, "no version in %s (run velmora-tool library)\n",
                             ctx.dataDir.c_str());
                return false;
            }
            name = dirs.front();
        }
    }
    return OpenToolVersion(ctx, engine, name, {});
}

std::string PrintableText(Engine& engine, std::string_view text) {
    std::string out(text);
    const uint8_t charset = engine.header().charset();
    // Text in character sets 1, 4 and 5 is returned unchanged. For any other set, each byte is
    // replaced through map 0 of the engine's tables.
    if (charset == 1 || charset == 4 || charset == 5) return out;
    for (char& c : out) c = static_cast<char>(engine.ctx().tables.map0[static_cast<uint8_t>(c)]);
    return out;
}

std::string PrintableReference(Engine& engine, int verse) {
    return PrintableText(engine, VerseToReference(engine, verse, kNameFull));
}

}  // namespace velmora
