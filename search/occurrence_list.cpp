/*
 * Supplies the xref.dat bytes that ReadOccurrenceStream feeds to the decoder, and wraps that
 * stream into a list whose first element is the count. XrefWindow::At prefers a direct view of the
 * file. Otherwise it refills the caller's buffer from the requested offset, and only when that
 * offset lies outside the bytes it already holds.
 */
#include "search/occurrence_list.h"

#include <algorithm>

namespace velmora {

bool ListInsideXref(IndexAccess index, const ListLocation& where) {
    const int64_t size = index.XrefSize();
    // The sum is taken in 64 bits, so an offset plus a length beyond 32 bits cannot wrap past the
    // check.
    return index.XrefOpen() &&
           static_cast<int64_t>(where.offset) + static_cast<int64_t>(where.length) <= size;
}

const uint8_t* XrefWindow::At(IndexAccess index, uint32_t offset, size_t count, size_t* got) {
    const int64_t left = index.XrefSize() - static_cast<int64_t>(offset);
    // A mapped xref.dat is read where it lies.
    if (left > 0) {
        const size_t n = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(count)));
        if (const uint8_t* p = index.XrefView(offset, static_cast<int64_t>(n))) {
            *got = n;
            return p;
        }
    }
    if (size_ == 0 || offset < start_ || offset - start_ >= size_) {
        size_ = left <= 0
                    ? 0
                    : static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(capacity_)));
        start_ = offset;
        if (size_ > 0) index.ReadXref(static_cast<int64_t>(size_), buffer_, offset);
    }
    const size_t at = offset - start_;
    *got = size_ == 0 ? 0 : std::min(count, size_ - at);
    return buffer_ + at;
}

int ReadOccurrenceList(IndexAccess index, const ListLocation& where, int maxVerse, int16_t* list,
                       int capacity, XrefWindow& window) {
    list[0] = -1;
    int count = 0;
    const int r = ReadOccurrenceStream(index, where, maxVerse, capacity, window, [&](int verse) {
        list[++count] = static_cast<int16_t>(verse);
    });
    // The count is stored only on success, so a failed read leaves -1 in front of the verses
    // already written.
    if (r == kReadListOk) list[0] = static_cast<int16_t>(count);
    return r;
}

}  // namespace velmora
