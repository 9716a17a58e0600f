/*
 * Composes copied verses into one text for the clipboard. ComposeVerseExport sets the output mode
 * for the whole call and, for rich text, starts from the header. It hands each run from
 * SplitIntoRuns to a Composer, which appends the verses, records those that do not fit and adds
 * the run's citation. Rich text then gets its closing brace.
 */
#include "output/verse_export.h"

#include "display/copied_verse.h"
#include "display/long_lines.h"
#include "output/run_citation.h"
#include "output/verse_runs.h"

namespace velmora {
namespace {

constexpr const char* kBreak = "\r\n";

// Charset codes 0, 4 and 5 count as no script of their own; in rich text any other code puts the
// citation in font 5.
bool OwnScript(uint8_t charset) {
    return charset != 0 && charset != 4 && charset != 5;
}

// Appends at most limit minus the current size in bytes, and nothing once the text has reached the
// limit.
void AppendBounded(std::string& text, const std::string& piece, size_t limit) {
    if (text.size() >= limit) return;
    text.append(piece, 0, limit - text.size());
}

class Composer {
  public:
    Composer(EngineInterface& ops, const VerseExportOptions& options)
        : ops_(ops), options_(options), charset_(ops.CharsetCode()) {}

    void Run(const VerseRun& run, VerseExport& out) {
        // A run that starts below 1 or ends before it starts adds nothing, not even a citation.
        if (run.first < 1 || run.last < run.first) return;
        std::string line;
        for (int v = run.first; v <= run.last; ++v) {
            if (v != run.first) AppendBounded(out.text, " ", kExportVerseLimit);
            // The run stops at the first verse the engine cannot give, but the citation still
            // names the whole run.
            if (ops_.GetVerseText(v, line, kLabelNone) != kVerseTextOk) break;
            AdjustCopiedLine(ops_, line);
            if (options_.richText) {
                line += kBreak;
                BreakLongLines(line);
            }
            // A verse goes in with its break only while the total stays below kExportVerseLimit; a
            // later, shorter verse may still fit after one is left out.
            if (out.text.size() + line.size() < kExportVerseLimit) {
                out.text += line;
                out.text += kBreak;
            } else {
                out.leftOut.push_back(v);
            }
        }
        // Room stays for the document's closing brace.
        AppendBounded(out.text, Citation(run), kExportTextLimit - 1);
    }

  private:
    std::string Citation(const VerseRun& run) {
        std::string citation = RunCitation(ops_, run.first, run.last, options_.shortName);
        // Citations are translated through map 0 except for charsets 4 and 5.
        if (charset_ != 4 && charset_ != 5) ops_.TranslateInPlace(citation, kTranslateMap0);
        if (!options_.richText) return citation + kBreak + kBreak;
        if (OwnScript(charset_)) citation = "\\f5" + citation + "\\f1";
        return citation + "\\par \\par ";
    }

    EngineInterface& ops_;
    const VerseExportOptions& options_;
    const uint8_t charset_;
};

}  // namespace

VerseExport ComposeVerseExport(EngineInterface& ops, HTRep& codes, const std::vector<int>& list,
                               const VerseExportOptions& options) {
    // The scope puts the previous output mode back when the function returns.
    OutputModeScope mode(codes, options.richText ? kOutputRichText : kOutputPlain);
    VerseExport out;
    if (options.richText) out.text = options.header;
    Composer composer(ops, options);
    for (const VerseRun& run : SplitIntoRuns(list)) composer.Run(run, out);
    if (options.richText) AppendBounded(out.text, "}", kExportTextLimit);
    return out;
}

}  // namespace velmora
