#pragma once
// The commands of velmora-tool. Each lives in a file of its own
// (tools/cmd_NAME.cpp) and is listed once in tool_commands.cpp.

#include <string>
#include <vector>

#include "tools/tool_context.h"

namespace velmora {

using ToolCommandFn = int (*)(ToolContext& ctx, const std::vector<std::string>& args);

struct ToolCommand {
    const char* name;
    const char* usage;  // one line: the arguments after the command name
    ToolCommandFn run;
};

// All commands, in the order help lists them; ends with a null name.
const ToolCommand* ToolCommands();

int RunHeaderCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunCalendarCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunPictureCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunCdSummaryCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunVerifyCdCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunLexiconCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunTopicCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunNoteCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunNoteWriteCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunXrefCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunVerseListCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunBuildVersionCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunPassageCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunRefCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunSearchCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunImportBibleCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunLibraryCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunMessageCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunMessageChecksumCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunConfigCommand(ToolContext& ctx, const std::vector<std::string>& args);
int RunDesktopCommand(ToolContext& ctx, const std::vector<std::string>& args);

}  // namespace velmora
