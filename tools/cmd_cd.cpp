// velmora-tool cd-summary: writes Filechk.Lst and Filechk.CRC into ROOT for
// every other file below it (ROOT stands for the CD's root).
// velmora-tool verify-cd: checks the files below ROOT against them; prints
// the error lines and the verdict, exit status 1 when there are errors.

#include <cstdio>
#include <string>

#include "maintenance/cd_summary.h"
#include "maintenance/cd_verification.h"
#include "tools/tool_commands.h"

namespace velmora {
namespace {

// A view for the command line. Each error line goes straight to the output as soon as it is
// reported. Status texts only overwrite last, so after the run last holds the final status, and
// that status is printed as the verdict.
class PrintingView : public CdVerificationView {
  public:
    explicit PrintingView(std::FILE* out) : out_(out) {}
    void ShowStatus(const std::string& text) override { last = text; }
    void AddErrorLine(const std::string& line) override { PrintLine(out_, line); }
    std::string last;

  private:
    std::FILE* out_;
};

// Accepts no options and exactly one positional, the root. On failure it prints the usage under
// the given command name, and both callers then return 2.
bool OneRoot(ToolContext& ctx, const std::vector<std::string>& args, const char* name,
             std::string& root) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {}, {}, a, &bad) || a.positional.size() != 1) {
        std::fprintf(ctx.err, "usage: velmora-tool %s ROOT\n", name);
        return false;
    }
    root = a.positional[0];
    return true;
}

}  // namespace

int RunCdSummaryCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    std::string root;
    if (!OneRoot(ctx, args, "cd-summary", root)) return 2;
    FileLayer files(ctx.platform);
    CdSummaryResult r = WriteCdSummary(files, root);
    // Skipped entries are reported even when the summary succeeds; they only warn and do not
    // change the exit status.
    for (const auto& p : r.skipped) {
        std::fprintf(ctx.err, "velmora-tool: skipped (a link, a special file or too deep): %s\n",
                     p.c_str());
    }
    // On failure every list of rejected paths is printed, so all bad names and all over-long paths
    // show up in a single run.
    if (!r.ok) {
        for (const auto& p : r.badNames) {
            std::fprintf(ctx.err,
                         "velmora-tool: name with characters verify-cd refuses (only A-Z, a-z, "
                         "0-9, \".\", \"_\" and \":\"): %s\n",
                         p.c_str());
        }
        for (const auto& p : r.tooLong) {
            std::fprintf(ctx.err, "velmora-tool: path longer than %zu characters: %s\n",
                         kCheckLineCapacity, p.c_str());
        }
        // failedPath is printed only when it is set, since a failure can come from bad names or
        // long paths alone.
        if (!r.failedPath.empty()) {
            std::fprintf(ctx.err, "velmora-tool: cannot read or write %s\n", r.failedPath.c_str());
        }
        return 1;
    }
    std::fprintf(ctx.out, "%d files listed in %s and %s\n", r.files, kCheckListName,
                 kCheckValuesName);
    return 0;
}

int RunVerifyCdCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    std::string root;
    if (!OneRoot(ctx, args, "verify-cd", root)) return 2;
    FileLayer files(ctx.platform);
    CdVerification check(files, root, DefaultCdVerificationTexts());
    check.CountEntries();
    PrintingView view(ctx.out);
    CdVerificationResult r = check.Run(view);
    // A run that could not start returns 1 without a verdict. Otherwise the verdict line follows
    // all the error lines printed during the run.
    if (!r.ran) return 1;
    PrintLine(ctx.out, view.last);
    // Exit status 1 therefore means either that the run did not start or that it found at least
    // one error.
    return r.errors == 0 ? 0 : 1;
}

}  // namespace velmora
