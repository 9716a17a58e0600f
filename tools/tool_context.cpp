/*
 * Gives every command the shared argument splitting, the common way to end, and printing of the
 * program's 8-bit text as UTF-8. PrintLine builds its line with AppendLine, which calls
 * AppendText, so all three convert text the same way.
 */
#include "tools/tool_context.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text_encoding.h"

namespace velmora {

bool ParseToolArgs(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions,
                   const std::vector<std::string>& flagOptions, ToolArgs& parsed, std::string* bad) {
    auto listed = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only an argument longer than two characters that starts with "--" is an option; "--"
        // alone and single-dash words such as "-v" stay positional. A repeated option overwrites
        // the earlier value.
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            std::string name = a, value;
            // The "--name=value" form is accepted only for value options; a flag written with "="
            // is reported as bad.
            if (auto eq = a.find('='); eq != std::string::npos) {
                name = a.substr(0, eq);
                value = a.substr(eq + 1);
                if (!listed(valueOptions, name)) {
                    if (bad) *bad = a;
                    return false;
                }
                parsed.options[name] = value;
                continue;
            }
            if (listed(valueOptions, name)) {
                if (i + 1 >= args.size()) {
                    if (bad) *bad = a + " needs a value";
                    return false;
                }
                // The next argument is taken as the value even when it starts with "--".
                parsed.options[name] = args[++i];
            } else if (listed(flagOptions, name)) {
                parsed.options[name] = "";
            } else {
                if (bad) *bad = a;
                return false;
            }
        } else {
            parsed.positional.push_back(a);
        }
    }
    return true;
}

int QuickEnd(ToolContext& ctx, int rc) {
    std::fflush(ctx.out);
    std::fflush(ctx.err);
    // _Exit does not flush stdio buffers, which is why both streams are flushed first.
    if (ctx.quickExit) std::_Exit(rc);
    return rc;
}

void AppendText(std::string& out, std::string_view text) {
    bool ascii = true;
    // All-ASCII text is copied unchanged; a single byte of 0x80 or above sends the whole text
    // through Cp1252ToUtf8.
    for (char c : text) ascii &= static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        out += text;
    } else {
        out += Cp1252ToUtf8(text);
    }
}

void AppendLine(std::string& out, const std::string& text) {
    AppendText(out, text);
    out.push_back('\n');
}

void PrintLine(std::FILE* f, const std::string& text) {
    std::string line;
    AppendLine(line, text);
    std::fwrite(line.data(), 1, line.size(), f);
}

}  // namespace velmora
