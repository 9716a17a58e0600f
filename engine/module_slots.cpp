/*
 * Holds a fixed set of numbered module files and serves positioned reads from them. OpenSlot
 * chooses how each slot is read: as a read-only mapping, as a full copy in memory for slots
 * HeldInMemory accepts, or through the file. The text slot starts unmapped and is mapped only
 * after kReadsBeforeMapping reads. DREAD zero-fills whatever it cannot read, including the whole
 * buffer of a closed slot. ReadCurrent continues from the position the last read of that slot
 * left.
 */
#include "engine/module_slots.h"

#include <algorithm>
#include <cstring>

#include "engine/fatal.h"

namespace velmora {

// Reopening a slot closes its previous file first; a failed open leaves the slot closed.
bool ModuleSlots::OpenSlot(Platform& platform, int slot, const std::string& name) {
    if (!Valid(slot)) return false;
    CloseSlot(slot);
    ModuleSlot& s = slots_[slot];
    s.file = platform.fs.Open(name, OpenMode::Read);
    if (!s.file) {
        s.isOpen = false;
        return false;
    }
    // A mapped file's size is the mapping's; others are asked.
    const bool mapLater = slot == kSlotText;
    s.readsBeforeMapping = mapLater ? kReadsBeforeMapping : 0;
    s.view = mapLater ? std::span<const uint8_t>{} : s.file->MapReadOnly();
    s.size = s.view.empty() ? s.file->Size() : static_cast<int64_t>(s.view.size());
    // A mapped slot is already in memory, so only an unmapped one is copied below.
    s.inMemory = HeldInMemory(slot) && s.size >= 0;
    position_[slot] = 0;
    if (s.inMemory && s.view.empty() && s.size > 0) {
        s.memory.reset(new uint8_t[static_cast<size_t>(s.size)]);
        // A short read is fatal; the slot is emptied first.
        if (s.file->Read(s.memory.get(), s.size) != s.size) {
            s.file.reset();
            s.memory.reset();
            s.inMemory = false;
            FatalMessage(platform, "Cache Read Error");
        }
        s.view = {s.memory.get(), static_cast<size_t>(s.size)};
        s.file.reset();
    }
    s.isOpen = true;
    return true;
}

void ModuleSlots::CloseSlot(int slot) {
    if (!Valid(slot)) return;
    ModuleSlot& s = slots_[slot];
    if (!s.isOpen) return;
    s.view = {};
    s.memory.reset();
    s.file.reset();
    s.inMemory = false;
    s.isOpen = false;
    s.size = 0;
}

void ModuleSlots::CloseAllSlots() {
    for (int i = 0; i < kSlotCount; ++i) CloseSlot(i);
}

void ModuleSlots::MarkAllClosed() { CloseAllSlots(); }

void ModuleSlots::DREAD(Platform& platform, int slot, int64_t count, void* buffer, int64_t offset) {
    if (!Valid(slot) || count <= 0) return;
    ModuleSlot& s = slots_[slot];
    auto* out = static_cast<uint8_t*>(buffer);
    if (!s.isOpen) {
        std::memset(out, 0, static_cast<size_t>(count));
        return;
    }
    // The countdown runs once: the mapping is kept only when its size matches the size seen at
    // open, otherwise reads go on through the file.
    if (s.readsBeforeMapping > 0 && --s.readsBeforeMapping == 0) {
        // Read often enough: mapped from now on (read on where it cannot be).
        const std::span<const uint8_t> view = s.file->MapReadOnly();
        if (static_cast<int64_t>(view.size()) == s.size) s.view = view;
    }
    if (s.inMemory || !s.view.empty()) {
        if (!s.inMemory && offset < 0) FatalMessage(platform, "Seek Error");
        const int64_t size = static_cast<int64_t>(s.view.size());
        // Size 100, offset 90, count 20: all 20 bytes are zeroed, then 10 are copied and the
        // position becomes 100.
        if (offset < 0 || offset + count > size) {
            std::memset(out, 0, static_cast<size_t>(count));
            if (offset < 0 || offset >= size) return;
            count = size - offset;
        }
        if (count < 1) return;
        std::memcpy(out, s.view.data() + offset, static_cast<size_t>(count));
        position_[slot] = offset + count;
        return;
    }
    if (offset < 0) FatalMessage(platform, "Seek Error");
    // A short or failed read is zero-filled, and the position advances only by the bytes actually
    // read.
    int64_t n = s.file->ReadAt(out, count, offset);
    if (n < 0) n = 0;
    if (n < count) std::memset(out + n, 0, static_cast<size_t>(count - n));
    position_[slot] = offset + n;
}

void ModuleSlots::ReadCurrent(Platform& platform, int slot, int64_t count, void* buffer) {
    if (!Valid(slot) || count <= 0) return;
    DREAD(platform, slot, count, buffer, position_[slot]);
}

}  // namespace velmora
