// velmora-tool note SET REF and note-write SET REF FILE [--append]: a verse
// note of a note set, read or written.

#include <cstdio>

#include "engine/verse_reference.h"
#include "notes/note_store.h"
#include "tools/study_stores.h"
#include "tools/tool_commands.h"
#include "tools/tool_version.h"

namespace velmora {
namespace {

// The note set registered and the reference read; -1 (reported) on failure.
int OpenNote(ToolContext& ctx, Engine& engine, const ToolArgs& a, size_t refFirst, size_t refLast) {
    if (!OpenDefaultVersion(ctx, engine, a.Get("--version"))) return -1;
    if (!RegisterNoteSet(ctx, engine, a.positional[0])) return -1;
    std::vector<std::string> refArgs(a.positional.begin() + static_cast<long>(refFirst),
                                     a.positional.begin() + static_cast<long>(refLast));
    std::string text = JoinedArgument(refArgs, 0);
    int verse = ReferenceToVerse(engine, text);
    if (verse <= 0) {
        std::fprintf(ctx.err, "not a verse: %s\n", text.c_str());
        return -1;
    }
    return verse;
}

}  // namespace

int RunNoteCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {"--version"}, {}, a, &bad) || a.positional.size() < 2) {
        std::fprintf(ctx.err, "usage: velmora-tool note SET REF [--version VERSION]\n");
        return 2;
    }
    Engine engine(ctx.platform);
    int verse = OpenNote(ctx, engine, a, 1, a.positional.size());
    if (verse < 0) return 2;
    NoteStore store(engine);
    std::vector<std::string> lines;
    if (!store.ReadRecord(kStoreNotes, 0, verse, lines)) {
        std::fprintf(ctx.err, "no note on %s\n",
                     VerseToReference(engine, verse, kNameFull).c_str());
        return 1;
    }
    for (const std::string& line : lines) PrintLine(ctx.out, line.substr(1));
    return 0;
}

int RunNoteWriteCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {"--version"}, {"--append"}, a, &bad) || a.positional.size() < 3) {
        std::fprintf(
            ctx.err,
            "usage: velmora-tool note-write SET REF FILE [--append] [--version VERSION]\n");
        return 2;
    }
    Engine engine(ctx.platform);
    int verse = OpenNote(ctx, engine, a, 1, a.positional.size() - 1);
    if (verse < 0) return 2;
    NoteStore store(engine);
    store.SetReferenceFormatter(
        [&engine](int v) { return VerseToReference(engine, v, kNameAbbrev); });
    int code = store.WriteRecord(kStoreNotes, 0, verse, a.positional.back(), a.Has("--append"));
    if (code != kWriteOk) {
        std::fprintf(ctx.err, "write failed: %d\n", code);
        return 1;
    }
    return 0;
}

}  // namespace velmora
