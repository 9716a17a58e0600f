#pragma once
// Keyed record stores and note sets for tests, written into a data
// directory the way the library builder writes them.

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velmora::testing {

// Writes the store of the kind (0 Greek, 1 Hebrew, 2 topics, 4 notes) into
// moduleDir (its numbered directories beside it); records by key, each line
// without its leading blank. False with *error on a failure.
bool BuildStore(Platform& platform, const std::string& moduleDir, int kind,
                std::map<int, std::vector<std::string>> records, std::string* error);

// Creates an empty note set `name` under root (with its presence map).
bool BuildNoteSet(Platform& platform, const std::string& root, const std::string& name);

}  // namespace velmora::testing
