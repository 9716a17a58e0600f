#pragma once
#include <string>

#include "tools/tool_context.h"

namespace velmora {

// A version given on the command line: a directory holding version.dat, or
// the short name (any case) of a version directory in the data directory
// (directories whose names begin with "bible"). Returns the directory with a
// trailing "/", or "" when nothing matches.
std::string ResolveVersionDir(ToolContext& ctx, const std::string& arg);

}  // namespace velmora
