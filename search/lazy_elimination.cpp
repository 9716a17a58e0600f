#include "search/lazy_elimination.h"

#include <algorithm>

#include "search/search_engine.h"

namespace velmora {

int EliminateUpTo(SearchEngine& search, int16_t* list, int& verifiedUpTo, int position,
                  const std::function<void(int)>& progress) {
    const int count = std::max<int>(list[0], 0);
    if (verifiedUpTo < 1) verifiedUpTo = 1;
    // Verses that pass move down over those taken out; the rest of the list
    // follows them once at the end.
    int read = verifiedUpTo;
    int write = verifiedUpTo;
    int checked = 0;
    int result = kSearchOk;
    while (read <= count && write <= position) {
        const int r = search.CheckVerse(list[read]);
        if (r == kSearchFailure) {
            result = kSearchFailure;
            break;
        }
        if (r == 0) list[write++] = list[read];
        ++read;
        if (++checked % 10 == 0 && progress) progress(count - (read - write));
    }
    std::copy(list + read, list + count + 1, list + write);
    list[0] = static_cast<int16_t>(count - (read - write));
    verifiedUpTo = write;
    return result;
}

}  // namespace velmora
