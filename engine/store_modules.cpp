/*
 * Gives each module kind a fixed run of slots and fills that run in registration order, so a
 * module's slot is its kind's first slot plus its index. Register picks the storage settings from
 * the slot and the lowered directory path. Slot and Get reach only indices already registered, and
 * Clear empties every run.
 */
#include "engine/store_modules.h"

#include "platform/path_util.h"

namespace velmora {
namespace {

// Slot runs are Greek 0–1, Hebrew 2–3, topics 4–7, images 8–9 and notes 10–49. The extra last
// entry lets SlotLimit read kind + 1 for every kind.
constexpr int kFirstSlots[kStoreKindCount + 1] = {0, 2, 4, 8, 10, kStoreSlotCount};

}  // namespace

int StoreModules::FirstSlot(int kind) {
    if (kind < 0 || kind >= kStoreKindCount) return -1;
    return kFirstSlots[kind];
}

int StoreModules::SlotLimit(int kind) {
    if (kind < 0 || kind >= kStoreKindCount) return -1;
    return kFirstSlots[kind + 1];
}

int StoreModules::Register(int kind, const std::string& directory) {
    int first = FirstSlot(kind);
    if (first < 0) return -1;
    int index = counts_[kind];
    int slot = first + index;
    if (slot >= SlotLimit(kind)) return -1;
    StoreSlot s;
    s.directory = WithoutTrailingSlash(directory);
    std::string lower = AsciiLower(s.directory);
    s.shortName = std::string(BaseName(s.directory)).substr(0, 8);
    // Slots 8 and 9 are the image run. This test comes first, so an image directory whose path
    // holds "/3topics" still gets radix 1.
    if (slot == 8 || slot == 9) {
        s.radix = 1;
        s.blockSize = 200;
    } else if (lower.find("/3topics") != std::string::npos) {
        s.radix = 12;
    } else if (lower.find("/4topics") != std::string::npos) {
        s.radix = 4;
        s.blockSize = 1000;
    }
    if (kind == kStoreNotes) {
        s.radixKnown = false;
        if (crossReference_ < 0 && lower.find("/tsk") != std::string::npos) {
            // This stores the index within the notes kind, not the slot. Only the first "/tsk"
            // directory counts, and it is matched on the lowered path.
            crossReference_ = index;
        }
    }
    slots_[slot] = s;
    ++counts_[kind];
    return index;
}

void StoreModules::Clear() {
    slots_ = {};
    counts_ = {};
    crossReference_ = -1;
}

int StoreModules::Count(int kind) const {
    return kind >= 0 && kind < kStoreKindCount ? counts_[kind] : 0;
}

int StoreModules::Slot(int kind, int index) const {
    if (kind < 0 || kind >= kStoreKindCount || index < 0 || index >= counts_[kind]) return -1;
    return kFirstSlots[kind] + index;
}

StoreSlot* StoreModules::Get(int kind, int index) {
    int slot = Slot(kind, index);
    return slot < 0 ? nullptr : &slots_[slot];
}

const StoreSlot* StoreModules::Get(int kind, int index) const {
    int slot = Slot(kind, index);
    return slot < 0 ? nullptr : &slots_[slot];
}

}  // namespace velmora
