/*
 * Finds the note sets in the data directory and moves each note to the verse it was written on,
 * reading the notes through the KJV version in the standard numbering. Sets are found by their
 * ".map" files and registered one by one in an Engine's store registry. Each set is then handed to
 * RenumberNotes, and every change is reported through progress. A failure in one set is added to a
 * single error text while the other sets still run.
 */
#include "tools/library_notes.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/engine_interface.h"
#include "notes/note_renumbering.h"
#include "platform/path_util.h"
#include "tools/study_stores.h"
#include "tools/version_lookup.h"

namespace velmora {

bool RenumberLibraryNotes(ToolContext& ctx, const std::function<void(const std::string&)>& progress,
                          std::string& error) {
    FileSystem& fs = ctx.platform.fs;
    std::vector<std::string> sets;
    for (const DirEntry& e : fs.List(ctx.dataDir)) {
        const std::string lower = AsciiLower(e.name);
        // The extension match ignores case, and the name must be longer than ".map" itself; the
        // set name is the original name without those four characters.
        if (e.isDirectory || lower.size() <= 4 || lower.substr(lower.size() - 4) != ".map") continue;
        // The cross-reference module is the library's own, built again with it.
        if (lower.rfind("tsk", 0) == 0) continue;
        sets.push_back(e.name.substr(0, e.name.size() - 4));
    }
    if (sets.empty()) return true;
    // Sorting makes the sets run and report in the same order on every run.
    std::sort(sets.begin(), sets.end());
    // The notes are read through a version in the standard numbering.
    Engine engine(ctx.platform);
    // Without an installed KJV in the standard numbering the step quietly succeeds, leaving every
    // set unchanged.
    if (ResolveVersionDir(ctx, "KJV").empty() || !OpenDefaultVersion(ctx, engine, "KJV") ||
        !StandardNumbered(engine.header())) {
        return true;  // nothing to read them with: they stay as they are
    }
    EngineInterface ops(engine);
    NoteStore store(ops);
    constexpr int kKeyLineNameForm = 1;
    store.SetReferenceFormatter(
        [&ops](int verse) { return ops.ReferenceOfVerse(verse, kKeyLineNameForm); });
    bool ok = true;
    for (const std::string& set : sets) {
        const int index = engine.stores().Register(kStoreNotes, JoinPath(ctx.dataDir, set));
        // A set the registry refuses is skipped without an error.
        if (index < 0) continue;
        const NoteRenumbering r = RenumberNotes(store, index, ctx.dataDir);
        if (!r.moved.empty()) {
            progress("notes " + set + ": " + std::to_string(r.moved.size()) +
                     " notes moved to the verse they were written on (the old files are in " +
                     r.backup + ")");
            for (const std::string& m : r.moved) progress("  " + m);
        }
        if (!r.ok) {
            // Messages of several failed sets are joined with line breaks.
            error += (error.empty() ? "" : "\n") + ("notes " + set + ": " + r.error);
            ok = false;
        }
    }
    return ok;
}

}  // namespace velmora
