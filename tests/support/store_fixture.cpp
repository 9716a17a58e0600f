/*
 * Writes stores and note sets through a short-lived Engine made on the given platform for each
 * call and used only for its file access.
 */
#include "tests/support/store_fixture.h"

#include "engine/engine.h"
#include "notes/note_sets.h"
#include "notes/presence_map.h"
#include "notes/store_builder.h"
#include "platform/path_util.h"

namespace velmora::testing {

bool BuildStore(Platform& platform, const std::string& moduleDir, int kind,
                std::map<int, std::vector<std::string>> records, std::string* error) {
    Engine engine(platform);
    StoreBuild build;
    build.moduleDir = moduleDir;
    build.kind = kind;
    build.records = std::move(records);
    return WriteStore(engine.files(), build, error);
}

bool BuildNoteSet(Platform& platform, const std::string& root, const std::string& name) {
    Engine engine(platform);
    // Only CreateResult::Created counts as success; any other result gives false.
    return CreateNoteSet(engine.files(), WithTrailingSlash(root), name, kRadixCode50, true,
                         nullptr) == CreateResult::Created;
}

}  // namespace velmora::testing
