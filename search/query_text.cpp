#include "search/query_text.h"

#include "engine/text_utils.h"

namespace velmora {

std::optional<std::string> ReplaceFailedTerm(std::string_view query, std::string_view term,
                                             std::string_view word) {
    if (term.empty() || word.empty()) return std::nullopt;
    // Blanks around both, so that only whole words match (built by appending:
    // GCC 12 takes a literal put in front for an overlapping copy).
    std::string padded(1, ' ');
    padded += TrimBlanks(query);
    padded += ' ';
    std::string key(1, ' ');
    key += term;
    key += ' ';
    const size_t at = padded.find(key);
    if (at == std::string::npos) return std::nullopt;
    std::string result =
        padded.substr(0, at + 1) + std::string(word) + padded.substr(at + key.size() - 1);
    result = TrimBlanks(result);
    if (result.size() > kQueryTextCapacity) result.resize(kQueryTextCapacity);
    return result;
}

std::string SearchErrorText(std::string_view context, std::string_view currentTerm) {
    std::string term = TrimBlanks(currentTerm);
    if (term.size() > kQueryTextCapacity) term.resize(kQueryTextCapacity);
    return std::string(context) + " - Dll Error Message <" + term + ">";
}

}  // namespace velmora
