#pragma once
// The entry history: the last texts typed into the entry dialogs, 8 entries
// by 5 kinds (entry 0 the most recent), called back with the arrow keys or
// from a drop-down list. Desktop files keep it as "[KeyBoard Stack]"; the
// settings reader and writer reach the cells through EntryHistoryCells.

#include <array>
#include <string>
#include <vector>

#include "config/settings_host.h"

namespace velmora {

class EntryHistory : public EntryHistoryCells {
  public:
    static constexpr size_t kCellCapacity = 80;

    EntryHistory() { ResetCursors(); }

    // The kind of a dialog code: 211, 221, 312, 314 kind 0; 271 kind 1;
    // 261 kind 2; every other code kind 3.
    static int KindOf(int code);

    // All cursors back before the first entry (dialogs call it when they open).
    void ResetCursors() { cursors_.fill(-1); }
    // The next older entry of the code's kind; empty when the cursor passes
    // entry 7 or reaches an empty entry (it then stays at the end).
    std::string Next(int code);
    // Every entry of the code's kind, newest first, up to the first empty
    // one (for a drop-down list); the cursors are left reset.
    std::vector<std::string> Entries(int code);
    // Stores a typed text as entry 0 of its kind, unless it is empty or
    // already one of the kind's entries.
    void Remember(const std::string& text, int code);

    std::string Cell(int entry, int kind) override;
    void SetCell(int entry, int kind, const std::string& text) override;

  private:
    std::array<std::array<std::string, kKinds>, kEntries> cells_{};
    std::array<int, kKinds> cursors_{};
};

}  // namespace velmora
