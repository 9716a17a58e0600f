#pragma once
// Where the program keeps its data (the data directory, "HdPath"):
// --data DIR, else $VELMORA_HOME, else $XDG_DATA_HOME/velmora
// (~/.local/share/velmora when XDG_DATA_HOME is unset). Never the bare
// working directory.

#include <string>

namespace velmora {

// The data directory for an explicit --data value (may be empty), without
// a trailing "/".
std::string ResolveDataDirectory(const std::string& explicitDir);

}  // namespace velmora
