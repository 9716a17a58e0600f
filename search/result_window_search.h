#pragma once
// The search behind a result window. A result window keeps its search as a
// saved search (the verses, then the descriptors; see search_engine.h). The
// program has one search engine, whose workspace holds the descriptors of
// the search run or reloaded last: before a window verifies or highlights its
// verses the engine must hold that window's search.

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora {

class SearchEngine;

// Whether saved is a well-formed saved search (its sizes add up).
bool SavedSearchValid(const std::vector<int16_t>& saved);
// Whether the descriptor chain of a well-formed saved search can be followed;
// a disturbed one (in a damaged desktop, say) cannot be reloaded.
bool SavedChainSound(const std::vector<int16_t>& saved);
// Whether the engine's descriptors and flags are those of saved.
bool HoldsSearch(SearchEngine& search, const std::vector<int16_t>& saved);
// Reloads saved unless the engine holds it already; false for a malformed
// form or a disturbed chain.
bool UseSearch(SearchEngine& search, const std::vector<int16_t>& saved);

// Lazy elimination inside a saved search: verifies its verses up to entry
// position (see EliminateUpTo), takes out those that fail and moves the
// descriptors down after the shortened list. progress gets the current count
// after every 10 verses checked. Returns 0, or 999 when a verse could not be
// decoded.
int EliminateInSaved(SearchEngine& search, std::vector<int16_t>& saved, int& verifiedUpTo,
                     int position, const std::function<void(int)>& progress = {});

}  // namespace velmora
