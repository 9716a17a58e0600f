#pragma once
// TSearch without its window: the captions of the word and phrase search,
// the version to search and its pop-up, the history of queries, and what
// OK does with the typed query. The dialog shows the captions and calls
// Search(); when a word of the query is not in the dictionary it offers the
// word wheel and, after a word was chosen there, calls Retry(). The search
// the dialog ends with stays in the workspace: its saved form is saved().

#include <cstdint>
#include <string>
#include <vector>

#include "config/entry_history.h"
#include "engine/engine_interface.h"
#include "engine/message_service.h"
#include "search/search_engine.h"

namespace velmora {

struct ProgramSettings;

// Caption blocks of the word and the phrase search, and the dialog code of
// the history.
constexpr int kWordSearchCaptions = 210;
constexpr int kPhraseSearchCaptions = 220;
constexpr int kSearchHistoryCode = 211;
// Caption lines of a block.
constexpr int kSearchCaptionTitle = 0;
constexpr int kSearchCaptionPrompt = 1;
constexpr int kSearchCaptionOk = 2;
constexpr int kSearchCaptionCancel = 3;
constexpr int kSearchCaptionHelp = 4;
constexpr int kSearchCaptionOptions = 5;
constexpr int kSearchCaptionPhrase = 6;
constexpr int kSearchCaptionNewWindow = 7;
constexpr int kSearchCaptionRange = 8;

constexpr int kNothingFoundMessage = 915;
constexpr int kNotInModuleMessage = 981;

// What the dialog asks of the main window.
class SearchDialogHost {
  public:
    virtual ~SearchDialogHost() = default;
    // The user asked to limit the search range (the range entry dialog).
    virtual void AskSearchRange() = 0;
    // A version was chosen from the pop-up (the desktop is saved, the
    // named ranges refreshed).
    virtual void VersionChosen() = 0;
    // Help (the dialogs' Help buttons) at a context.
    virtual void ShowHelp(int context) = 0;
};

// What OK came to.
enum class SearchOutcome {
    Found,         // verses found: the dialog closes
    NothingFound,  // no verse matched (its message shown)
    WordNotFound,  // a query word is not in the dictionary: the word wheel may correct it
    Refused,       // the search failed (its message shown)
};

class SearchDialogModel {
  public:
    SearchDialogModel(EngineInterface& ops, MessageService& messages, ProgramSettings& settings,
                      EntryHistory& history, SearchEngine& search, SearchDialogHost& host,
                      bool phrase);

    // Phrase or word search: the captions and the help page follow it.
    bool phrase() const { return phrase_; }
    void SetPhrase(bool on) { phrase_ = on; }
    std::string Caption(int line) const;
    int HelpContext() const { return phrase_ ? 23 : 22; }
    bool NewWindowPreference() const;

    // The text the query field starts with (the current search text).
    std::string InitialText();
    // The remembered queries, newest first, and the next on Up / Down
    // (empty when there is none).
    std::vector<std::string> HistoryEntries();
    std::string NextHistoryEntry();

    // The version pop-up: names of items 0..25 (empty: hidden) and which is checked.
    std::vector<std::string> VersionItems() const;
    int CheckedVersion() const;
    void ChooseVersion(int item);
    std::string PopupHint() const;
    int version() const { return version_; }
    // Facts of the version to search: typed characters go in front of the
    // query for a right-to-left one; its own font (empty: none).
    bool RightToLeft();
    // Limit Search Range: the main window asks for the range.
    void AskSearchRange() { host_.AskSearchRange(); }
    void ShowHelp() { host_.ShowHelp(HelpContext()); }
    std::string VersionFont();

    // OK: stores the query (at most 80 characters) as the current search
    // text in the version's characters, remembers it and the new-window
    // choice, and runs the search. Messages are shown here.
    SearchOutcome Search(const std::string& typed, bool newWindow);
    // The search again on the current search text (after the word wheel
    // corrected it).
    SearchOutcome Retry();
    // The query as the field shows it (the current search text in display
    // characters).
    std::string QueryForDisplay();

    // The saved search of the last successful search (see search_engine.h).
    const std::vector<int16_t>& saved() const { return saved_; }
    bool newWindow() const { return newWindow_; }

    // Makes the version to search current; false when it cannot be opened.
    bool UseVersion();

  private:
    SearchOutcome Run();
    void ShowErrorBox(const char* context);

    EngineInterface& ops_;
    MessageService& messages_;
    ProgramSettings& settings_;
    EntryHistory& history_;
    SearchEngine& search_;
    SearchDialogHost& host_;
    bool phrase_;
    bool newWindow_ = false;
    int version_ = 0;
    std::vector<int16_t> saved_;
};

}  // namespace velmora
