#pragma once
// The search engine: answers a typed query over the current version with a
// list of verse numbers, in the search workspace.
//
// A query is blank-separated words read left to right. Terms: a plain word
// (exactly that word), "word*" (words beginning with it), "*text" (words
// ending in it), "*text*" (words containing it), "#word" (the word as typed,
// without normalisation), "*" (any one word), a word containing "..." (any
// number of words), and, in versions with Strong's numbers, digits (a
// Strong's number: Hebrew when written with a leading 0 or above 5999, and
// then only in the Old Testament; Greek otherwise, only in the New). Operators
// combine everything to their left with the group of terms to their right:
// "&" AND, "|" OR, "~" NOT, "@n" WITHIN n verses.
//
// Word search wants every term of a group somewhere in the verse; phrase
// search wants them together and in order. Candidates come from the word
// index; where the index cannot decide (phrases, versions whose index also
// holds hidden readings) verses are verified against the decoded text, at
// once for groups joined by operators, otherwise later by the result display
// (VerifyVerse on each verse it shows).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/index_access.h"
#include "engine/verse_buffer.h"
#include "search/occurrence_list.h"
#include "search/search_workspace.h"

namespace velmora {

// Result codes of a search.
constexpr int kSearchOk = 0;
constexpr int kSearchNotFound = 1;   // a query word is not in the dictionary (current term)
constexpr int kSearchOverflow = 2;   // too many verses, or a corrupt occurrence list
constexpr int kSearchNoRoom = 3;     // no room for another term descriptor
constexpr int kSearchFailure = 999;  // an unexpected failure inside the search

// The saved search: the form handed to the result window and accepted by
// ReloadSearch. Words: [0] n verses, [1..n] the verses, [n+1] 8d + 1 for d
// descriptors, [n+2] flags, [n+3..] the d descriptors as they lie at the top
// of the workspace (from word 31102 - 8d up to 31101).
constexpr int16_t kSavedPhrase = 1;
constexpr int16_t kSavedStrongs = 2;

struct SearchRange {
    bool ok = false;
    int first = 0;
    int last = 0;
};

class SearchEngine {
  public:
    // index: the current version's index (EngineInterface::Index()).
    SearchEngine(IndexAccess index, SearchWorkspace& workspace);
    SearchEngine(const SearchEngine&) = delete;
    SearchEngine& operator=(const SearchEngine&) = delete;

    // Run a search over the current version; on success the saved search is
    // written to saved (its capacity is reused: a caller that keeps one
    // vector allocates nothing once it has grown).
    int WordSearch(std::string_view query, std::vector<int16_t>& saved);
    int PhraseSearch(std::string_view query, std::vector<int16_t>& saved);

    // Verify verse: decodes the verse (GETEXT; the engine's verse buffer holds
    // it afterwards) and returns 0 when it satisfies every group of the query
    // (its matched words marked for highlighting), 1 when it does not, 999
    // when decoding failed.
    int VerifyVerse(int verse);
    // The same answer for a caller that only needs to know, not show, the
    // verse: a verse the word index decides alone (see plain_verses.h) is not
    // decoded, and the verse buffer and marks are then left as they were.
    int CheckVerse(int verse);
    // Whether a group of n words needs verifying against the text.
    bool NeedsVerification(int n);

    // Restores a saved search's descriptors and flags, so that verification
    // and highlighting work for a result list made earlier. False (and the
    // workspace reset) for a form whose sizes do not add up; a descriptor
    // chain that does not fit the stored count is fatal ("SRCHLOAD
    // Relocation error").
    bool ReloadSearch(const int16_t* saved, size_t size, bool phrase);
    // The chain of d descriptors stored in block as they lie at the top of
    // the workspace: the address of its last descriptor (0 for none), or -1
    // when a link leaves the stored descriptors or the chain is longer than d.
    static int SavedChainEnd(const int16_t* block, int d);

    // Set search range: a range text (at most 32 characters) that is either a
    // prefix of one of the three words of keywords (at most 80 characters:
    // whole version, Old Testament, New Testament) or a verse range.
    SearchRange SetSearchRange(std::string_view range, std::string_view keywords);
    // The same with the keywords of message 232 (through the engine's message
    // service; without one the English "ALL OT NT").
    SearchRange SetSearchRange(std::string_view range);

    // Back to the empty workspace: every list element 0x7F7F, element 0 -1,
    // no descriptors; the search range stays.
    void Reset();

    // Highlight marks of the decoded verse.
    void MarkHighlight(int position) { Mark(position); }
    bool Highlighted(int position) const { return index_.Verse().Highlighted(position); }
    void ClearHighlights();

    // The module's index-state byte (bit 0x01: its index agrees with the
    // text whatever first-kind readings are shown; 0x02 the same for the
    // second kind) and whether the version has an entry in the registry's
    // list of versions that always verify. Version directories carry
    // neither: 0 and false.
    void SetIndexState(uint8_t state) { indexState_ = state; }
    void SetAlwaysVerify(bool on) { alwaysVerify_ = on; }

    const SearchState& state() const { return ws_.state; }
    SearchState& state() { return ws_.state; }
    SearchWorkspace& workspace() { return ws_; }
    const std::string& currentTerm() const { return ws_.state.currentTerm; }

  private:
    struct ModuleLimits {
        bool known = false;
        uint16_t words = 0;
        uint16_t verses = 0;
        uint16_t firstStrongs = 0;
        int firstPunctuation = 128;  // small tokens below it are ignorable
        int firstWord = 0;           // word tokens below it are ignorable
        int lastWord = 0;            // word tokens above it are ignorable
        int atToken = 0;             // the small token written "@", 0: none
    };

    // search_engine.cpp
    int Run(std::string_view query, bool phrase, std::vector<int16_t>& saved);
    int RunQuery(std::vector<int16_t>& saved);
    int EndGroup(int wordsInGroup);
    int Combine();
    int StartGroup();
    void PrepareQuery(std::string_view query);
    int MaxVerse() const;
    void WriteSaved(std::vector<int16_t>& saved);
    // term_search.cpp
    int TermSearch(std::string& word, int term);
    int StrongsSearch(const std::string& word, int term);
    int WildcardTerm(bool gap, int term);
    int AddMatch(int token, int term, const ListLocation& where);
    int ReadIntoBitmap(const ListLocation& where, int first, int last, int& entries);
    int TakeMatch(int token, int term, const ListLocation& where, int first, int last);
    int TakeOnlyMatch(int token, int term, const ListLocation& where, int first, int last);
    int FinishTerm(int first, int last);
    void CollapseTerm();
    int NewDescriptor();
    void DiscardDescriptors();
    // verse_verify.cpp
    void Mark(int position);
    // Marks the word a Strong's number at position belongs to.
    void MarkCarrier(int position);
    // The marks of a verse decoded with its Strong's numbers, as positions
    // of the verse decoded without them, into positions_ (movedMarks_ of them).
    void MovedMarksWithoutNumbers();
    // Clears the marks made since the last clearing.
    void ClearMarks();
    const ModuleLimits& Limits();
    bool Ignorable(uint16_t token, const ModuleLimits& limits) const;
    int VerifyFrom(int verse, int firstDescriptor);
    int VerifyDecoded(int firstDescriptor);
    bool VerifyGroup(int terms);
    bool TermMatches(int term, int position, bool& any) const;
    bool TermMatchesToken(int term, int token, bool& any) const;
    int LoadGroup(int& d, int& steps);
    // Whether d can be a descriptor of this search: inside the descriptor
    // area, on a descriptor's first word.
    bool IsDescriptor(int d) const {
        return d >= ws_.state.freeCounter &&
               d <= search_layout::kTop - search_layout::kDescriptorWords &&
               (search_layout::kTop - d) % search_layout::kDescriptorWords == 0;
    }
    int ScanVerse(int verse, int firstDescriptor);
    bool TermIsGap(int term) const;
    void VerifyGroupList();
    bool IndexDecides(int verse, int firstDescriptor);

    IndexAccess index_;
    SearchWorkspace& ws_;
    uint8_t indexState_ = 0;
    bool alwaysVerify_ = false;
    std::array<ModuleLimits, kMaxVersions> limits_{};

    // The running query (members so that nothing is allocated per search).
    std::string query_;
    std::string word_;
    std::string scratch_;
    std::string pattern_;
    // The dictionary words a word typed without accents finds beside itself.
    std::vector<int> accented_;
    bool havePrevious_ = false;
    bool operatorUsed_ = false;
    int groupFirstDescriptor_ = 0;  // first descriptor of the current group, 0: none yet
    int termFirstDescriptor_ = 0;   // first descriptor of the current term, 0: none yet
    int termDescriptors_ = 0;
    bool termMatched_ = false;

    // Verification scratch: the verse's positions that are not ignorable, and
    // per term of a group its first descriptor.
    std::array<uint16_t, kMaxVerseTokens> positions_;  // filled before each use
    int wordPositions_ = 0;
    int movedMarks_ = 0;
    std::array<int, search_layout::kWords / search_layout::kDescriptorWords + 2> groupDescs_;
    std::array<int, 257> termStarts_{};
    std::array<uint16_t, 257> marked_{};
    // Marks lie below this position (the whole array until the first clearing).
    int markedExtent_ = kMaxVerseTokens + 1;
    // Cleared while a verse is verified only to know whether it stays: the
    // first match of each term settles it.
    bool marksWanted_ = true;
    // Raised whenever a descriptor is made, changed or dropped: what was
    // worked out from the descriptors of an earlier one no longer holds.
    uint32_t descriptorGeneration_ = 0;
    // Whether the chain from a descriptor holds only words (IndexDecides),
    // for the chain and the generation it was worked out for.
    int wordsOnlyChain_ = -1;
    uint32_t wordsOnlyGeneration_ = 0;
    bool wordsOnly_ = false;
    // The word ranges of that chain's descriptors (first << 16 | last),
    // ascending, and the furthest word reached up to each.
    int ranges_ = 0;
    std::array<uint32_t, search_layout::kWords / search_layout::kDescriptorWords + 1> rangeKeys_;
    std::array<uint16_t, search_layout::kWords / search_layout::kDescriptorWords + 1> rangeReach_;
    // The group LoadGroup last loaded for ScanVerse, by its first descriptor
    // and the generation then (-1: none).
    int groupFrom_ = -1;
    uint32_t groupGeneration_ = 0;
    int groupTerms_ = 0;
    int groupNext_ = 0;
};

}  // namespace velmora
