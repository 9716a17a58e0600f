/*
 * Cuts a verse list into runs of consecutive verses, taking the triple a, 0, b as one range. For
 * example 5, 6, 7, 10, 0, 12 gives the runs 5 to 7 and 10 to 12.
 */
#include "output/verse_runs.h"

#include <algorithm>

namespace velmora {

std::vector<VerseRun> SplitIntoRuns(const std::vector<int>& list) {
    std::vector<VerseRun> runs;
    const size_t n = std::min(list.size(), static_cast<size_t>(kExportListCapacity));
    size_t i = 0;
    while (i < n) {
        if (i + 2 < n && list[i + 1] == 0) {
            runs.push_back({list[i], list[i + 2]});
            i += 3;
            continue;
        }
        VerseRun run{list[i], list[i]};
        ++i;
        while (i < n && list[i] == run.last + 1) run.last = list[i++];
        runs.push_back(run);
    }
    return runs;
}

}  // namespace velmora
