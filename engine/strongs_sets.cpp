/*
 * Keeps one bitset per testament, each with a forward-only cursor. A walk sees only numbers marked
 * above its cursor, so a mark made below the cursor stays unseen until Clear.
 */
#include "engine/strongs_sets.h"

namespace velmora {
namespace {

template <size_t N>
bool NextMarked(const std::bitset<N>& set, int& cursor, int& n) {
    // This is a linear scan from just past the cursor. With 5 and 12 marked, calls give 5, then
    // 12, then false, and the cursor is left at 12.
    for (int i = cursor + 1; i < static_cast<int>(N); ++i) {
        if (set.test(static_cast<size_t>(i))) {
            cursor = i;
            n = i;
            return true;
        }
    }
    return false;
}

}  // namespace

void StrongsSets::Clear() {
    hebrew_.reset();
    greek_.reset();
    hebrewCursor_ = -1;
    greekCursor_ = -1;
}

void StrongsSets::MarkHebrew(int n) {
    if (n >= 0 && n <= kHebrewLast) hebrew_.set(static_cast<size_t>(n));
}

void StrongsSets::MarkGreek(int n) {
    if (n >= 0 && n <= kGreekLast) greek_.set(static_cast<size_t>(n));
}

bool StrongsSets::NextHebrew(int& n) {
    return NextMarked(hebrew_, hebrewCursor_, n);
}

bool StrongsSets::NextGreek(int& n) {
    return NextMarked(greek_, greekCursor_, n);
}

}  // namespace velmora
