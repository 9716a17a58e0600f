#pragma once
// A list of verses to copy, cut into runs of consecutive verses. The list is
// as the reference list reader gives it: absolute verses, where the triple
// a, 0, b stands for the range a to b.

#include <vector>

namespace velmora {

// At most this many entries of a list are copied.
constexpr int kExportListCapacity = 1000;

struct VerseRun {
    int first = 0;
    int last = 0;
};

// At entry i: when the next entry is 0 and at least two entries remain, the
// run is entry i to entry i + 2 and the walk goes on after the triple;
// otherwise the run starts at entry i and takes the following entries while
// each is the one before plus one (within the first 1000 entries).
std::vector<VerseRun> SplitIntoRuns(const std::vector<int>& list);

}  // namespace velmora
