// velmora-tool header: a version's header, one field per line.

#include <cstdio>

#include "engine/engine.h"
#include "tools/study_stores.h"
#include "tools/tool_commands.h"
#include "tools/version_lookup.h"

namespace velmora {

// Prints one version's header as "key: value" lines, then one tab-separated line per book. The
// argument is either a version name that ResolveVersionDir maps to a directory, or a directory
// itself. Returns 0 on success, and 2 on bad usage or when the version cannot be used.
int RunHeaderCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    if (!ParseToolArgs(args, {}, {}, a, &bad) || a.positional.size() != 1) {
        std::fprintf(ctx.err, "usage: velmora-tool header DIR|VERSION\n");
        return 2;
    }
    std::string dir = ResolveVersionDir(ctx, a.positional[0]);
    // An argument that does not resolve is taken as a directory path exactly as given.
    if (dir.empty()) dir = a.positional[0];
    Engine engine(ctx.platform);
    // UseVersion takes the index that Register returned for this directory, so the two calls must
    // stay paired on the same engine.
    int n = engine.registry().Register(dir);
    int r = engine.UseVersion(n);
    if (r != kUseOk) {
        // Tell the three open failures apart by opening directly.
        Engine probe(ctx.platform);
        // If a direct open reports 0 although UseVersion failed, 301 is printed instead, so the
        // printed code is never 0.
        int code = probe.OpenVersion(dir);
        std::fprintf(ctx.err, "%d\n", code == 0 ? 301 : code);
        return 2;
    }
    const VersionHeader& h = engine.header();
    auto field = [&](const char* key, const std::string& value) {
        PrintLine(ctx.out, std::string(key) + ": " + value);
    };
    char hex[8];
    // "%02x" pads to at least two hex digits, so flags 5 prints "05". The 8-byte buffer is
    // truncated by snprintf if the value is wider.
    std::snprintf(hex, sizeof hex, "%02x", h.flags());
    field("revision", std::to_string(h.revision()));
    field("text kind", std::to_string(h.textKind()));
    field("charset", std::to_string(h.charset()));
    field("flags", hex);
    field("rtl", h.rightToLeft() ? "yes" : "no");
    field("word tokens", h.wordTokens() ? "yes" : "no");
    field("case rule", std::to_string(h.caseRule()));
    field("first strongs token", std::to_string(h.firstStrongs()));
    field("verses", std::to_string(h.verseCount()));
    field("nt start", std::to_string(h.ntStart()));
    field("books", std::to_string(h.storedBookCount()));
    field("chapters", std::to_string(h.chapterCount()));
    field("control tokens", std::to_string(h.controlTokens()));
    field("short name", h.ShortName());
    field("date", h.Date());
    // The book lines run to BookCount(), not to storedBookCount() printed above. Names and
    // abbreviations pass through PrintableText before printing.
    for (int b = 0; b < h.BookCount(); ++b) {
        PrintLine(ctx.out, std::to_string(b) + "\t" + PrintableText(engine, h.BookName(b)) + "\t" +
                               PrintableText(engine, h.BookAbbrev(b)) + "\t" +
                               std::to_string(h.BookFirstVerse(b)) + "\t" +
                               std::to_string(h.BookFirstChapter(b)));
    }
    return 0;
}

}  // namespace velmora
