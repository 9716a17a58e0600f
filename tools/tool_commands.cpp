#include "tools/tool_commands.h"

namespace velmora {

const ToolCommand* ToolCommands() {
    static const ToolCommand kCommands[] = {
        {"header", "DIR|VERSION  print a version's header", RunHeaderCommand},
        {"message", "N [--file FILE]  print the lines of message N", RunMessageCommand},
        {"message-checksum", "FILE [--fix]  check (or set) a message file's checksum",
         RunMessageChecksumCommand},
        {nullptr, nullptr, nullptr},
    };
    return kCommands;
}

}  // namespace velmora
