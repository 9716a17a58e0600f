#pragma once
// Operations on verse lists inside the search workspace (element 0 the
// count, -1 for "no list yet", which counts as empty here; then ascending
// verse numbers). The results are written over the first list in place:
// every operation reads each list once, front to back, and never writes
// ahead of what it has read.

#include <cstdint>

#include "search/search_workspace.h"

namespace velmora {

// Entries of a list (a count of -1 gives 0).
inline int ListCount(const int16_t* list) {
    return list[0] < 0 ? 0 : list[0];
}
// The workspace index just past the list at index at.
inline int ListEnd(const SearchWorkspace& ws, int at) {
    return at + 1 + ListCount(&ws.words[at]);
}

// a := verses of a that are also in b.
void AndLists(int16_t* a, const int16_t* b);
// a := verses of a that are not in b.
void NotLists(int16_t* a, const int16_t* b);
// a := verses of a with a verse of b at most distance verses away.
void WithinLists(int16_t* a, const int16_t* b, int distance);
// a := a with every verse the verse filter rejects removed.
template <class Keep>
void FilterList(int16_t* a, Keep&& keep) {
    const int n = ListCount(a);
    int out = 0;
    for (int i = 1; i <= n; ++i) {
        if (keep(static_cast<int>(a[i]))) a[++out] = a[i];
    }
    a[0] = static_cast<int16_t>(out);
}

// The verses of the workspace bitmap from first to last, as a list at index
// at that must end below limit. False (the list untouched) when it would not
// fit.
bool BitmapToList(SearchWorkspace& ws, int at, int limit, int first, int last);
// Number of verses of the bitmap from first to last.
int BitmapCount(const SearchWorkspace& ws, int first, int last);
// Sets the bitmap bit of every verse of the list at index at.
void ListToBitmap(SearchWorkspace& ws, int at);

}  // namespace velmora
