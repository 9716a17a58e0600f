// velmora-tool build-version: compiles a version source into a version directory.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/tool_commands.h"
#include "tools/version_compiler.h"

namespace velmora {

// Returns 2 for any usage error, 1 when the source cannot be read or compiled, and 0 on success.
// The output directory is written only through CompileVersionText.
int RunBuildVersionCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    const char* usage =
        "usage: velmora-tool build-version SOURCE DIR [--revision 6|7] [--index 35|51|67] "
        "[--tokens bytes|words] [--xref front|plain|flat]\n";
    // Options that take a value are listed first and flags second. bad is filled only when
    // ParseToolArgs names an offending option, so a wrong count of positionals prints just the
    // usage. Exactly two positionals are needed: the source file and the output directory.
    if (!ParseToolArgs(args, {"--revision", "--index", "--tokens", "--xref"}, {"--quiet"}, a,
                       &bad) ||
        a.positional.size() != 2) {
        if (!bad.empty()) std::fprintf(ctx.err, "velmora-tool: bad option %s\n", bad.c_str());
        std::fputs(usage, ctx.err);
        return 2;
    }
    CompileOptions options;
    const std::string revision = a.Get("--revision", "6");
    const std::string index = a.Get("--index", "");
    const std::string tokens = a.Get("--tokens", "bytes");
    const std::string xref = a.Get("--xref", "front");
    // Each value is checked against its fixed set before any conversion, so the std::stoi below
    // only ever sees "35", "51" or "67" and cannot throw. An empty index means none was given and
    // becomes 0.
    if ((revision != "6" && revision != "7") ||
        (!index.empty() && index != "35" && index != "51" && index != "67") ||
        (tokens != "bytes" && tokens != "words") ||
        (xref != "front" && xref != "plain" && xref != "flat")) {
        std::fputs(usage, ctx.err);
        return 2;
    }
    options.revision = revision == "7" ? 7 : 6;
    options.indexSize = index.empty() ? 0 : std::stoi(index);
    options.wordTokens = tokens == "words";
    // Anything other than plain or flat falls to Front, and the check above leaves only "front"
    // for that case.
    options.layout = xref == "plain"  ? DictionaryLayout::Plain
                     : xref == "flat" ? DictionaryLayout::Flat
                                      : DictionaryLayout::Front;

    auto file = ctx.platform.fs.Open(a.positional[0], OpenMode::Read);
    if (!file) {
        std::fprintf(ctx.err, "velmora-tool: cannot read %s\n", a.positional[0].c_str());
        return 1;
    }
    std::string text;
    // The whole source is read in 64 KiB chunks. The loop stops on a count of 0 or below, so a
    // read error simply ends the text at that point, with no message.
    char buffer[65536];
    for (int64_t n; (n = file->Read(buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));

    // Timing starts after the read, so the reported milliseconds cover compilation only.
    const auto started = std::chrono::steady_clock::now();
    CompileSummary summary;
    std::string error;
    if (!CompileVersionText(ctx.platform, text, options, a.positional[1], &summary, error)) {
        // Compile errors are prefixed with the source path, not the tool's name.
        std::fprintf(ctx.err, "%s: %s\n", a.positional[0].c_str(), error.c_str());
        return 1;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    // --quiet suppresses only the summary line; errors still go to ctx.err.
    if (!a.Has("--quiet")) {
        std::fprintf(ctx.out,
                     "%d verses, %d books, %d chapters; %d dictionary words, %d small tokens, "
                     "%d text options; index records of %d bytes; text.dat %lld bytes, xref.dat "
                     "%lld bytes; %.0f ms\n",
                     summary.verses, summary.books, summary.chapters, summary.dictionaryWords,
                     summary.smallTokens, summary.textOptions, summary.indexSize,
                     static_cast<long long>(summary.textBytes),
                     static_cast<long long>(summary.xrefBytes), ms);
    }
    return 0;
}

}  // namespace velmora
