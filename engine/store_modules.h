#pragma once
// The keyed record stores the engine knows about: lexicons, topics, image
// collections and verse-keyed stores (note sets and the cross-reference
// module). Up to 50 modules, each in a slot; every kind owns a run of slots
// starting at its first slot, and a module is addressed by its kind and its
// index within the kind. Engine start registers the directories named by
// the configuration's module lines; the notes code reads records through
// them.

#include <array>
#include <string>

namespace velmora {

enum StoreKind : int {
    kStoreGreek = 0,
    kStoreHebrew = 1,
    kStoreTopics = 2,
    kStoreImages = 3,
    kStoreNotes = 4,
};

constexpr int kStoreKindCount = 5;
constexpr int kStoreSlotCount = 50;
constexpr int kDefaultRadix = 50;
constexpr int kDefaultBlockSize = 3000;

struct StoreSlot {
    std::string directory;              // module directory, without a trailing "/"
    std::string shortName;              // up to 8 characters; by default the directory's last name
    int radix = kDefaultRadix;          // records per file
    int blockSize = kDefaultBlockSize;  // records per directory
    // Note sets take their radix from the presence map; set once it was read.
    bool radixKnown = true;
};

class StoreModules {
  public:
    // First slot of a kind (0, 2, 4, 8, 10), -1 for an unknown kind.
    static int FirstSlot(int kind);
    // One past the last slot the kind may use.
    static int SlotLimit(int kind);

    // Registers a module directory; returns its index within the kind, or -1
    // when the kind is unknown or has no free slot. The radix and block size
    // follow from the slot and the directory's name.
    int Register(int kind, const std::string& directory);
    void Clear();

    int Count(int kind) const;
    // Slot of (kind, index), -1 when the index is beyond the kind's count.
    int Slot(int kind, int index) const;
    StoreSlot* Get(int kind, int index);
    const StoreSlot* Get(int kind, int index) const;

    // Index within kind 4 of the cross-reference module (a directory whose
    // path holds "/tsk"), -1 when none is registered.
    int crossReferenceModule() const { return crossReference_; }

  private:
    std::array<StoreSlot, kStoreSlotCount> slots_{};
    std::array<int, kStoreKindCount> counts_{};
    int crossReference_ = -1;
};

}  // namespace velmora
