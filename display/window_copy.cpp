/*
 * Builds the clipboard text of the copy commands: one verse taken from the engine, or a record's
 * stored lines, rendered by HTRep in plain or rich-text output mode. An OutputModeScope holds the
 * mode for the length of each call. Sizes are capped so the text fits the clipboard, and rich text
 * ends with "}" after the caller's header.
 */
#include "display/window_copy.h"

#include "display/copied_verse.h"
#include "display/long_lines.h"
#include "platform/clipboard_layer.h"

namespace velmora {
namespace {

// The capacity given to TranslateCodes for each record line.
constexpr int kLineCapacity = 32001;
// The rich-text line of a verse and the whole document stay within these.
constexpr size_t kRichLineLimit = 32000;

std::string Bounded(std::string text, size_t limit) {
    if (text.size() > limit) text.resize(limit);
    return text;
}

// The verse's line in the output mode set, adjusted; false when it cannot be formatted.
bool VerseLine(EngineInterface& ops, int verse, int label, std::string& line) {
    // Any result other than kVerseTextOk counts as failure, and the callers then return an empty
    // string.
    if (ops.GetVerseText(verse, line, label) != kVerseTextOk) return false;
    AdjustCopiedLine(ops, line);
    return true;
}

std::string RecordLines(HTRep& codes, const std::vector<std::string>& lines, size_t limit) {
    std::string out;
    for (std::string line : lines) {
        // Each line is a copy, so the caller's lines stay untouched.
        codes.TranslateCodes(line, kLineCapacity);
        line += "\r\n";
        // Stops at the first line that would overflow; lines are never cut. Example: limit 10 and
        // two lines of 6 bytes with the break give only the first.
        if (out.size() + line.size() > limit) break;
        out += line;
    }
    return out;
}

}  // namespace

int CopyLabel(int bookNameMode) {
    // Book-name mode 1 selects abbreviated labels; any other value selects full names.
    return bookNameMode == 1 ? kLabelAbbrev : kLabelFullName;
}

std::string PlainVerseCopy(EngineInterface& ops, HTRep& codes, int verse, int label) {
    OutputModeScope mode(codes, kOutputPlain);
    std::string line;
    if (!VerseLine(ops, verse, label, line)) return {};
    return line;
}

std::string RichVerseCopy(EngineInterface& ops, HTRep& codes, int verse, int label,
                          const std::string& header) {
    OutputModeScope mode(codes, kOutputRichText);
    std::string line;
    if (!VerseLine(ops, verse, label, line)) return {};
    line = Bounded(line + "\r\n", kRichLineLimit);
    BreakLongLines(line);
    // The closing brace is added after the cut, so the limit can never drop it.
    return Bounded(header + line, kClipboardTextLimit) + "}";
}

std::string PlainRecordCopy(HTRep& codes, const std::vector<std::string>& lines) {
    OutputModeScope mode(codes, kOutputPlain);
    return RecordLines(codes, lines, kClipboardTextLimit);
}

std::string RichRecordCopy(HTRep& codes, const std::vector<std::string>& lines,
                           const std::string& header) {
    OutputModeScope mode(codes, kOutputRichText);
    // The header's size is taken from the limit so that header and lines together stay within it.
    return header + RecordLines(codes, lines, kClipboardTextLimit - header.size()) + "}";
}

}  // namespace velmora
