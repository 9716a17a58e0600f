#pragma once
// Kind 7, search results: the verses of a saved search (the window's verse
// list holds the search's verses, then its descriptors) a page at a time
// (list_kind.h), the found words highlighted. When the word index could not
// decide the verses, each is checked against its text before it is first
// shown and taken out when it fails (lazy elimination), the header line
// following the count.

#include <climits>

#include "display/qt/list_kind.h"

namespace velmora {

class SearchResultsKind : public ListKind {
  public:
    explicit SearchResultsKind(TMdiChild& window);

    // The window's verse list holds a new search, run on the window's
    // version: whether its verses still have to be checked as they are
    // shown (after the search: the engine's verify-now flag). Set by the
    // opener before the first display.
    void NewSearch(bool checking) {
        checkedUpTo_ = checking ? 1 : kAllChecked;
        searchedVersion_ = -1;
        chainChecked_ = false;
    }
    bool checking() const { return checkedUpTo_ <= count(); }
    // The entry up to which the verses are checked (past the end: all).
    int checkedUpTo() const { return checkedUpTo_; }

  protected:
    void Settle(int last) override;
    int VerseLine(int verse, std::string& line) override;
    std::string HeaderText() override;
    std::string Caption(int entry) override;

  private:
    static constexpr int kAllChecked = INT_MAX;
    // Makes the engine hold this window's search; false when it cannot (or
    // the window shows another version than the one searched).
    bool UseOwnSearch();
    // The query as the version's characters show it (the window holds it
    // in the version's own).
    std::string ShownQuery();

    int checkedUpTo_ = kAllChecked;
    int searchedVersion_ = -1;   // the version the search ran on (-1: the window's)
    bool chainChecked_ = false;  // the saved form's chain was looked at
    bool chainBroken_ = false;   // and could not be followed
};

// The search-results behaviour of a window; null for the other kinds.
SearchResultsKind* SearchResultsOf(TMdiChild* window);

}  // namespace velmora
