/*
 * Keeps the editor's verse list and its selected index (-1 for none), with the list capped at
 * kStandardVerses entries. Add, Insert and Change read the text through the VerseTextParser and
 * change nothing when it fails; verses beyond the cap are dropped without failing. UpdateButtons,
 * called after a change, selects the first entry when none is selected and works out which buttons
 * are enabled.
 */
#include "notes/verse_list.h"

#include <algorithm>

namespace velmora {

// Gaps run n/2, n/4, ... down to 1, and each pass is an insertion sort over elements that far
// apart; five entries use gaps 2 then 1. The check j >= gap stops the unsigned index from wrapping
// below zero.
void ShellSortVerses(std::vector<int>& a) {
    const size_t n = a.size();
    for (size_t gap = n / 2; gap > 0; gap /= 2) {
        for (size_t i = gap; i < n; ++i) {
            int v = a[i];
            size_t j = i;
            for (; j >= gap && a[j - gap] > v; j -= gap) a[j] = a[j - gap];
            a[j] = v;
        }
    }
}

void VerseListModel::SetVerses(std::vector<int> verses) {
    if (verses.size() > kStandardVerses) verses.resize(kStandardVerses);
    verses_ = std::move(verses);
    // Keeps the previous selection, clamped to the last entry. A selection of -1 stays -1.
    selected_ =
        verses_.empty() ? -1 : std::min<int>(selected_, static_cast<int>(verses_.size()) - 1);
}

void VerseListModel::Select(int index) {
    selected_ = index >= 0 && index < static_cast<int>(verses_.size()) ? index : -1;
}

bool VerseListModel::ParseInto(std::string_view text, std::vector<int>& out, std::string* failing) {
    out.clear();
    if (!parser_.Parse(text, out, failing)) return false;
    return true;
}

bool VerseListModel::Add(std::string_view text, std::string* failing) {
    std::vector<int> parsed;
    if (!ParseInto(text, parsed, failing)) return false;
    for (int v : parsed) {
        // Stops at the cap but still returns true; the verses before the cap stay added.
        if (verses_.size() >= kStandardVerses) break;
        verses_.push_back(v);
    }
    return true;
}

bool VerseListModel::Insert(std::string_view text, std::string* failing) {
    if (selected_ < 0) return Add(text, failing);
    std::vector<int> parsed;
    if (!ParseInto(text, parsed, failing)) return false;
    // room is 0 when the list is full, and min keeps the unsigned subtraction from wrapping. With
    // two places left, only the first two parsed verses are inserted.
    size_t room = kStandardVerses - std::min<size_t>(kStandardVerses, verses_.size());
    if (parsed.size() > room) parsed.resize(room);
    verses_.insert(verses_.begin() + selected_, parsed.begin(), parsed.end());
    return true;
}

bool VerseListModel::Delete() {
    if (selected_ < 0 || selected_ >= static_cast<int>(verses_.size())) return false;
    verses_.erase(verses_.begin() + selected_);
    // After removing the last entry, the selection moves to the new last entry, or to -1 when the
    // list is empty.
    if (selected_ >= static_cast<int>(verses_.size()))
        selected_ = static_cast<int>(verses_.size()) - 1;
    return true;
}

bool VerseListModel::Change(std::string_view text, std::string* failing) {
    if (selected_ < 0 || selected_ >= static_cast<int>(verses_.size())) return false;
    std::vector<int> parsed;
    if (!ParseInto(text, parsed, failing)) return false;
    // The selected entry is removed first so its place counts as room. Text that parses to no
    // verses simply deletes the entry.
    verses_.erase(verses_.begin() + selected_);
    size_t room = kStandardVerses - std::min<size_t>(kStandardVerses, verses_.size());
    if (parsed.size() > room) parsed.resize(room);
    verses_.insert(verses_.begin() + selected_, parsed.begin(), parsed.end());
    if (selected_ >= static_cast<int>(verses_.size()))
        selected_ = static_cast<int>(verses_.size()) - 1;
    return true;
}

void VerseListModel::Merge(const std::vector<int>& current) {
    for (int v : current) {
        if (verses_.size() >= kStandardVerses) break;
        verses_.push_back(v);
    }
}

void VerseListModel::Clear(std::vector<int>* current) {
    verses_.clear();
    selected_ = -1;
    if (current) current->clear();
}

VerseListButtons VerseListModel::UpdateButtons(size_t currentCount) {
    VerseListButtons b;
    bool any = !verses_.empty();
    // Has the side effect of selecting entry 0.
    if (any && selected_ < 0) selected_ = 0;
    // Add and insert stay enabled only while the list is below the cap.
    b.add = verses_.size() < kStandardVerses;
    b.insert = b.add;
    b.clear = b.remove = b.change = b.context = b.save = any;
    b.merge = currentCount > 0;
    b.sort = verses_.size() >= 2;
    return b;
}

}  // namespace velmora
