/*
 * Picks the data directory. It tries the explicit value, then VELMORA_HOME (both made absolute
 * against $PWD), then an absolute XDG_DATA_HOME, then HOME's .local/share. /tmp stands in when
 * HOME is unset or empty.
 */
#include "platform/data_directory.h"

#include <cstdlib>

#include "platform/path_util.h"

namespace velmora {
namespace {

std::string Absolute(const std::string& dir) {
    if (!dir.empty() && dir[0] == '/') return dir;
    char* cwd = std::getenv("PWD");
    // A relative directory is joined to PWD only when PWD is absolute; otherwise it is returned as
    // given.
    return cwd && *cwd == '/' ? JoinPath(cwd, dir) : dir;
}

}  // namespace

std::string ResolveDataDirectory(const std::string& explicitDir) {
    if (!explicitDir.empty()) return WithoutTrailingSlash(Absolute(explicitDir));
    if (const char* home = std::getenv("VELMORA_HOME"); home && *home) {
        return WithoutTrailingSlash(Absolute(home));
    }
    // A relative XDG_DATA_HOME is passed over.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return WithoutTrailingSlash(JoinPath(xdg, "velmora"));
    }
    const char* home = std::getenv("HOME");
    return WithoutTrailingSlash(
        JoinPath(JoinPath(home && *home ? home : "/tmp", ".local/share"), "velmora"));
}

}  // namespace velmora
