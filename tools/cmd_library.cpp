// velmora-tool library: builds the default library into the data directory.

#include <algorithm>
#include <cstdio>

#include "engine/file_layer.h"
#include "platform/path_util.h"
#include "config/install_source.h"
#include "tools/commentary_library.h"
#include "tools/library_builder.h"
#include "tools/library_notes.h"
#include "tools/picture_library.h"
#include "tools/study_library.h"
#include "tools/tool_commands.h"

namespace velmora {

int RunLibraryCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {"--only"}, {"--quiet-if-current"}, a, &bad) ||
        !a.positional.empty()) {
        if (!bad.empty()) std::fprintf(ctx.err, "unknown option %s\n", bad.c_str());
        std::fprintf(
            ctx.err,
            "usage: velmora-tool library [--only KJV,WEB,...,study,commentaries,Scofield,TDavid,maps] "
            "[--quiet-if-current]\n");
        return 2;
    }
    // A first run may name a data directory whose parents are not there yet
    // ($XDG_DATA_HOME or ~/.local/share on a new account).
    if (!FileLayer(ctx.platform).ForceDirectories(ctx.dataDir)) {
        std::fprintf(ctx.err, "cannot create the data directory %s\n", ctx.dataDir.c_str());
        return 2;
    }
    LibraryOptions options;
    options.dataDir = ctx.dataDir;
    options.onlyWhenOutdated = a.Has("--quiet-if-current");
    std::string only = a.Get("--only");
    for (size_t start = 0; !only.empty() && start <= only.size();) {
        size_t comma = only.find(',', start);
        if (comma == std::string::npos) comma = only.size();
        options.only.push_back(only.substr(start, comma - start));
        start = comma + 1;
    }
    // Each line says how far the build has come: "[2/4] WEB: compiling ...".
    auto wanted = [&](const std::string& name) {
        if (options.only.empty()) return true;
        for (const auto& o : options.only) {
            if (o == name) return true;
        }
        return false;
    };
    auto commentaryWanted = [&](const LibraryCommentary& commentary) {
        return wanted(commentary.shortName) || wanted("commentaries");
    };
    const bool maps = wanted("maps");
    int steps = (wanted("study") ? 1 : 0) + (maps ? 1 : 0);
    for (const LibraryBible& bible : DefaultLibraryBibles()) steps += wanted(bible.shortName);
    for (const LibraryCommentary& c : DefaultLibraryCommentaries()) steps += commentaryWanted(c);
    int step = 0;
    auto progress = [&](const std::string& line) {
        std::string counted(1, '[');
        counted += std::to_string(step);
        counted += '/';
        counted += std::to_string(steps);
        counted += "] ";
        PrintLine(ctx.out, counted + line);
        std::fflush(ctx.out);
    };
    auto moduleNames = [&]() {
        std::vector<std::string> names;
        for (const auto& e : ctx.platform.fs.List(ctx.dataDir)) {
            if (e.isDirectory && !e.name.empty() && e.name[0] != '.') names.push_back(e.name);
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = moduleNames();
    int failures = 0;
    for (const LibraryBible& bible : DefaultLibraryBibles()) {
        if (!wanted(bible.shortName)) continue;
        ++step;
        std::string error;
        if (!BuildLibraryBible(ctx.platform, bible, options, progress, error)) {
            std::fprintf(ctx.err, "%s\n", error.c_str());
            ++failures;
        }
    }
    // The lexicons, topics, cross references and the note set, after the KJV.
    if (wanted("study")) {
        ++step;
        StudyLibraryOptions studyOptions;
        studyOptions.dataDir = options.dataDir;
        studyOptions.onlyWhenOutdated = options.onlyWhenOutdated;
        studyOptions.placesFile = DefaultSourcePath(ctx.platform.fs) + "BiblePlaces.txt";
        std::string error;
        if (!ImportStudyModules(ctx.platform, studyOptions, progress, error)) {
            std::fprintf(ctx.err, "%s\n", error.c_str());
            ++failures;
        }
    }
    // The commentaries, as read-only note sets keyed by the KJV's verses.
    for (const LibraryCommentary& commentary : DefaultLibraryCommentaries()) {
        if (!commentaryWanted(commentary)) continue;
        ++step;
        CommentaryLibraryOptions commentaryOptions;
        commentaryOptions.dataDir = options.dataDir;
        commentaryOptions.onlyWhenOutdated = options.onlyWhenOutdated;
        std::string error;
        if (!BuildLibraryCommentary(ctx.platform, commentary, commentaryOptions, progress, error)) {
            std::fprintf(ctx.err, "%s\n", error.c_str());
            ++failures;
        }
    }
    // The maps, and their topic beside the study modules' topics.
    if (maps) {
        ++step;
        PictureLibraryOptions mapOptions;
        mapOptions.dataDir = options.dataDir;
        mapOptions.onlyWhenOutdated = options.onlyWhenOutdated;
        mapOptions.placesFile = DefaultSourcePath(ctx.platform.fs) + "BiblePlaces.txt";
        std::string error;
        if (!BuildPictureLibrary(ctx.platform, mapOptions, progress, error)) {
            std::fprintf(ctx.err, "%s\n", error.c_str());
            ++failures;
        }
    }
    // Notes that an earlier, differently numbered version filed under the
    // wrong verse go back to the verse they were written on.
    {
        std::string error;
        if (!RenumberLibraryNotes(ctx, [&](const std::string& line) { PrintLine(ctx.out, line); },
                                  error)) {
            std::fprintf(ctx.err, "%s\n", error.c_str());
            ++failures;
        }
    }
    // The configuration lists the modules found when it was made: with new
    // modules it is set aside, so that the next start finds them all.
    const std::string config = JoinPath(ctx.dataDir, "Davuv.Ira");
    if (moduleNames() != before && ctx.platform.fs.Exists(config)) {
        const std::string old = config + ".old";
        ctx.platform.fs.Remove(old);
        if (ctx.platform.fs.Rename(config, old)) {
            PrintLine(ctx.out,
                      "new modules: the configuration will be rebuilt at the next start (the old "
                      "one is " +
                          old + ")");
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace velmora
