/*
 * Runs a query inside the search workspace. Run resets the workspace and PrepareQuery normalises
 * the text. RunQuery then reads the words left to right: terms go to TermSearch, while each
 * operator closes the current group (verifying it if needed), merges it into the result list at
 * word 0, and opens a new group list just past the result. Lists grow upward from word 0, and
 * descriptors grow downward from kTop at the free counter; they must not meet. On success the
 * result and descriptors are written out as a saved search. Any failure or exception resets the
 * workspace.
 */
#include "search/search_engine.h"

#include <algorithm>
#include <cstring>

#include "engine/fatal.h"
#include "engine/text_utils.h"
#include "search/list_ops.h"

namespace velmora {

using namespace search_layout;

namespace {

// In versions whose header text kind is kBracketTextKind or more, each of these characters becomes
// a blank. "(love)" is then searched as the word love.
constexpr std::string_view kBracketChars = "'-:[]{}()<>";
// Header byte 1 from which the query's brackets and joiners become blanks.
constexpr int kBracketTextKind = 4;
// When the header sets one of these bits and the matching indexState_ bit (0x01 or 0x02) is clear,
// every group needs verification against the text.
constexpr uint8_t kFlagVariantsA = 0x01;
constexpr uint8_t kFlagVariantsB = 0x08;

// Only the first character is tested. "@5" is an operator, and the digits after '@' give its
// distance.
bool IsOperator(char c) {
    return c == '&' || c == '|' || c == '~' || c == '@';
}

// The next blank-separated word of text from position i (advanced past it).
bool NextQueryWord(const std::string& text, size_t& i, std::string& word) {
    while (i < text.size() && text[i] == ' ') ++i;
    // False only when nothing but blanks remains. Otherwise i stops on the blank after the word,
    // or at the end.
    if (i >= text.size()) return false;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    word.assign(text, start, i - start);
    return true;
}

}  // namespace

// The strings reserve kMaxText + 1 so that searches do not reallocate. Reset starts from whatever
// high water mark and free counter the workspace already holds.
SearchEngine::SearchEngine(IndexAccess index, SearchWorkspace& workspace)
    : index_(index), ws_(workspace) {
    query_.reserve(kMaxText + 1);
    word_.reserve(kMaxText + 1);
    scratch_.reserve(kMaxText + 1);
    pattern_.reserve(kMaxText + 1);
    Reset();
}

void SearchEngine::Reset() {
    // Back to 0x7F7F where the last search wrote: its lists below the high
    // water mark, its descriptors from the free counter up (descriptors
    // given back during the search were filled then).
    auto& w = ws_.words;
    SearchState& s = ws_.state;
    // -1 in word 0 marks the result list as empty.
    w[0] = kNoList;
    // The clamps keep the fills inside the array. A high water mark of 0 becomes 1, so word 0 is
    // never overwritten with the fill word.
    const int listEnd = std::clamp(ws_.listHighWater, 1, kWords);
    const int descriptors = std::clamp(s.freeCounter, 1, kWords);
    std::fill(w.begin() + 1, w.begin() + listEnd, kFillWord);
    std::fill(w.begin() + descriptors, w.end(), kFillWord);
    ws_.listHighWater = 1;
    // A free counter at kTop means no descriptors are stored.
    s.freeCounter = kTop;
    s.op = SearchOperator::None;
    s.verifyNow = false;
    s.withinDistance = 0;
    s.currentList = 0;
    s.chainHead = 0;
    s.currentDescriptor = 0;
    s.verifiedUpTo = 0;
    s.descriptorCount = 0;
    s.strongsSearch = false;
    ws_.xref.Invalidate();
    havePrevious_ = false;
    operatorUsed_ = false;
    groupFirstDescriptor_ = 0;
    termFirstDescriptor_ = 0;
    termDescriptors_ = 0;
    // Cached answers tied to an older generation (the words-only chain, the loaded group) are no
    // longer trusted.
    ++descriptorGeneration_;
}

void SearchEngine::ClearHighlights() {
    index_.Verse().ClearHighlights();
    ws_.state.highlightsDirty = false;
    // An extent of 0 tells later clearing that no marks remain.
    markedExtent_ = 0;
}

int SearchEngine::MaxVerse() const {
    // Verse numbers are signed 16-bit values.
    return std::min<int>(index_.Header().verseCount(), 32767);
}

int SearchEngine::WordSearch(std::string_view query, std::vector<int16_t>& saved) {
    return Run(query, false, saved);
}

int SearchEngine::PhraseSearch(std::string_view query, std::vector<int16_t>& saved) {
    return Run(query, true, saved);
}

// The query is cut to kMaxText characters. currentTerm is cleared so a stale term cannot reach an
// error message.
int SearchEngine::Run(std::string_view query, bool phrase, std::vector<int16_t>& saved) {
    Reset();
    SearchState& s = ws_.state;
    s.queryText.assign(query.substr(0, kMaxText));
    s.currentTerm.clear();
    s.phrase = phrase;
    int r;
    try {
        r = RunQuery(saved);
    } catch (const std::exception&) {
        // OperationAbort from the decoder (already reported), or anything else.
        r = kSearchFailure;
    }
    // A failed search leaves no partial result; the failed term stays.
    if (r != kSearchOk) Reset();
    return r;
}

void SearchEngine::PrepareQuery(std::string_view query) {
    const VersionHeader& h = index_.Header();
    query_.assign(query.substr(0, kMaxText));
    if (h.textKind() >= kBracketTextKind) {
        for (char& c : query_) {
            if (kBracketChars.find(c) != std::string_view::npos) c = ' ';
        }
    }
    // A right-to-left query is typed back to front (each character goes in
    // front of the text): turn it round into reading order.
    if (h.rightToLeft()) std::reverse(query_.begin(), query_.end());
}

// The first pass only counts words. A one-word query cannot be a phrase, so it runs as a word
// search.
int SearchEngine::RunQuery(std::vector<int16_t>& saved) {
    SearchState& s = ws_.state;
    PrepareQuery(s.queryText);
    size_t at = 0;
    int words = 0;
    while (NextQueryWord(query_, at, word_)) ++words;
    if (words <= 1) s.phrase = false;

    s.currentList = 0;
    ws_.words[0] = kNoList;
    int term = 0;
    int inGroup = 0;
    at = 0;
    while (NextQueryWord(query_, at, word_)) {
        if (!IsOperator(word_[0])) {
            // Terms are numbered across the whole query. Each operator that leaves verses adds
            // kGroupStep, so later groups get distinct numbers.
            ++term;
            ++inGroup;
            s.currentTerm.assign(word_);
            if (int r = TermSearch(word_, term); r != kSearchOk) return r;
            continue;
        }
        operatorUsed_ = true;
        if (int r = EndGroup(inGroup); r != kSearchOk) return r;
        if (int r = Combine(); r != kSearchOk) return r;
        havePrevious_ = true;
        if (ws_.words[0] > 0) {
            term += kGroupStep;
        } else {
            // Nothing left: the terms so far can no longer mark anything.
            DiscardDescriptors();
        }
        if (int r = StartGroup(); r != kSearchOk) return r;
        inGroup = 0;
        switch (word_[0]) {
            case '&':
                s.op = SearchOperator::And;
                break;
            case '|':
                s.op = SearchOperator::Or;
                break;
            case '~':
                s.op = SearchOperator::Not;
                break;
            // "@3" becomes WITHIN 3. "@0" or a negative distance becomes AND, meaning the same
            // verse. Unreadable digits count as 1. A distance of MaxVerse or more reaches every
            // verse, so it becomes OR.
            default: {
                int32_t n = 1;
                if (!ParseInteger(std::string_view(word_).substr(1), n)) n = 1;
                if (n < 1) {
                    s.op = SearchOperator::And;
                } else if (n >= MaxVerse()) {
                    s.op = SearchOperator::Or;
                } else {
                    s.op = SearchOperator::Within;
                    s.withinDistance = n;
                }
            }
        }
    }
    // Groups joined by operators are verified at once. A lone group that needs verifying is
    // instead verified lazily, from entry 1, by the result display.
    if (operatorUsed_) {
        if (int r = EndGroup(inGroup); r != kSearchOk) return r;
    } else if (ws_.words[0] > 0 && NeedsVerification(inGroup)) {
        s.verifyNow = true;
        s.verifiedUpTo = 1;
    }
    // Merges the last group. Without any operator this does nothing, because havePrevious_ is
    // still false.
    if (int r = Combine(); r != kSearchOk) return r;
    // currentTerm is cleared only on success. On failure it keeps the term that failed.
    s.currentTerm.clear();
    WriteSaved(saved);
    return kSearchOk;
}

// The new group list starts right after the result list. It must stay below the free counter,
// where descriptors begin, or the search overflows. NoteListEnd raises the high water mark so
// Reset clears the list.
int SearchEngine::StartGroup() {
    SearchState& s = ws_.state;
    s.currentList = ListEnd(ws_, 0);
    groupFirstDescriptor_ = 0;
    if (s.currentList >= s.freeCounter) return kSearchOverflow;
    ws_.words[static_cast<size_t>(s.currentList)] = kNoList;
    ws_.NoteListEnd(s.currentList + 1);
    return kSearchOk;
}

// Nothing is verified when the group made no descriptor or its list holds no verses.
int SearchEngine::EndGroup(int wordsInGroup) {
    if (groupFirstDescriptor_ == 0 || ws_.words[static_cast<size_t>(ws_.state.currentList)] <= 0) {
        return kSearchOk;
    }
    if (NeedsVerification(wordsInGroup)) VerifyGroupList();
    return kSearchOk;
}

// Merges the group at currentList into the result at word 0. If the result is empty, NOT leaves it
// empty and any other operator copies the group in, including its count word. OR uses the bitmap
// and may write up to the free counter. A missing operator acts as AND.
int SearchEngine::Combine() {
    SearchState& s = ws_.state;
    if (!havePrevious_) return kSearchOk;  // the first group already lies at index 0
    int16_t* left = &ws_.words[0];
    int16_t* group = &ws_.words[static_cast<size_t>(s.currentList)];
    if (group[0] < 0) return kSearchOk;  // a group without a list leaves the result alone
    if (left[0] < 0) {
        if (s.op == SearchOperator::Not) return kSearchOk;
        std::memmove(left, group, static_cast<size_t>(ListCount(group) + 1) * sizeof(int16_t));
        return kSearchOk;
    }
    switch (s.op) {
        case SearchOperator::Or:
            ws_.ClearBitmap();
            ListToBitmap(ws_, 0);
            ListToBitmap(ws_, s.currentList);
            if (!BitmapToList(ws_, 0, s.freeCounter, 1, kBitmapVerses - 1)) return kSearchOverflow;
            break;
        case SearchOperator::Not:
            NotLists(left, group);
            break;
        case SearchOperator::Within:
            WithinLists(left, group, s.withinDistance);
            break;
        case SearchOperator::And:
        case SearchOperator::None:
            AndLists(left, group);
            break;
    }
    return kSearchOk;
}

// The variant bits force verification. Otherwise, for a phrase search a group of 2 words needs it
// while a single word needs it only when alwaysVerify_ is set.
bool SearchEngine::NeedsVerification(int n) {
    const uint8_t flags = index_.Header().flags();
    if (((flags & kFlagVariantsA) && !(indexState_ & 0x01)) ||
        ((flags & kFlagVariantsB) && !(indexState_ & 0x02))) {
        return true;
    }
    if (!ws_.state.phrase) return alwaysVerify_;
    // Two words or more stand together only if the text says so.
    return n >= 2 || alwaysVerify_;
}

// For n = 2 verses and d = 1 descriptor, saved has 5 + kDescriptorWords words and saved[3] =
// kDescriptorWords + 1. The descriptor is copied from just below kTop, where ReloadSearch puts it
// back.
void SearchEngine::WriteSaved(std::vector<int16_t>& saved) {
    const SearchState& s = ws_.state;
    const int n = ListCount(&ws_.words[0]);
    const int d = s.descriptorCount;
    saved.resize(static_cast<size_t>(n) + 3 + static_cast<size_t>(kDescriptorWords) * d);
    saved[0] = static_cast<int16_t>(n);
    std::copy_n(ws_.words.begin() + 1, n, saved.begin() + 1);
    saved[static_cast<size_t>(n) + 1] = static_cast<int16_t>(kDescriptorWords * d + 1);
    saved[static_cast<size_t>(n) + 2] =
        static_cast<int16_t>((s.phrase ? kSavedPhrase : 0) | (s.strongsSearch ? kSavedStrongs : 0));
    std::copy_n(ws_.words.begin() + (kTop - kDescriptorWords * d), kDescriptorWords * d,
                saved.begin() + n + 3);
}

}  // namespace velmora
