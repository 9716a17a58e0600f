/*
 * Drives the word and phrase search dialog. It supplies captions, query history and the version
 * pop-up, and on OK runs the typed query through the search engine. The version to search is
 * opened with UseVersion before the query is translated into that version's characters and before
 * any search runs. The engine's result code becomes a SearchOutcome, and the matching message is
 * shown here. saved_ is filled by the engine, so it holds the last successful search's saved form.
 */
#include "search/search_dialog_model.h"

#include <algorithm>

#include "config/settings_module_names.h"
#include "config/settings_program.h"
#include "search/query_text.h"
#include "search/word_index.h"

namespace velmora {
namespace {

// Returns at most capacity characters. Shorter text comes back whole.
std::string Cut(const std::string& text, size_t capacity) {
    return text.substr(0, std::min(text.size(), capacity));
}

}  // namespace

// version_ starts as the settings' current Bible version. The history's browsing cursors are reset
// each time a model is made.
SearchDialogModel::SearchDialogModel(EngineInterface& ops, MessageService& messages,
                                     ProgramSettings& settings, EntryHistory& history,
                                     SearchEngine& search, SearchDialogHost& host, bool phrase)
    : ops_(ops),
      messages_(messages),
      settings_(settings),
      history_(history),
      search_(search),
      host_(host),
      phrase_(phrase),
      version_(settings.modules.Range(kBibleVersion).current) {
    history_.ResetCursors();
}

std::string SearchDialogModel::Caption(int line) const {
    return messages_.GetMessageLine(phrase_ ? kPhraseSearchCaptions : kWordSearchCaptions, line);
}

bool SearchDialogModel::NewWindowPreference() const {
    return settings_.window.NewSearchWindow;
}

std::string SearchDialogModel::InitialText() {
    return QueryForDisplay();
}

// SearchText is stored in the version's characters (map 1, applied in Search), and map 0 turns it
// back for display. Empty text is returned without opening the version. When the version cannot be
// opened, the stored text is returned untranslated.
std::string SearchDialogModel::QueryForDisplay() {
    const std::string& query = settings_.window.SearchText;
    if (query.empty() || !UseVersion()) return query;
    return ops_.TranslateCharacters(query, kTranslateMap0);
}

std::vector<std::string> SearchDialogModel::HistoryEntries() {
    return history_.Entries(kSearchHistoryCode);
}

std::string SearchDialogModel::NextHistoryEntry() {
    return history_.Next(kSearchHistoryCode);
}

// One item per list slot. A slot holding a negative version stays an empty string, which the
// dialog hides.
std::vector<std::string> SearchDialogModel::VersionItems() const {
    std::vector<std::string> items(kListSlots);
    const auto& versions = settings_.options.Versions;
    for (int i = 0; i < kListSlots; ++i) {
        if (versions[i] >= 0)
            items[i] = ModuleIdToName(settings_.modules, kBibleVersion, versions[i]);
    }
    return items;
}

// The first slot holding version_ wins, and -1 means no slot holds it.
int SearchDialogModel::CheckedVersion() const {
    const auto& versions = settings_.options.Versions;
    for (int i = 0; i < kListSlots; ++i) {
        if (versions[i] >= 0 && versions[i] == version_) return i;
    }
    return -1;
}

// An item out of range, an empty slot, or a version beyond the display slots is ignored. Otherwise
// the host is told even when the version then fails to open, because UseVersion's result is not
// checked here.
void SearchDialogModel::ChooseVersion(int item) {
    if (item < 0 || item >= kListSlots) return;
    const int v = settings_.options.Versions[item];
    if (v < 0 || v >= ops_.DisplaySlotCount()) return;
    version_ = v;
    UseVersion();
    host_.VersionChosen();
}

std::string SearchDialogModel::PopupHint() const {
    return settings_.window.ShowHints ? messages_.GetMessageLine(582, 0) : std::string();
}

// Opening goes through SetVOpt with the window's default footnote, variant and Strong's options.
// Any answer other than kUseOk counts as failure.
bool SearchDialogModel::UseVersion() {
    const MainWindowSettings& w = settings_.window;
    return version_ >= 0 && version_ < ops_.DisplaySlotCount() &&
           ops_.SetVOpt(version_, w.DefaultFootNotes, w.DefaultVariants, w.DefaultStrongs) ==
               kUseOk;
}

bool SearchDialogModel::RightToLeft() {
    return UseVersion() && (ops_.Capabilities() & kCapRightToLeft);
}

std::string SearchDialogModel::VersionFont() {
    return UseVersion() ? ops_.VersionFontName() : std::string();
}

// The new-window choice and the history entry are stored before the version check, so they are
// kept even when the search is refused. The typed text is cut to the query capacity, and the
// translated text is cut again to the stored search text capacity.
SearchOutcome SearchDialogModel::Search(const std::string& typed, bool newWindow) {
    newWindow_ = newWindow;
    settings_.window.NewSearchWindow = newWindow;
    const std::string text = Cut(typed, kQueryTextCapacity);
    history_.Remember(text, kSearchHistoryCode);
    if (!UseVersion()) {
        ShowErrorBox("Search Failure");
        return SearchOutcome::Refused;
    }
    settings_.window.SearchText =
        Cut(ops_.TranslateCharacters(text, kTranslateMap1), kSearchTextCapacity);
    return Run();
}

SearchOutcome SearchDialogModel::Retry() {
    if (!UseVersion()) {
        ShowErrorBox("Search Failure");
        return SearchOutcome::Refused;
    }
    return Run();
}

// kSearchOk alone does not mean Found. A saved form with zero verses gives NothingFound and its
// message.
SearchOutcome SearchDialogModel::Run() {
    const std::string& query = settings_.window.SearchText;
    const int code =
        phrase_ ? search_.PhraseSearch(query, saved_) : search_.WordSearch(query, saved_);
    switch (code) {
        case kSearchOk:
            if (!saved_.empty() && saved_[0] > 0) return SearchOutcome::Found;
            messages_.ShowNumberedMessage(kNothingFoundMessage, QueryForDisplay());
            return SearchOutcome::NothingFound;
        case kSearchNotFound:
            // The word wheel offers dictionary words in its place; a module
            // without a dictionary has none.
            if (LastWordPosition(ops_.Index()) >= 0) return SearchOutcome::WordNotFound;
            messages_.ShowNumberedMessage(kNotInModuleMessage, "");
            return SearchOutcome::Refused;
        case kSearchOverflow:
            ShowErrorBox("Too Many Verses");
            return SearchOutcome::Refused;
        case kSearchNoRoom:
            ShowErrorBox("Too Many Terms");
            return SearchOutcome::Refused;
        default:
            ShowErrorBox("Search Failure");
            return SearchOutcome::Refused;
    }
}

// The error text names the engine's current term, which the engine keeps after a failed search for
// exactly this message.
void SearchDialogModel::ShowErrorBox(const char* context) {
    ops_.HostPlatform().messages.Show(MessageKind::Error, kSearchErrorTitle,
                                      SearchErrorText(context, search_.currentTerm()));
}

}  // namespace velmora
