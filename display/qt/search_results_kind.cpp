/*
 * Links a search-results list window to the search engine. UseOwnSearch loads the window's saved
 * search into the engine, after checking once that its saved chain can be followed. Settle runs
 * lazy elimination from checkedUpTo_ to the last entry about to be shown, updating the header line
 * as it goes. VerseLine takes the engine's marked text when the search can be used, and the plain
 * list line otherwise.
 */
#include "display/qt/search_results_kind.h"

#include "search/query_text.h"
#include "search/result_window_search.h"
#include "search/search_engine.h"

namespace velmora {
namespace {

constexpr WindowKindTraits kSearchTraits{
    .formId = kSearchWindow, .followsSync = true, .homeKeyHelp = true, .rotatesVersions = true};

}  // namespace

SearchResultsKind::SearchResultsKind(TMdiChild& window) : ListKind(window, kSearchTraits) {}

SearchResultsKind* SearchResultsOf(TMdiChild* window) {
    return window ? dynamic_cast<SearchResultsKind*>(&window->behaviour()) : nullptr;
}

bool SearchResultsKind::UseOwnSearch() {
    // The chain is checked once per NewSearch, which resets chainChecked_.
    if (!chainChecked_) {
        // A disturbed saved form (a damaged desktop) is reported once; the
        // window keeps its verses, unchecked and unmarked, and the program
        // goes on.
        chainChecked_ = true;
        chainBroken_ = SavedSearchValid(state_.verseList) && !SavedChainSound(state_.verseList);
        if (chainBroken_) {
            services_.platform.messages.Show(MessageKind::Error, "", "SRCHLOAD Relocation error");
        }
    }
    if (chainBroken_) return false;
    // The first version used is kept. After the window switches versions, the search is no longer
    // used, so verses are not checked or marked against text it did not run on.
    if (searchedVersion_ < 0) searchedVersion_ = state_.versionId;
    if (searchedVersion_ != state_.versionId) return false;
    return UseSearch(services_.search, state_.verseList);
}

void SearchResultsKind::Settle(int last) {
    // Nothing to do once checking is over, or when the entries up to last are already checked.
    if (!checking() || last < checkedUpTo_) return;
    const std::string query = ShownQuery();
    if (!UseOwnSearch()) {
        // Remaining verses stay unchecked from now on.
        checkedUpTo_ = kAllChecked;  // nothing to check against
        return;
    }
    // The header line follows the count every 10 verses checked.
    const int before = count();
    const int keptBefore = checkedUpTo_ - 1;
    int steps = 0;
    auto progress = [&](int n) {
        steps += 10;
        // kept is the entries before the start, plus the verses checked, minus those removed.
        // Example: keptBefore 0, count 50; after 10 verses with 3 removed, n is 47 and kept = 0 +
        // 10 - 3 = 7.
        const int kept = keptBefore + steps - (before - n);
        SetCaptionText(SearchResultsHeader(query, VersionName(), n, kept));
    };
    const int r =
        EliminateInSaved(services_.search, state_.verseList, checkedUpTo_, last, progress);
    if (r == kSearchFailure) {
        services_.platform.messages.Show(
            MessageKind::Error, kSearchErrorTitle,
            SearchErrorText("Search Elimination", services_.search.currentTerm()));
        checkedUpTo_ = kAllChecked;
    }
    // Checked past the (possibly shrunk) list: everything is checked.
    if (checkedUpTo_ > count()) checkedUpTo_ = kAllChecked;
}

int SearchResultsKind::VerseLine(int verse, std::string& line) {
    // Verifying the verse marks its found words; its line keeps the marks.
    if (!services_.ops.VerseValid(verse) || !UseOwnSearch() ||
        services_.search.VerifyVerse(verse) == kSearchFailure) {
        // The plain list line is used when the verse is invalid, the search cannot be loaded, or
        // verification fails.
        return ListKind::VerseLine(verse, line);
    }
    return services_.ops.GetMarkedVerseText(verse, line, kLabelAbbrev);
}

std::string SearchResultsKind::ShownQuery() {
    // When the version cannot be used, the query is shown as stored.
    if (UseVersion() != kUseOk) return state_.searchText;
    return services_.ops.ShownText(state_.searchText);
}

std::string SearchResultsKind::HeaderText() {
    return SearchResultsHeader(ShownQuery(), VersionName(), count(),
                               checking() ? checkedUpTo_ - 1 : -1);
}

std::string SearchResultsKind::Caption(int entry) {
    return SearchResultsCaption(ShownQuery(), VersionName(), entry, count());
}

}  // namespace velmora
