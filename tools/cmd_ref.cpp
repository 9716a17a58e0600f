// velmora-tool ref: a reference or range read as the passage dialog reads it.

#include <cstdio>

#include "engine/engine_interface.h"
#include "engine/verse_reference.h"
#include "tools/tool_commands.h"
#include "tools/tool_version.h"

namespace velmora {

// Opens the version and reads the joined text as a range in the same way as the passage dialog. It
// prints four tab-separated fields: the first and last verse numbers, then their full references.
// Exit code 2 covers usage, opening and reading failures.
int RunRefCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {}, {}, a, &bad) || a.positional.size() < 2) {
        std::fprintf(ctx.err, "usage: velmora-tool ref DIR|VERSION TEXT\n");
        return 2;
    }
    Engine engine(ctx.platform);
    if (!OpenToolVersion(ctx, engine, a.positional[0], {})) return 2;
    RangeResult r = ParseRange(engine, JoinedArgument(a.positional, 1), kRangeVerses);
    if (!r.ok()) {
        EngineInterface ops(engine);
        PrintLine(ctx.err,
                  "step " + std::to_string(r.step) + ": " + ops.ReferenceReason(r.problem));
        return 2;
    }
    // Formats a verse as its full reference. Unless the version's charset is 1, 4 or 5, each byte
    // of the reference is passed through the engine's map0 table before printing.
    auto shown = [&](int verse) {
        std::string ref = VerseToReference(engine, verse, kNameFull);
        const uint8_t charset = engine.header().charset();
        if (charset == 1 || charset == 4 || charset == 5) return ref;
        for (char& c : ref)
            c = static_cast<char>(engine.ctx().tables.map0[static_cast<uint8_t>(c)]);
        return ref;
    };
    PrintLine(ctx.out, std::to_string(r.from) + "\t" + std::to_string(r.to) + "\t" + shown(r.from) +
                           "\t" + shown(r.to));
    return 0;
}

}  // namespace velmora
