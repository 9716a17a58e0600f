/*
 * Keeps a grid of recently typed texts with one column per dialog kind and one read cursor per
 * kind. KindOf maps a dialog code to its column. Remember pushes a new text into row 0 and shifts
 * older rows down. Next walks a column from newest to oldest, and Entries runs that walk between
 * two cursor resets.
 */
#include "config/entry_history.h"

namespace velmora {

int EntryHistory::KindOf(int code) {
    switch (code) {
        case 211:
        case 221:
        case 312:
        case 314:
            return 0;
        case 271:
            return 1;
        case 261:
            return 2;
        default:
            return 3;
    }
}

// The cursor starts at -1, so the first call moves it to entry 0. Once it reaches kEntries it
// stays there, and every later call returns empty until ResetCursors.
std::string EntryHistory::Next(int code) {
    const int kind = KindOf(code);
    int& cursor = cursors_[kind];
    if (cursor >= kEntries) return {};
    ++cursor;
    if (cursor >= kEntries || cells_[cursor][kind].empty()) {
        cursor = kEntries;
        return {};
    }
    return cells_[cursor][kind];
}

void EntryHistory::Remember(const std::string& textIn, int code) {
    if (textIn.empty()) return;
    // The text is cut to kCellCapacity before the duplicate check, so a long text matches its
    // stored, cut copy.
    const std::string text = textIn.substr(0, kCellCapacity);
    const int kind = KindOf(code);
    for (int e = 0; e < kEntries; ++e) {
        if (cells_[e][kind] == text) return;
    }
    // Shifting from the bottom up overwrites the last row, so its text is dropped.
    for (int e = kEntries - 1; e > 0; --e) cells_[e][kind] = cells_[e - 1][kind];
    cells_[0][kind] = text;
}

std::string EntryHistory::Cell(int entry, int kind) {
    if (entry < 0 || entry >= kEntries || kind < 0 || kind >= kKinds) return {};
    return cells_[entry][kind];
}

void EntryHistory::SetCell(int entry, int kind, const std::string& text) {
    if (entry < 0 || entry >= kEntries || kind < 0 || kind >= kKinds) return;
    cells_[entry][kind] = text.substr(0, kCellCapacity);
}

std::vector<std::string> EntryHistory::Entries(int code) {
    std::vector<std::string> out;
    // This resets the cursor of every kind, not only this code's, so an arrow-key walk in another
    // kind starts over too.
    ResetCursors();
    for (std::string e = Next(code); !e.empty(); e = Next(code)) out.push_back(e);
    ResetCursors();
    return out;
}

}  // namespace velmora
