// velmora-tool xref VERSION REF: the cross references of a verse.

#include <cstdio>

#include "engine/verse_reference.h"
#include "search/cross_references.h"
#include "tools/study_stores.h"
#include "tools/tool_commands.h"
#include "tools/tool_version.h"

namespace velmora {

// Opens the version and registers the study stores. It then prints how many cross references the
// verse named by the joined arguments has, followed by one reference per line.
int RunXrefCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {}, {}, a, &bad) || a.positional.size() < 2) {
        std::fprintf(ctx.err, "usage: velmora-tool xref VERSION REF\n");
        return 2;
    }
    Engine engine(ctx.platform);
    if (!OpenToolVersion(ctx, engine, a.positional[0], {})) return 2;
    RegisterStudyStores(ctx, engine);
    // A negative module index means no cross-reference store was found in the data directory, so
    // there is nothing to look up.
    if (engine.stores().crossReferenceModule() < 0) {
        std::fprintf(ctx.err, "no cross-reference module in %s (run velmora-tool library)\n",
                     ctx.dataDir.c_str());
        return 2;
    }
    std::string text = JoinedArgument(a.positional, 1);
    int verse = ReferenceToVerse(engine, text);
    // Any result of 0 or below means the text names no verse; ReportNotAVerse explains why.
    if (verse <= 0) {
        ReportNotAVerse(ctx, engine, text);
        return 2;
    }
    EngineInterface ops(engine);
    NoteStore store(ops);
    // The request is keyed by the verse, and BuildReferenceList fills request.list from the note
    // store.
    ReferenceRequest request;
    request.key = verse;
    BuildReferenceList(store, request);
    PrintLine(ctx.out, std::to_string(request.list.size()));
    for (int v : request.list) PrintLine(ctx.out, PrintableReference(engine, v));
    return 0;
}

}  // namespace velmora
