// velmora-tool: the command-line companion of Velmora Text.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/fatal.h"
#include "platform/data_directory.h"
#include "tools/tool_commands.h"

namespace {

// A close request does nothing here, so a command always runs to its end.
class NoClose : public velmora::CloseRequest {
public:
    void RequestClose() override {}
};

// Prints the usage line of each command in table order and stops at the entry with a null name.
void Usage(std::FILE* f) {
    std::fprintf(f, "usage: velmora-tool [--data DIR] COMMAND [options] ARGS\n\ncommands:\n");
    for (const auto* c = velmora::ToolCommands(); c->name; ++c) {
        std::fprintf(f, "  %-12s %s\n", c->name, c->usage);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string dataOption;
    std::string command;
    std::vector<std::string> rest;
    // "--data" may come before or after the command. The first argument that does not start with
    // "--" is the command, and every later argument goes to the command in rest. So do options
    // other than --data, and "--data" when it is last with no value. "--help" or "-h" prints the
    // usage only before a command is named; after that they go to the command.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data" && i + 1 < args.size()) {
            dataOption = args[++i];
        } else if (args[i].rfind("--data=", 0) == 0) {
            dataOption = args[i].substr(7);
        } else if (command.empty() && (args[i] == "--help" || args[i] == "-h")) {
            Usage(stdout);
            return 0;
        } else if (command.empty() && args[i].rfind("--", 0) != 0) {
            command = args[i];
        } else {
            rest.push_back(args[i]);
        }
    }
    // Exit codes: 2 for a usage error, 3 for an aborted operation, otherwise the command's own
    // return code.
    if (command.empty()) {
        Usage(stderr);
        return 2;
    }
    auto fs = velmora::MakePosixFileSystem();
    velmora::StderrMessageBox messages;
    velmora::SystemClock clock;
    NoClose close;
    velmora::Platform platform{*fs, messages, clock, &close};
    // dataOption stays empty when --data was not given, and ResolveDataDirectory then picks the
    // directory.
    velmora::ToolContext ctx{platform, velmora::ResolveDataDirectory(dataOption)};
#ifndef __SANITIZE_ADDRESS__
    // (A sanitizer build takes everything apart, for its leak check.)
    ctx.quickExit = true;
#endif
    for (const auto* c = velmora::ToolCommands(); c->name; ++c) {
        if (command == c->name) {
            try {
                // An OperationAbort that escapes the command ends the tool with code 3; stdout is
                // flushed here only on a normal return.
                int rc = c->run(ctx, rest);
                std::fflush(stdout);
                return rc;
            } catch (const velmora::OperationAbort&) {
                // Already reported through the message box.
                return 3;
            }
        }
    }
    std::fprintf(stderr, "velmora-tool: unknown command '%s'\n", command.c_str());
    Usage(stderr);
    return 2;
}
