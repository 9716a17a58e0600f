#pragma once
// What every velmora-tool command gets: the platform services, the data
// directory and its arguments with the options picked out.

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace velmora {

struct ToolArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;  // "--name" -> value ("" for flags)

    bool Has(const std::string& name) const { return options.count(name) > 0; }
    std::string Get(const std::string& name, const std::string& fallback = "") const {
        auto it = options.find(name);
        return it == options.end() ? fallback : it->second;
    }
};

struct ToolContext {
    Platform& platform;
    std::string dataDir;  // without a trailing "/"
    std::FILE* out = stdout;
    std::FILE* err = stderr;
    // Set by velmora-tool's main: a command that has written everything may
    // end the process at once (QuickEnd) instead of taking its engine apart.
    bool quickExit = false;
};

// The end of a read-only command: its output flushed, then with quickExit
// the process ends with rc here (the system frees the memory and closes and
// unmaps the files faster than the destructors would); otherwise rc.
int QuickEnd(ToolContext& ctx, int rc);

// Splits arguments into positional ones and options. Options listed in
// valueOptions take the next argument as their value; any other "--x" is a
// flag. Options may stand anywhere. Returns false (with *bad set) for an
// option not in either list.
bool ParseToolArgs(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions,
                   const std::vector<std::string>& flagOptions, ToolArgs& parsed, std::string* bad);

// Prints a line of 8-bit Windows-character-set text as UTF-8.
void PrintLine(std::FILE* f, const std::string& text);
// The same line added to out, for a caller that writes many at once.
void AppendLine(std::string& out, const std::string& text);
// The same without the line end.
void AppendText(std::string& out, std::string_view text);

}  // namespace velmora
