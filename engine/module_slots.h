#pragma once
// The eight module file slots of an open version. Slots 2, 3, 6 and 7 are
// held whole in memory from the moment they are opened; the others are read
// on demand. Where the platform can map a file, a slot reads from the mapping
// (no system call per read); otherwise memory slots are read into a buffer
// and the others through the file. DREAD hides the difference.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/platform.h"

namespace velmora {

constexpr int kSlotCount = 8;
constexpr int kSlotText = 1;        // text.dat
constexpr int kSlotTextIndex = 2;   // textndx.dat
constexpr int kSlotTokens = 3;      // tokens.dat
constexpr int kSlotHeader = 4;      // version.dat
constexpr int kSlotXref = 5;        // xref.dat
constexpr int kSlotXrefIndex = 6;   // xrefndx.dat
constexpr int kSlotXrefIndexS = 7;  // xrefndxs.dat

struct ModuleSlot {
    bool isOpen = false;
    bool inMemory = false;                // held in memory (slots 2, 3, 6, 7)
    std::span<const uint8_t> view;        // the whole file, mapped or in `memory`
    std::unique_ptr<uint8_t[]> memory;    // a memory slot's copy when not mapped
    std::unique_ptr<PlatformFile> file;   // kept open while mapped or read on demand
    int64_t size = 0;                     // file size
    int readsBeforeMapping = 0;           // reads through the file left before it is mapped
};

class ModuleSlots {
public:
    // text.dat is read through the file at first, and mapped once it has been
    // read this often: a short search reads a few verses scattered through
    // it, and a read costs less than bringing in the pages each verse lies
    // on; reading on and on, the mapping is the cheaper.
    static constexpr int kReadsBeforeMapping = 64;

    static bool HeldInMemory(int slot) { return slot == 2 || slot == 3 || slot == 6 || slot == 7; }

    bool OpenSlot(Platform& platform, int slot, const std::string& name);
    void CloseSlot(int slot);
    void CloseAllSlots();
    // Reads count bytes at offset; bytes past the end of the file read as 0.
    void DREAD(Platform& platform, int slot, int64_t count, void* buffer, int64_t offset);
    // Reads at the slot's current position (disk slots; memory slots read from 0 on).
    void ReadCurrent(Platform& platform, int slot, int64_t count, void* buffer);

    bool IsOpen(int slot) const { return Valid(slot) && slots_[slot].isOpen; }
    int64_t Size(int slot) const { return Valid(slot) ? slots_[slot].size : 0; }
    // The whole file of a memory slot (null for disk slots), for the hot paths
    // of decoding and search; callers check offsets against Size().
    const uint8_t* MemoryData(int slot) const {
        return Valid(slot) && slots_[slot].inMemory ? slots_[slot].view.data() : nullptr;
    }
    // count bytes at offset straight from the slot's memory or mapping; null
    // when the slot reads through its file or the bytes are not all there
    // (the caller then uses DREAD).
    const uint8_t* View(int slot, int64_t offset, int64_t count) const {
        if (!Valid(slot) || offset < 0 || count < 0) return nullptr;
        const std::span<const uint8_t>& v = slots_[slot].view;
        if (v.empty() || offset > static_cast<int64_t>(v.size()) ||
            count > static_cast<int64_t>(v.size()) - offset) {
            return nullptr;
        }
        return v.data() + offset;
    }
    void MarkAllClosed();

private:
    static bool Valid(int slot) { return slot >= 0 && slot < kSlotCount; }
    std::array<ModuleSlot, kSlotCount> slots_;
    std::array<int64_t, kSlotCount> position_{};
};

}  // namespace velmora
