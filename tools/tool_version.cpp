/*
 * Helpers that commands use to open a version on an Engine and to turn its stored text into
 * printable lines. OpenToolVersion resolves the argument, registers it and applies the options.
 * JoinedArgument and ReportNotAVerse handle reference arguments, and PrintableVerseLine applies
 * the version's character handling.
 */
#include "tools/tool_version.h"

#include "platform/text_encoding.h"
#include "tools/version_lookup.h"

namespace velmora {

bool OpenToolVersion(ToolContext& ctx, Engine& engine, const std::string& arg,
                     const VersionOptions& options) {
    std::string dir = ResolveVersionDir(ctx, arg);
    // An argument that names no known version is used as a directory path.
    if (dir.empty()) dir = arg;
    const int n = engine.registry().Register(dir);
    const int slot = engine.registry().AddDisplaySlot(n, 1);
    if (engine.SetVOpt(slot, options.footnotes, options.variants, options.strongs) == kUseOk) {
        return true;
    }
    // Tell the three open failures apart by opening directly.
    Engine probe(ctx.platform);
    const int code = probe.OpenVersion(dir);
    if (code == kOpenDamagedFile) {
        std::fprintf(ctx.err, "%d %s\n", code, probe.OpenProblem().c_str());
    } else {
        // When the probe opens the directory without error, the missing-file code is still
        // reported, because the version could not be used.
        std::fprintf(ctx.err, "%d\n", code == kOpenOk ? kOpenMissingFile : code);
    }
    return false;
}

std::string JoinedArgument(const std::vector<std::string>& args, size_t first) {
    std::string text;
    for (size_t i = first; i < args.size(); ++i) {
        if (i > first) text += ' ';
        text += args[i];
    }
    return Utf8ToCp1252(text);
}

void ReportNotAVerse(ToolContext& ctx, Engine& engine, const std::string& text) {
    EngineInterface ops(engine);
    PrintLine(ctx.err,
              "not a verse: " + text + ": " + ops.ReferenceReason(ops.ExplainReference(text)));
}

std::string PrintableVerseLine(EngineInterface& ops, std::string line, int outputMode) {
    std::string flat;
    flat.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        // "\r\n" becomes one blank, and a lone CR or LF each becomes one: "a\r\nb" gives "a b".
        if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n') ++i;
        flat.push_back(line[i] == '\r' || line[i] == '\n' ? ' ' : line[i]);
    }
    const uint8_t charset = ops.CharsetCode();
    if (charset == 1) {
        // Window output keeps the line in the version's own character set.
        if (outputMode != kOutputWindow) ConvertCharsetOneLine(ops.CharacterTables(), flat);
        return flat;
    }
    if (charset == 4 || charset == 5) return flat;
    return ops.TranslateCharacters(flat, kTranslateMap0);
}

}  // namespace velmora
