/*
 * Works out pages, positions and caption texts for windows that show verse lists. Lists come in
 * the list form, with the count in element 0, and that count is trusted only as far as the vector
 * holds elements. Pages are ranges of entries clamped to the list, and headers and captions are
 * built from plain number-and-text pieces, captions cut to 80 bytes.
 */
#include "display/verse_list_page.h"

#include <algorithm>

#include "engine/standard_verses.h"

namespace velmora {
namespace {

constexpr size_t kCaptionCapacity = 80;

std::string Cut(std::string s) {
    // Cuts by bytes, so an 80-byte cut can split a multi-byte character.
    if (s.size() > kCaptionCapacity) s.resize(kCaptionCapacity);
    return s;
}

std::string Verses(int n) {
    return std::to_string(n) + (n == 1 ? " verse" : " verses");
}

}  // namespace

int ListCount(const std::vector<int16_t>& list) {
    // An empty list or a negative count gives 0; a count above the elements held is capped: {5,
    // 10, 11} gives 2.
    if (list.empty() || list[0] < 0) return 0;
    return std::min<int>(list[0], static_cast<int>(list.size()) - 1);
}

std::vector<int16_t> ToListForm(const std::vector<int>& verses) {
    // Element 0 holds a placeholder until the verses are counted at the end.
    std::vector<int16_t> list{0};
    for (int v : verses) {
        // Verse numbers below 1 or beyond 16 bits are skipped.
        if (v < 1 || v > INT16_MAX) continue;
        // Stops once kStandardVerses verses are stored, since the size also counts element 0.
        if (list.size() > static_cast<size_t>(kStandardVerses)) break;
        list.push_back(static_cast<int16_t>(v));
    }
    list[0] = static_cast<int16_t>(list.size() - 1);
    return list;
}

int ClampTop(int count, int top) {
    // The upper bound of at least 1 keeps the clamp valid for an empty list, which gives 1.
    return std::clamp(top, 1, std::max(count, 1));
}

ListPage ListPageAt(int count, int top, int pageEntries) {
    if (count <= 0) return {};
    const int first = ClampTop(count, top);
    // Example: count 45, top 40, 20 entries gives entries 40 to 45. A page size below 1 counts as
    // 1; an empty list gives the default, empty page.
    return {first, std::min(count, first + std::max(pageEntries, 1) - 1)};
}

int EntryOfVerse(const std::vector<int16_t>& list, int verse) {
    const int count = ListCount(list);
    bool ascending = true;
    int after = 0;
    for (int i = 1; i <= count; ++i) {
        // A match is returned at once, even in an unsorted list.
        if (list[static_cast<size_t>(i)] == verse) return i;
        if (i > 1 && list[static_cast<size_t>(i)] < list[static_cast<size_t>(i) - 1]) {
            ascending = false;
        }
        if (after == 0 && list[static_cast<size_t>(i)] > verse) after = i;
    }
    // The first larger entry counts only when the whole list ascends: in {3, 10, 20, 30}, verse 15
    // gives entry 2 and verse 35 gives 0.
    return ascending ? after : 0;
}

std::string SearchResultsHeader(const std::string& query, const std::string& version, int count,
                                int checked) {
    std::string s = "Search \"" + query + "\" in " + version + ": ";
    // In a reader's words: the count once every verse is checked, and while
    // not, how many verses there may be and that they are being checked.
    if (checked < 0) return s + Verses(count) + " found";
    return s + "up to " + Verses(count) + ", checking (" + std::to_string(checked) +
           " checked)";
}

std::string SearchResultsCaption(const std::string& query, const std::string& version, int position,
                                 int count) {
    return Cut("\"" + query + "\" (" + version + ") (" + std::to_string(position) + "/" +
               std::to_string(count) + ")");
}

std::string VerseListCaption(const std::string& version, int position, int count) {
    return Cut("Verse List (" + version + ") (" + std::to_string(position) + "/" +
               std::to_string(count) + ")");
}

}  // namespace velmora
