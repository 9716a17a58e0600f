#include "search/occurrence_list.h"

#include "engine/engine.h"

namespace velmora {

bool ListInsideXref(Engine& engine, const ListLocation& where) {
    const int64_t size = engine.ctx().slots.Size(kSlotXref);
    return engine.ctx().slots.IsOpen(kSlotXref) &&
           static_cast<int64_t>(where.offset) + static_cast<int64_t>(where.length) <= size;
}

void ReadXrefBytes(Engine& engine, uint32_t offset, size_t count, uint8_t* buffer) {
    engine.DREAD(kSlotXref, static_cast<int64_t>(count), buffer, offset);
}

int ReadOccurrenceList(Engine& engine, const ListLocation& where, int maxVerse, int16_t* list,
                       int capacity, uint8_t* buffer, size_t bufferSize) {
    list[0] = -1;
    int count = 0;
    const int r =
        ReadOccurrenceStream(engine, where, maxVerse, capacity, buffer, bufferSize,
                             [&](int verse) { list[++count] = static_cast<int16_t>(verse); });
    if (r == kReadListOk) list[0] = static_cast<int16_t>(count);
    return r;
}

}  // namespace velmora
