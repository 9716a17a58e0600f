// velmora-tool passage: the finished lines of a passage, one per verse, in
// the plain, rich-text or window form.

#include <cstdio>

#include "display/ht_rep.h"
#include "engine/engine_interface.h"
#include "engine/text_utils.h"
#include "tools/tool_commands.h"
#include "tools/tool_version.h"

namespace velmora {
namespace {

// Prints the usage line to the error stream and returns 2, the exit code that every argument error
// of this command shares.
int Usage(ToolContext& ctx) {
    std::fprintf(ctx.err,
                 "usage: velmora-tool passage DIR|VERSION [--form plain|rtf|window] "
                 "[--style 0..4] [--strongs] [--footnotes] [--variants] RANGE\n");
    return 2;
}

}  // namespace

// Parses the options, sets up the engine with display codes, and opens the version named by the
// first positional argument. It then reads the remaining arguments as a range and prints each
// verse as one line. Returns 0 on success, 2 on bad arguments, an unopenable version or an
// unreadable range, and 3 when a verse's text cannot be had.
int RunPassageCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {"--form", "--style"}, {"--strongs", "--footnotes", "--variants"}, a,
                       &bad) ||
        a.positional.size() < 2) {
        return Usage(ctx);
    }
    const std::string form = a.Get("--form", "plain");
    int mode;
    if (form == "plain") {
        mode = kOutputPlain;
    } else if (form == "rtf") {
        mode = kOutputRichText;
    } else if (form == "window") {
        mode = kOutputWindow;
    } else {
        return Usage(ctx);
    }
    // Without --style the label is the full name. A given style must parse as an integer from
    // kLabelVerseNumber to kLabelNone, or the usage is printed.
    int32_t style = kLabelFullName;
    if (a.Has("--style") && (!ParseInteger(a.Get("--style"), style) || style < kLabelVerseNumber ||
                             style > kLabelNone)) {
        return Usage(ctx);
    }

    Engine engine(ctx.platform);
    EngineInterface ops(engine);
    HTRep codes(ctx.platform, ops);
    // The display codes of a fresh installation: the display font is not bold.
    codes.LoadDisplayCodes(false);
    // The code translation is attached before the version is opened; the output mode is set only
    // once the version is open.
    ops.SetCodeTranslation(codes);
    ops.LoadLibraryVerseMarks(ctx.dataDir);
    VersionOptions options;
    options.strongs = a.Has("--strongs");
    options.footnotes = a.Has("--footnotes");
    options.variants = a.Has("--variants");
    if (!OpenToolVersion(ctx, engine, a.positional[0], options)) return 2;
    codes.SetOutputMode(mode);

    // The positional arguments from the second on are joined into one text and read as a verse
    // range. On failure, the step at which reading stopped and the engine's reason for the problem
    // go to the error stream.
    RangeResult range = ops.ParseRange(JoinedArgument(a.positional, 1), kRangeVerses);
    if (!range.ok()) {
        PrintLine(ctx.err,
                  "step " + std::to_string(range.step) + ": " + ops.ReferenceReason(range.problem));
        return 2;
    }
    std::string line;
    // Verse numbers run consecutively from range.from to range.to inclusive. The first verse whose
    // text cannot be had stops the output with its status and exit code 3, and the lines already
    // printed stay printed.
    for (int32_t v = range.from; v <= range.to; ++v) {
        const int status = ops.GetVerseText(v, line, style);
        if (status != kVerseTextOk) {
            std::fprintf(ctx.err, "verse %d: %d\n", v, status);
            return 3;
        }
        PrintLine(ctx.out, PrintableVerseLine(ops, line, mode));
    }
    return 0;
}

}  // namespace velmora
