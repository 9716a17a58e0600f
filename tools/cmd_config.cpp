// velmora-tool config: starts up on the data directory as the program does
// (writing Davuv.Ira and a desktop when they are missing) and prints the
// paths, the language, the fonts and the module lines in use.

#include <cstdio>

#include "config/engine_start.h"
#include "config/program_start.h"
#include "tools/tool_commands.h"

namespace velmora {

int RunConfigCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {"--cd", "--source"}, {}, a, &bad) || !a.positional.empty()) {
        std::fprintf(ctx.err, "usage: velmora-tool config [--cd DIR] [--source DIR]\n");
        return 2;
    }
    StartupOptions options;
    options.dataOption = ctx.dataDir;
    options.cdOption = a.Get("--cd");
    options.sourcePath = a.Get("--source");
    HeadlessProgram program(ctx.platform);
    int result = program.Start(options);
    if (result == -1 || result == kStartupEnded) {
        std::fprintf(ctx.err, "velmora-tool: start-up failed\n");
        return 1;
    }
    const StartupState& s = program.state;
    PrintLine(ctx.out, "HdPath: " + s.hdPath);
    PrintLine(ctx.out, "CdPath: " + s.cdPath);
    PrintLine(ctx.out, "language: " + s.language.code);
    PrintLine(ctx.out, "display font: " + s.language.displayFont);
    PrintLine(ctx.out, "fixed font: " + s.language.fixedFont);
    PrintLine(ctx.out, std::string("translate: ") + (s.language.translate ? "yes" : "no"));
    PrintLine(ctx.out, "engine start: " + std::to_string(result));
    PrintLine(ctx.out, "desktop: " + program.settings.window.DeskTopFileName);
    PrintLine(ctx.out, "modules:");
    for (const ModuleLine& m : program.ctl.ModuleLines()) {
        PrintLine(ctx.out, TBibleCtl::FormatModuleLine(m));
    }
    // A start the program could not use is not a success.
    if (result == kModuleListUnreadable) {
        std::fprintf(ctx.err, "velmora-tool: the module lines of %sDavuv.Ira cannot be read\n",
                     s.hdPath.c_str());
        return 1;
    }
    if (result == kNoVersionRegistered) {
        std::fprintf(ctx.err, "velmora-tool: no Bible version is listed in %sDavuv.Ira\n",
                     s.hdPath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace velmora
