#pragma once
// Runs velmora-tool (or any program) as a whole process and captures what it prints.

#include <string>
#include <vector>

namespace velmora::testing {

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments (no shell involved).
CommandResult RunProgram(const std::string& program, const std::vector<std::string>& args);
// Runs the velmora-tool built beside the tests.
CommandResult RunTool(const std::vector<std::string>& args);
// The same, killed when it has not ended after `seconds` (exit code 137).
CommandResult RunToolWithin(const std::vector<std::string>& args, int seconds);
// Starts velmora-tool once for each argument list, all before any has ended,
// and waits for every one.
std::vector<CommandResult> RunToolsTogether(const std::vector<std::vector<std::string>>& runs);

}  // namespace velmora::testing
