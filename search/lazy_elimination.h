#pragma once
// Lazy elimination: a result list whose verses the index alone could not
// decide is verified as it is shown. The result window keeps its own
// verified-up-to index into the list; before it shows the verses up to a
// position, each unverified verse up to there is verified in order, a verse
// that fails is taken out of the list and one that passes is kept.

#include <cstdint>
#include <functional>

namespace velmora {

class SearchEngine;

// list: element 0 the count, then the verses (the head of a saved search).
// verifiedUpTo: the window's index of the first unverified entry (1 for a
// fresh result; past the end when nothing needs verifying). Verifies the
// entries up to and including index position; after every 10 verses checked
// progress (when given) is called with the list's current count, so the
// window can refresh its header line. Returns 0, or 999 when a verse could
// not be decoded (the list then holds what was verified so far).
int EliminateUpTo(SearchEngine& search, int16_t* list, int& verifiedUpTo, int position,
                  const std::function<void(int)>& progress = {});

}  // namespace velmora
