/*
 * Matches file names against patterns in which '?' takes any one character and '*' any run of
 * them, folding only ASCII capitals, by walking both strings once and backtracking to the last
 * star.
 */
#include "engine/wildcard.h"

namespace velmora {
namespace {

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    // "*.*" means every name, as on the original platform.
    if (pattern == "*.*") return true;
    size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // Backtrack: the last star takes one more name character and the rest is tried again,
            // so "*b" against "ab" fails on 'a' and then matches 'b'.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace velmora
