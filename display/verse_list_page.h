#pragma once
// The arithmetic of a window that shows a list of verses (cross references, a
// verse list, search results): a page of entries from the one at the top, the
// moves of its keys and scroll bar, where a verse stands in the list, and the
// texts of its header line and caption. Lists have the list form: element 0
// the count, then the verses.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Entries shown at a time.
constexpr int kListPageEntries = 20;

struct ListPage {
    int first = 1;
    int last = 0;  // below first: nothing to show
    bool empty() const { return last < first; }
};

// The entries in a list: its count, never more than the elements it holds.
int ListCount(const std::vector<int16_t>& list);
// The list form of a list of verse numbers: at most a whole version's
// verses; numbers that no verse list can hold are left out.
std::vector<int16_t> ToListForm(const std::vector<int>& verses);
// The top entry clamped to the list (1 for an empty list).
int ClampTop(int count, int top);
// The page that starts at entry top of a list of count entries.
ListPage ListPageAt(int count, int top, int pageEntries = kListPageEntries);
// The entry that shows the verse: the entry holding it; else, in an
// ascending list, the first entry after it; 0 when none.
int EntryOfVerse(const std::vector<int16_t>& list, int verse);

// The header line of search results: the query, the version and the verses
// found; while some are still to be checked against the text, how many have
// been (checked below 0: all are settled).
std::string SearchResultsHeader(const std::string& query, const std::string& version, int count,
                                int checked);
// "query" (version) (position/count), at most 80 characters.
std::string SearchResultsCaption(const std::string& query, const std::string& version, int position,
                                 int count);
// Verse List (version) (position/count), at most 80 characters.
std::string VerseListCaption(const std::string& version, int position, int count);

}  // namespace velmora
