// velmora-tool verselist export VERSION FILE REF... and verselist import
// VERSION FILE: verse list files.

#include <cstdio>
#include <cstdlib>

#include "notes/verse_list_file.h"
#include "search/reference_list_reader.h"
#include "tools/study_stores.h"
#include "tools/tool_commands.h"
#include "tools/tool_version.h"

namespace velmora {

// Export reads each REF argument into a verse list model and writes the list to FILE, with an
// optional query text and line size. Import reads FILE back into verses and prints their count,
// then one reference per line. Exit code 2 is for usage errors, an unopenable version or an
// unreadable REF; exit code 1 is for write or read problems.
int RunVerseListCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    bool ok = ParseToolArgs(args, {"--query", "--line-size"}, {}, a, &bad);
    // The mode is taken even when parsing failed. With no positional argument it is empty, which
    // matches neither mode and so leads to the usage text.
    const std::string mode = a.positional.empty() ? std::string() : a.positional[0];
    if (!ok || (mode == "export" && a.positional.size() < 4) ||
        (mode == "import" && a.positional.size() != 3) || (mode != "export" && mode != "import")) {
        std::fprintf(ctx.err,
                     "usage: velmora-tool verselist export VERSION FILE REF... [--query TEXT] "
                     "[--line-size N]\n       velmora-tool verselist import VERSION FILE\n");
        return 2;
    }
    Engine engine(ctx.platform);
    if (!OpenToolVersion(ctx, engine, a.positional[1], {})) return 2;
    EngineInterface ops(engine);
    ReferenceLineParser parser(ops);
    const std::string& file = a.positional[2];
    if (mode == "export") {
        VerseListModel model(parser);
        for (size_t i = 3; i < a.positional.size(); ++i) {
            std::string failing;
            // Each REF argument is added on its own. The first text the parser cannot read is
            // reported with the parser's reason, and it stops the export before any file is
            // written.
            std::string text = JoinedArgument({a.positional[i]}, 0);
            if (!model.Add(text, &failing)) {
                PrintLine(ctx.err,
                          "cannot read \"" + failing + "\" in " + text + ": " + parser.Reason());
                return 2;
            }
        }
        // --line-size defaults to 65. atoi yields 0 for a value that is not a number, and that 0
        // is passed on unchanged.
        int lineSize = std::atoi(a.Get("--line-size", "65").c_str());
        std::string problem;
        int code = ExportVerseList(ops, file, model.verses(), JoinedArgument({a.Get("--query")}, 0),
                                   lineSize, &problem);
        if (code != kVerseListWritten) {
            std::fprintf(ctx.err, "%s\n", problem.c_str());
            return 1;
        }
        return 0;
    }
    std::vector<int> verses;
    VerseListImport r = ImportVerseList(ops, file, parser, verses);
    if (!r.opened) {
        std::fprintf(ctx.err, "%s\n", r.problem.c_str());
        return 1;
    }
    // Unreadable lines do not stop the import. Their count and the first failing line, with its
    // reason when there is one, go to the error stream. The verses that were read are still
    // printed, and the exit code becomes 1.
    if (r.failedLines > 0) {
        std::string first = r.firstFailure;
        if (!r.firstReason.empty()) first += " (" + r.firstReason + ")";
        PrintLine(ctx.err, std::to_string(r.failedLines) + " line(s) not read; first: " + first);
    }
    // A read failure after the file was opened is reported, yet the verses gathered before it are
    // still listed.
    if (r.readFailed) std::fprintf(ctx.err, "%s\n", r.problem.c_str());
    PrintLine(ctx.out, std::to_string(verses.size()));
    for (int v : verses) PrintLine(ctx.out, PrintableReference(engine, v));
    return r.failedLines > 0 || r.readFailed ? 1 : 0;
}

}  // namespace velmora
