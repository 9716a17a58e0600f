// Reloading a saved search: its descriptors go back to the top of the
// workspace, where their links point, with the search's flags.

#include <algorithm>

#include "engine/fatal.h"
#include "search/search_engine.h"

namespace velmora {

using namespace search_layout;

bool SearchEngine::ReloadSearch(const int16_t* saved, size_t size, bool phrase) {
    Reset();
    if (!saved || size < 3 || saved[0] < 0) return false;
    const size_t n = static_cast<size_t>(saved[0]);
    if (n + 3 > size) return false;
    const int header = saved[n + 1];
    if (header < 1 || (header - 1) % kDescriptorWords != 0) return false;
    const int d = (header - 1) / kDescriptorWords;
    const int block = d * kDescriptorWords;
    if (block > kTop || n + 3 + static_cast<size_t>(block) > size) return false;

    SearchState& s = ws_.state;
    ++descriptorGeneration_;
    std::copy_n(saved + n + 3, block, ws_.words.begin() + (kTop - block));
    s.freeCounter = kTop - block;
    s.descriptorCount = d;
    s.phrase = phrase;
    s.strongsSearch = (saved[n + 2] & kSavedStrongs) != 0;
    s.chainHead = d > 0 ? kTop - kDescriptorWords : 0;
    const int last = SavedChainEnd(saved + n + 3, d);
    if (last < 0) {
        Reset();
        FatalMessage(index_.HostPlatform(), "SRCHLOAD Relocation error");
    }
    s.currentDescriptor = last;
    return true;
}

int SearchEngine::SavedChainEnd(const int16_t* block, int d) {
    // Follow the chain: every link must lead to a stored descriptor, and the
    // chain cannot be longer than the number stored.
    const int bottom = kTop - d * kDescriptorWords;
    int count = 0;
    int last = 0;
    for (int at = d > 0 ? kTop - kDescriptorWords : 0; at != 0;) {
        const bool descriptor = at >= bottom && at <= kTop - kDescriptorWords &&
                                (kTop - at) % kDescriptorWords == 0;
        if (++count > d || !descriptor) return -1;
        last = at;
        at = block[at - bottom + kLink];
    }
    return last;
}

}  // namespace velmora
