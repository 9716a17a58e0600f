#pragma once
// Opening a version for a velmora-tool command, and turning a finished verse
// line into the text the command prints.

#include <string>

#include "engine/engine_interface.h"
#include "tools/tool_context.h"

namespace velmora {

struct VersionOptions {
    bool footnotes = false;  // first-kind variants
    bool variants = false;   // second-kind variants
    bool strongs = false;
};

// Makes DIR|VERSION the current version of engine with the options. On
// failure prints the open failure (301, 302 or 303) to the command's error
// stream and returns false.
bool OpenToolVersion(ToolContext& ctx, Engine& engine, const std::string& arg,
                     const VersionOptions& options);

// The arguments from `first` on joined with blanks ("gen", "3:16" ->
// "gen 3:16"), converted from the command line's UTF-8 to the program's
// 8-bit text.
std::string JoinedArgument(const std::vector<std::string>& args, size_t first);

// Reports a reference that names no verse of the current version, with what
// is wrong with it: "not a verse: gen 50:27: Genesis 50 has 26 verses".
void ReportNotAVerse(ToolContext& ctx, Engine& engine, const std::string& text);

// A line of the current version as printed: line breaks become blanks; the
// characters are shown through the version's map (character set 1: the
// conversion of its window lines unless the line is already a window line;
// other character sets except Greek and Hebrew: map 0).
std::string PrintableVerseLine(EngineInterface& ops, std::string line, int outputMode);

}  // namespace velmora
