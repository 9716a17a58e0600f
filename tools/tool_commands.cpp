#include "tools/tool_commands.h"

namespace velmora {

const ToolCommand* ToolCommands() {
    static const ToolCommand kCommands[] = {
        {"header", "DIR|VERSION  print a version's header", RunHeaderCommand},
        {nullptr, nullptr, nullptr},
    };
    return kCommands;
}

}  // namespace velmora
