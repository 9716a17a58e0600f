/*
 * String helpers for "/"-separated paths and ASCII-only case handling; none of them touch the file
 * system.
 */
#include "platform/path_util.h"

namespace velmora {

std::string JoinPath(std::string_view a, std::string_view b) {
    // An empty a returns b as it is, leading "/" included, so the result may be absolute.
    if (a.empty()) return std::string(b);
    std::string out(a);
    if (out.back() != '/') out += '/';
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    out += b;
    return out;
}

std::string_view BaseName(std::string_view path) {
    auto pos = path.rfind('/');
    // A path ending in "/" has an empty base name: "a/b/" gives "".
    return pos == std::string_view::npos ? path : path.substr(pos + 1);
}

std::string_view DirName(std::string_view path) {
    auto pos = path.rfind('/');
    if (pos == std::string_view::npos) return {};
    // A name directly under the root keeps the root: "/etc" gives "/".
    if (pos == 0) return path.substr(0, 1);
    return path.substr(0, pos);
}

std::string WithTrailingSlash(std::string_view path) {
    std::string out(path);
    // An empty path becomes "/".
    if (out.empty() || out.back() != '/') out += '/';
    return out;
}

std::string WithoutTrailingSlash(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return std::string(path);
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only A–Z are folded; bytes above 127 must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace velmora
