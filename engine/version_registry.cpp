/*
 * Fills the fixed table of versions from index 0 upward and appends display slots to a growing
 * list, returning the index given to each new entry.
 */
#include "engine/version_registry.h"

#include "platform/path_util.h"

namespace velmora {

int VersionRegistry::Register(const std::string& directory) {
    if (lastIndex + 1 >= kMaxVersions) return -1;
    ++lastIndex;
    versions[lastIndex] = RegisteredVersion{};
    versions[lastIndex].directory = WithTrailingSlash(directory);
    return lastIndex;
}

int VersionRegistry::AddDisplaySlot(int version, int subText) {
    displaySlots.push_back(DisplaySlot{version, subText});
    return static_cast<int>(displaySlots.size()) - 1;
}

}  // namespace velmora
