/*
 * Checks the layout of a saved search: saved[0] holds n entries at 1..n, saved[n+1] holds the
 * descriptor block length plus one, saved[n+2] holds flags, and the block follows. UseSearch first
 * checks that the block's chain ends, then compares it with the engine's workspace, and reloads
 * only when they differ. EliminateInSaved trims the entries after elimination.
 */
#include "search/result_window_search.h"

#include <algorithm>

#include "search/lazy_elimination.h"
#include "search/search_engine.h"

namespace velmora {

using namespace search_layout;

bool SavedSearchValid(const std::vector<int16_t>& saved) {
    if (saved.size() < 3 || saved[0] < 0) return false;
    const size_t n = static_cast<size_t>(saved[0]);
    if (n + 3 > saved.size()) return false;
    const int header = saved[n + 1];
    // For example, n = 2 with one descriptor needs a header of kDescriptorWords + 1 and at least 5
    // + kDescriptorWords words.
    if (header < 1 || (header - 1) % kDescriptorWords != 0) return false;
    const size_t block = static_cast<size_t>(header - 1);
    return block <= static_cast<size_t>(kTop) && n + 3 + block <= saved.size();
}

bool SavedChainSound(const std::vector<int16_t>& saved) {
    if (!SavedSearchValid(saved)) return false;
    const size_t n = static_cast<size_t>(saved[0]);
    const int d = (saved[n + 1] - 1) / kDescriptorWords;
    return SearchEngine::SavedChainEnd(saved.data() + n + 3, d) >= 0;
}

bool HoldsSearch(SearchEngine& search, const std::vector<int16_t>& saved) {
    if (!SavedSearchValid(saved)) return false;
    const size_t n = static_cast<size_t>(saved[0]);
    const int block = saved[n + 1] - 1;
    const SearchState& s = search.state();
    const int16_t flags = saved[n + 2];
    // The workspace matches when its descriptor count, its free counter (kTop minus the block) and
    // its Strong's flag agree, and its top block equals the saved block word for word.
    if (s.descriptorCount != block / kDescriptorWords || s.freeCounter != kTop - block)
        return false;
    if (s.strongsSearch != ((flags & kSavedStrongs) != 0)) return false;
    const auto& words = search.workspace().words;
    return std::equal(saved.begin() + static_cast<ptrdiff_t>(n + 3),
                      saved.begin() + static_cast<ptrdiff_t>(n + 3 + block),
                      words.begin() + (kTop - block));
}

bool UseSearch(SearchEngine& search, const std::vector<int16_t>& saved) {
    if (!SavedChainSound(saved)) return false;
    // A workspace that already holds this search is used without reloading.
    if (HoldsSearch(search, saved)) return true;
    const size_t n = static_cast<size_t>(saved[0]);
    return search.ReloadSearch(saved.data(), saved.size(), (saved[n + 2] & kSavedPhrase) != 0);
}

int EliminateInSaved(SearchEngine& search, std::vector<int16_t>& saved, int& verifiedUpTo,
                     int position, const std::function<void(int)>& progress) {
    if (!SavedSearchValid(saved)) return kSearchOk;
    const int before = saved[0];
    const int r = EliminateUpTo(search, saved.data(), verifiedUpTo, position, progress);
    const int after = saved[0];
    // The entries after the new end up to the old one are left over.
    if (after < before) {
        saved.erase(saved.begin() + after + 1, saved.begin() + before + 1);
    }
    return r;
}

}  // namespace velmora
