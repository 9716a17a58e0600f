// velmora-tool search: runs a query on a version and prints the number of
// verses found, then one reference per line (with --highlight also the verse,
// its found words between "\_" markers). Verification that the result window
// would do while showing the verses is done before printing.

#include <cstdio>
#include <memory>

#include "config/message_file.h"
#include "display/ht_rep.h"
#include "engine/engine_interface.h"
#include "engine/text_utils.h"
#include "engine/verse_reference.h"
#include "engine/verse_text.h"
#include "platform/path_util.h"
#include "search/lazy_elimination.h"
#include "search/search_engine.h"
#include "tools/reference_lines.h"
#include "tools/tool_commands.h"
#include "tools/tool_version.h"

namespace velmora {
namespace {

constexpr const char* kHighlightMarker = "\\_";

int Usage(ToolContext& ctx) {
    std::fprintf(ctx.err,
                 "usage: velmora-tool search VERSION [--phrase] [--range RANGE] [--highlight] "
                 "QUERY\n");
    return 2;
}

// The verse just verified, in plain form with its highlight markers kept.
std::string HighlightedLine(Engine& engine, EngineInterface& ops, HTRep& codes) {
    std::string line;
    if (VerseToText(engine, line, "") != 0) return {};
    // The plain form removes every marker; keep the highlight ones apart.
    constexpr char kStandIn = '\x01';
    std::string kept;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 2, kHighlightMarker) == 0) {
            kept.push_back(kStandIn);
            ++i;
        } else {
            kept.push_back(line[i]);
        }
    }
    codes.TranslateCodes(kept, kVerseLineCapacity);
    std::string out = PrintableVerseLine(ops, kept, kOutputPlain);
    std::string result;
    for (char c : out) {
        if (c == kStandIn) {
            result += kHighlightMarker;
        } else {
            result.push_back(c);
        }
    }
    const size_t start = result.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : result.substr(start);
}

}  // namespace

int RunSearchCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {"--range"}, {"--phrase", "--highlight"}, a, &bad) ||
        a.positional.size() < 2) {
        return Usage(ctx);
    }
    Engine engine(ctx.platform);
    EngineInterface ops(engine);
    HTRep codes(ctx.platform, ops);
    codes.LoadDisplayCodes(false);
    ops.SetCodeTranslation(codes);
    if (!OpenToolVersion(ctx, engine, a.positional[0], VersionOptions{})) return 2;
    codes.SetOutputMode(kOutputPlain);

    // One search in this process: the workspace need not be filled first.
    auto workspace = std::make_unique<SearchWorkspace>(false);
    SearchEngine search(ops.Index(), *workspace);
    MessageFile messages(ctx.platform);
    if (a.Has("--range")) {
        // The keywords of the range (message 232) in the installation's language.
        if (messages.LoadMessageFile(JoinPath(ctx.dataDir, "MESSAGES.ENG")) !=
            kMessageFileNotOpened) {
            engine.SetMessageService(&messages);
        }
        const std::string range =
            ops.TranslateCharacters(JoinedArgument({a.Get("--range")}, 0), kTranslateMap1);
        if (!search.SetSearchRange(range).ok) {
            std::fprintf(ctx.err, "bad range: %s\n", a.Get("--range").c_str());
            return 2;
        }
    }

    std::string query = ops.TranslateCharacters(JoinedArgument(a.positional, 1), kTranslateMap1);
    // A right-to-left query is held as typed there: each character in front.
    if (engine.header().rightToLeft()) query = Reverse(query);
    std::vector<int16_t> saved;
    const int r =
        a.Has("--phrase") ? search.PhraseSearch(query, saved) : search.WordSearch(query, saved);
    if (r == kSearchNotFound) {
        std::fputs("not found: ", ctx.err);
        PrintLine(ctx.err, ops.TranslateCharacters(search.currentTerm(), kTranslateMap0));
        return 1;
    }
    if (r != kSearchOk) {
        std::fprintf(ctx.err, "%d\n", r);
        return 2;
    }

    const bool highlight = a.Has("--highlight");
    if (highlight && search.state().strongsSearch) {
        // Show the numbers that were searched for.
        engine.ctx().strongsOption = 1;
        engine.ctx().lastToken = 0xFFFF;
    }
    // The result window would verify each verse as it shows it: all of them.
    if (search.state().verifyNow && !saved.empty()) {
        int verifiedUpTo = 1;
        if (EliminateUpTo(search, saved.data(), verifiedUpTo, saved[0]) != kSearchOk) {
            std::fprintf(ctx.err, "%d\n", kSearchFailure);
            return 2;
        }
    }
    const int n = saved.empty() ? 0 : saved[0];
    // The lines go out in writes of about 16 KB from one buffer: a larger one
    // costs the short run of a command more in fresh memory than it saves in
    // writes.
    constexpr size_t kOutputChunk = 16384;
    std::string out;
    out.reserve(kOutputChunk + 1024);
    out += std::to_string(n);
    out += '\n';
    auto flush = [&] {
        std::fwrite(out.data(), 1, out.size(), ctx.out);
        out.clear();
    };
    ReferenceLines references(engine, ops);
    for (int i = 1; i <= n; ++i) {
        const int verse = saved[static_cast<size_t>(i)];
        references.Append(verse, out);
        if (highlight) {
            if (search.VerifyVerse(verse) == kSearchFailure) {
                flush();
                std::fprintf(ctx.err, "%d\n", kSearchFailure);
                return 2;
            }
            out.push_back('\t');
            AppendText(out, HighlightedLine(engine, ops, codes));
        }
        out.push_back('\n');
        if (out.size() >= kOutputChunk) flush();
    }
    flush();
    return QuickEnd(ctx, 0);
}

}  // namespace velmora
