/*
 * Builds this process's temporary name for a path and recognises the temporary names of any
 * process for a base name.
 */
#include "platform/temporary_name.h"

#include <unistd.h>

namespace velmora {

namespace {
constexpr std::string_view kTemporaryEnd = ".$$$";
}  // namespace

std::string OwnTemporaryName(const std::string& path) {
    return path + "." + std::to_string(::getpid()) + std::string(kTemporaryEnd);
}

bool IsTemporaryNameOf(std::string_view name, std::string_view base) {
    // The name needs at least one digit between "base." and ".$$$": for base "a.txt",
    // "a.txt.42.$$$" matches and "a.txt..$$$" does not.
    if (name.size() <= base.size() + 1 + kTemporaryEnd.size()) return false;
    if (name.substr(0, base.size()) != base || name[base.size()] != '.') return false;
    if (!name.ends_with(kTemporaryEnd)) return false;
    const std::string_view digits =
        name.substr(base.size() + 1, name.size() - base.size() - 1 - kTemporaryEnd.size());
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace velmora
