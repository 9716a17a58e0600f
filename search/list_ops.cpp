/*
 * Combines sorted verse lists with two-pointer merges, and converts between lists and the
 * workspace's bitmap of 64-bit words. The merge functions move j through b once while i walks a,
 * writing at index out, which never passes i. BitmapToList counts first, so a list that would not
 * fit leaves the workspace untouched. It then takes set bits lowest first, so the list comes out
 * ascending.
 */
#include "search/list_ops.h"

#include <bit>

namespace velmora {

void AndLists(int16_t* a, const int16_t* b) {
    const int na = ListCount(a);
    const int nb = ListCount(b);
    int j = 1;
    int out = 0;
    for (int i = 1; i <= na; ++i) {
        while (j <= nb && b[j] < a[i]) ++j;
        // Once b is used up, no later verse of a can match, so the rest of a is dropped.
        if (j > nb) break;
        if (b[j] == a[i]) a[++out] = a[i];
    }
    a[0] = static_cast<int16_t>(out);
}

void NotLists(int16_t* a, const int16_t* b) {
    const int na = ListCount(a);
    const int nb = ListCount(b);
    int j = 1;
    int out = 0;
    for (int i = 1; i <= na; ++i) {
        while (j <= nb && b[j] < a[i]) ++j;
        if (j <= nb && b[j] == a[i]) continue;
        a[++out] = a[i];
    }
    a[0] = static_cast<int16_t>(out);
}

void WithinLists(int16_t* a, const int16_t* b, int distance) {
    const int na = ListCount(a);
    const int nb = ListCount(b);
    int j = 1;
    int out = 0;
    for (int i = 1; i <= na; ++i) {
        const int v = a[i];
        while (j <= nb && b[j] < v - distance) ++j;
        if (j > nb) break;
        if (b[j] <= v + distance) a[++out] = a[i];
    }
    a[0] = static_cast<int16_t>(out);
}

namespace {

// The bitmap words covering first..last, with the bits outside masked off.
template <class Fn>
void ForEachBitmapWord(const SearchWorkspace& ws, int first, int last, Fn&& fn) {
    if (first < 0) first = 0;
    if (last >= search_layout::kBitmapVerses) last = search_layout::kBitmapVerses - 1;
    if (first > last) return;
    const int w0 = first >> 6;
    const int w1 = last >> 6;
    for (int w = w0; w <= w1; ++w) {
        uint64_t bits = ws.bitmap[static_cast<size_t>(w)];
        // For first 70 and last 130, word 1 drops its low 6 bits and word 2 keeps bits 0..2. A
        // last bit of 63 needs no mask, which also keeps the shift below 64.
        if (w == w0) bits &= ~uint64_t{0} << (first & 63);
        if (w == w1 && (last & 63) != 63) bits &= (uint64_t{1} << ((last & 63) + 1)) - 1;
        if (bits) fn(w, bits);
    }
}

}  // namespace

int BitmapCount(const SearchWorkspace& ws, int first, int last) {
    int n = 0;
    ForEachBitmapWord(ws, first, last, [&](int, uint64_t bits) { n += std::popcount(bits); });
    return n;
}

bool BitmapToList(SearchWorkspace& ws, int at, int limit, int first, int last) {
    const int n = BitmapCount(ws, first, last);
    if (n > kStandardVerses || at + 1 + n > limit) return false;
    int16_t* list = &ws.words[static_cast<size_t>(at)];
    int out = 0;
    ForEachBitmapWord(ws, first, last, [&](int w, uint64_t bits) {
        while (bits) {
            const int b = std::countr_zero(bits);
            list[++out] = static_cast<int16_t>(w * 64 + b);
            bits &= bits - 1;
        }
    });
    list[0] = static_cast<int16_t>(out);
    ws.NoteListEnd(at + 1 + out);
    return true;
}

void ListToBitmap(SearchWorkspace& ws, int at) {
    const int16_t* list = &ws.words[static_cast<size_t>(at)];
    const int n = ListCount(list);
    for (int i = 1; i <= n; ++i) {
        if (list[i] >= 0) ws.SetVerse(list[i]);
    }
}

}  // namespace velmora
