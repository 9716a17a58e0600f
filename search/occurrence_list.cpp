#include "search/occurrence_list.h"

#include <algorithm>

#include "engine/engine.h"

namespace velmora {

bool ListInsideXref(Engine& engine, const ListLocation& where) {
    const int64_t size = engine.ctx().slots.Size(kSlotXref);
    return engine.ctx().slots.IsOpen(kSlotXref) &&
           static_cast<int64_t>(where.offset) + static_cast<int64_t>(where.length) <= size;
}

const uint8_t* XrefWindow::At(Engine& engine, uint32_t offset, size_t count, size_t* got) {
    const ModuleSlots& slots = engine.ctx().slots;
    const int64_t left = slots.Size(kSlotXref) - static_cast<int64_t>(offset);
    // A mapped xref.dat is read where it lies.
    if (left > 0) {
        const size_t n = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(count)));
        if (const uint8_t* p = slots.View(kSlotXref, offset, static_cast<int64_t>(n))) {
            *got = n;
            return p;
        }
    }
    if (size_ == 0 || offset < start_ || offset - start_ >= size_) {
        size_ = left <= 0
                    ? 0
                    : static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(capacity_)));
        start_ = offset;
        if (size_ > 0) engine.DREAD(kSlotXref, static_cast<int64_t>(size_), buffer_, offset);
    }
    const size_t at = offset - start_;
    *got = size_ == 0 ? 0 : std::min(count, size_ - at);
    return buffer_ + at;
}

int ReadOccurrenceList(Engine& engine, const ListLocation& where, int maxVerse, int16_t* list,
                       int capacity, XrefWindow& window) {
    list[0] = -1;
    int count = 0;
    const int r = ReadOccurrenceStream(engine, where, maxVerse, capacity, window, [&](int verse) {
        list[++count] = static_cast<int16_t>(verse);
    });
    if (r == kReadListOk) list[0] = static_cast<int16_t>(count);
    return r;
}

}  // namespace velmora
