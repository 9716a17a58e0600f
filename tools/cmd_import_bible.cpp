// velmora-tool import-bible: an IMP export of a Bible into our version source format.

#include <cstdio>
#include <fstream>

#include "tools/bible_importer.h"
#include "tools/tool_commands.h"

namespace velmora {

// Converts an IMP export into a version source file, plus a ".marks" file beside it. Returns 0 on
// success, 1 when the import or a write fails, and 2 on bad usage.
int RunImportBibleCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {"--name", "--lang", "--title", "--date"}, {}, a, &bad) ||
        a.positional.size() != 2) {
        // bad names an unrecognised option. When it is empty, the failure was a wrong count of
        // positional arguments, and only the usage line is printed.
        if (!bad.empty()) std::fprintf(ctx.err, "unknown option %s\n", bad.c_str());
        std::fprintf(ctx.err,
                     "usage: velmora-tool import-bible IMPFILE SOURCEOUT [--name SHORT] "
                     "[--lang eng|spa] [--title TEXT] [--date TEXT]\n");
        return 2;
    }
    BibleImportOptions options;
    options.shortName = a.Get("--name", "BIBLE");
    options.lang = a.Get("--lang", "eng");
    options.title = a.Get("--title");
    options.date = a.Get("--date");
    // The length is counted in bytes, so the default "BIBLE" passes, while an empty or eleven-byte
    // name is refused before any import work.
    if (options.shortName.empty() || options.shortName.size() > 10) {
        std::fprintf(ctx.err, "--name takes 1 to 10 characters\n");
        return 2;
    }
    BibleImportResult r = ImportBible(ReadImpFile(a.positional[0]), options);
    // Warnings and numbering notes are printed even when the import fails, and they come before
    // the error line.
    for (const auto& w : r.warnings) {
        std::fprintf(ctx.err, "%s: warning: %s\n", a.positional[0].c_str(), w.c_str());
    }
    for (const auto& m : r.mapping) {
        std::fprintf(ctx.err, "%s: numbering: %s\n", a.positional[0].c_str(), m.c_str());
    }
    if (!r.ok) {
        std::fprintf(ctx.err, "%s: %s\n", a.positional[0].c_str(), r.error.c_str());
        return 1;
    }
    // Both files are opened in binary, so each "\n" after a verse number is written unchanged.
    std::ofstream out(a.positional[1], std::ios::binary);
    out << r.source;
    // The verse marks travel beside the source, one absolute verse number a line.
    std::ofstream marks(a.positional[1] + ".marks", std::ios::binary);
    for (int v : r.marked) marks << v << "\n";
    out.close();
    marks.close();
    // Streams are checked after close so that a failure while flushing is caught too. A failure on
    // either file is reported under the source path.
    if (!out || !marks) {
        std::fprintf(ctx.err, "cannot write %s\n", a.positional[1].c_str());
        return 1;
    }
    std::fprintf(ctx.out, "%d verses, %zu paragraph marks\n", r.verses, r.marked.size());
    return 0;
}

}  // namespace velmora
