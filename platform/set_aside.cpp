/*
 * Picks a free set-aside name by probing the file system, then renames the file to it.
 */
#include "platform/set_aside.h"

namespace velmora {

std::string SetAsideName(FileSystem& fs, const std::string& path) {
    std::string candidate = path + ".bad";
    for (int n = 2; fs.KindOf(candidate) != EntryKind::Missing && n < 10000; ++n) {
        candidate = path + "." + std::to_string(n) + ".bad";
    }
    return candidate;
}

std::string SetAsideFile(FileSystem& fs, const std::string& path) {
    const std::string real = fs.Resolve(path);  // the name as spelt on disk
    const std::string target = SetAsideName(fs, real);
    // When every name up to ".9999.bad" is taken, SetAsideName returns a taken name, so the file
    // stays where it is.
    if (fs.KindOf(target) != EntryKind::Missing) return {};
    return fs.Rename(real, target) ? target : std::string();
}

}  // namespace velmora
