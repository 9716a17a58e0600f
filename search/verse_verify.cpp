// Verification of one verse against the query's descriptors: the decoded
// tokens of the verse are matched group by group, word search wanting every
// term of a group somewhere in the verse, phrase search wanting the terms on
// consecutive words (tokens that carry no word are skipped). Matched
// positions are marked for highlighting.

#include <algorithm>

#include "engine/plain_verses.h"
#include "engine/text_utils.h"
#include "search/list_ops.h"
#include "search/search_engine.h"
#include "search/word_index.h"

namespace velmora {

using namespace search_layout;

namespace {

// Header byte 3: the dictionary ends with words made only of digits, which
// are not words of the text.
constexpr uint8_t kFlagDigitWordsLast = 0x10;

int AsToken(int16_t word) {
    return static_cast<uint16_t>(word);
}

}  // namespace

const SearchEngine::ModuleLimits& SearchEngine::Limits() {
    const VersionHeader& h = index_.Header();
    const uint8_t version = index_.VersionNumber();
    ModuleLimits& m = limits_[version < kMaxVersions ? version : 0];
    if (m.known && m.words == index_.DictionaryWords() && m.verses == h.verseCount() &&
        m.firstStrongs == h.firstStrongs()) {
        return m;
    }
    m = ModuleLimits{};
    m.words = index_.DictionaryWords();
    m.verses = h.verseCount();
    m.firstStrongs = h.firstStrongs();
    for (int t = h.controlTokens(); t < 128; ++t) {
        const std::string text = h.SmallTokenText(t);
        if (text.empty() || text[0] != ' ') {
            m.firstPunctuation = t;
            break;
        }
    }
    for (int t = h.controlTokens(); t < 128; ++t) {
        if (h.SmallTokenText(t) == "@") {
            m.atToken = t;
            break;
        }
    }
    const int last = LastWordPosition(index_);
    m.firstWord = last + 1 + kFirstWordToken;
    for (int p = 0; p <= last; ++p) {
        const std::string& w = WordAt(index_, p);
        if (w.empty() || w[0] != ' ') {
            m.firstWord = p + kFirstWordToken;
            break;
        }
    }
    m.lastWord = last + kFirstWordToken;
    if (h.flags() & kFlagDigitWordsLast) {
        for (int p = last; p >= 0; --p) {
            if (!AllDigits(WordAt(index_, p))) {
                m.lastWord = p + kFirstWordToken;
                break;
            }
        }
    }
    m.known = true;
    return m;
}

bool SearchEngine::Ignorable(uint16_t token, const ModuleLimits& limits) const {
    if (token < 128) return token < limits.firstPunctuation;
    const VersionHeader& h = index_.Header();
    if ((h.flags() & header_layout::kFlagStrongs) && token >= h.firstStrongs()) {
        return !ws_.state.strongsSearch;
    }
    return token < limits.firstWord || token > limits.lastWord;
}

void SearchEngine::Mark(int position) {
    index_.Verse().MarkHighlight(position);
    markedExtent_ = std::max(markedExtent_, position + 1);
    ws_.state.highlightsDirty = true;
}

void SearchEngine::MarkCarrier(int position) {
    // The number follows its word, after the word's other numbers and any
    // punctuation: the first word before it.
    const VerseBuffer& vb = index_.Verse();
    const int firstStrongs = index_.Header().firstStrongs();
    for (int p = position - 1; p >= 0; --p) {
        const uint16_t token = vb.tokens[static_cast<size_t>(p)];
        if (token >= firstStrongs || token < kFirstWordToken) continue;
        Mark(p);
        return;
    }
}

void SearchEngine::MovedMarksWithoutNumbers() {
    // Decoded without the numbers, a token stands as many places earlier as
    // there were numbers before it.
    const VerseBuffer& vb = index_.Verse();
    const int firstStrongs = index_.Header().firstStrongs();
    int kept = 0;
    int moved = 0;
    const int end = std::min<int>(vb.count, markedExtent_);
    for (int p = 0; p < end; ++p) {
        const uint16_t token = vb.tokens[static_cast<size_t>(p)];
        if (token >= firstStrongs) continue;
        if (vb.Highlighted(p))
            positions_[static_cast<size_t>(moved++)] = static_cast<uint16_t>(kept);
        ++kept;
    }
    movedMarks_ = moved;
}

void SearchEngine::ClearMarks() {
    if (ws_.state.highlightsDirty || markedExtent_ > 0) {
        auto& marks = index_.Verse().highlight;
        std::fill_n(marks.begin(),
                    std::min<size_t>(static_cast<size_t>(markedExtent_), marks.size()), uint8_t{0});
    }
    ws_.state.highlightsDirty = false;
    markedExtent_ = 0;
}

int SearchEngine::VerifyVerse(int verse) {
    try {
        return VerifyFrom(verse, ws_.state.chainHead);
    } catch (const std::exception&) {
        return kSearchFailure;
    }
}

namespace {

// Verification only to know whether a verse stays, for the scope.
struct WithoutMarks {
    explicit WithoutMarks(bool& wanted) : wanted_(wanted) { wanted_ = false; }
    ~WithoutMarks() { wanted_ = true; }
    bool& wanted_;
};

}  // namespace

int SearchEngine::CheckVerse(int verse) {
    if (IndexDecides(verse, ws_.state.chainHead)) return 0;
    WithoutMarks only(marksWanted_);
    try {
        const int r = ScanVerse(verse, ws_.state.chainHead);
        if (r >= 0) return r;
    } catch (const std::exception&) {
        return kSearchFailure;
    }
    return VerifyVerse(verse);
}

void SearchEngine::VerifyGroupList() {
    int16_t* group = &ws_.words[static_cast<size_t>(ws_.state.currentList)];
    const int from = groupFirstDescriptor_;
    WithoutMarks only(marksWanted_);
    FilterList(group, [&](int v) {
        if (IndexDecides(v, from)) return true;
        const int r = ScanVerse(v, from);
        return r >= 0 ? r == 0 : VerifyFrom(v, from) == 0;
    });
}

// A word search whose terms are all dictionary words or Strong's numbers (no
// wildcard that stands for any word) finds a verse through the index only
// when each term's word stands in the stored text. In a plain verse the
// decoded text is the stored text, and in another one a word that is not
// unsure stands where the first sub-text shows it whatever the variant
// options: verifying such a verse can only pass.
bool SearchEngine::IndexDecides(int verse, int firstDescriptor) {
    const SearchState& s = ws_.state;
    if (s.phrase || alwaysVerify_ || firstDescriptor == 0) return false;
    // A plain verse is all first sub-text: a display of another one shows none of it.
    if ((index_.SubText() & 1) == 0) return false;
    if (firstDescriptor != wordsOnlyChain_ || descriptorGeneration_ != wordsOnlyGeneration_) {
        wordsOnlyChain_ = firstDescriptor;
        wordsOnlyGeneration_ = descriptorGeneration_;
        wordsOnly_ = true;
        ranges_ = 0;
        int steps = 0;
        for (int d = firstDescriptor; d != 0 && wordsOnly_;
             d = ws_.words[static_cast<size_t>(d + kLink)]) {
            if (!IsDescriptor(d) || steps++ >= s.descriptorCount ||
                ranges_ >= static_cast<int>(rangeKeys_.size())) {
                wordsOnly_ = false;  // not a chain this search made
                break;
            }
            const uint32_t first = AsToken(ws_.words[static_cast<size_t>(d + kFirstToken)]);
            const uint32_t last = AsToken(ws_.words[static_cast<size_t>(d + kLastToken)]);
            if (first == 0) continue;  // a gap
            if (first < kFirstWordToken) wordsOnly_ = false;
            rangeKeys_[static_cast<size_t>(ranges_++)] = first << 16 | last;
        }
        // The ranges by their first word, each with the furthest word any
        // range up to it reaches.
        std::sort(rangeKeys_.begin(), rangeKeys_.begin() + ranges_);
        uint16_t reach = 0;
        for (int i = 0; i < ranges_; ++i) {
            reach = std::max(reach, static_cast<uint16_t>(rangeKeys_[static_cast<size_t>(i)]));
            rangeReach_[static_cast<size_t>(i)] = reach;
        }
    }
    if (!wordsOnly_) return false;
    const PlainVerses& plain = index_.Plain();
    if (plain.Has(verse)) return true;
    // Unsure words are words, not Strong's numbers.
    PlainVerses::WordList unsure;
    if (s.strongsSearch || !plain.Listed(verse, unsure)) return false;
    const auto begin = rangeKeys_.begin();
    const auto end = begin + ranges_;
    for (uint32_t k = 0; k < unsure.count; ++k) {
        const uint32_t w = unsure[k];
        const auto after = std::upper_bound(begin, end, w << 16 | 0xFFFF);
        if (after != begin && rangeReach_[static_cast<size_t>(after - begin - 1)] >= w)
            return false;
    }
    return true;
}

int SearchEngine::VerifyFrom(int verse, int firstDescriptor) {
    SearchState& s = ws_.state;
    ClearMarks();
    // A Strong's search needs the numbers in the decoded text. Shown without
    // them, the verse is decoded again afterwards as its display has it, and
    // the marks of the words move to their places there.
    const uint8_t strongsOption = index_.StrongsOption();
    const bool withNumbers = s.strongsSearch && strongsOption != 1 && firstDescriptor != 0;
    struct Restore {
        IndexAccess& index;
        uint8_t option;
        ~Restore() { index.SetStrongsOption(option); }
    } restore{index_, strongsOption};
    if (withNumbers) index_.SetStrongsOption(1);
    index_.Decode(verse);
    if (firstDescriptor == 0) return 0;
    const int result = VerifyDecoded(firstDescriptor);
    if (withNumbers && marksWanted_) {
        // The words that carry the numbers stay marked.
        MovedMarksWithoutNumbers();
        index_.SetStrongsOption(strongsOption);
        ClearMarks();
        index_.Decode(verse);
        for (int i = 0; i < movedMarks_; ++i) {
            const int p = positions_[static_cast<size_t>(i)];
            if (p < index_.Verse().count) Mark(p);
        }
    }
    return result;
}

int SearchEngine::VerifyDecoded(int firstDescriptor) {
    SearchState& s = ws_.state;
    // Phrases are matched on the positions that hold words.
    if (s.phrase) {
        const ModuleLimits& limits = Limits();
        const VerseBuffer& vb = index_.Verse();
        wordPositions_ = 0;
        for (int p = 0; p < vb.count; ++p) {
            if (!Ignorable(vb.tokens[static_cast<size_t>(p)], limits)) {
                positions_[static_cast<size_t>(wordPositions_++)] = static_cast<uint16_t>(p);
            }
        }
    }
    // Walk the chain group by group.
    bool pass = true;
    int d = firstDescriptor;
    int steps = 0;
    while (d != 0) {
        const int terms = LoadGroup(d, steps);
        if (terms < 0) return 1;  // not a chain this search made
        if (!VerifyGroup(terms)) {
            pass = false;
            if (!marksWanted_) break;
        }
    }
    return pass ? 0 : 1;
}

// The group of the chain at d (a group ends where term numbers jump) into
// groupDescs_ and termStarts_; d moves on to the next group. The number of
// terms, -1 for a chain this search did not make.
int SearchEngine::LoadGroup(int& d, int& steps) {
    const SearchState& s = ws_.state;
    groupFrom_ = -1;  // ScanVerse's group is gone
    int descs = 0;
    int terms = 0;
    int previousTerm = 0;
    while (d != 0) {
        if (!IsDescriptor(d) || steps >= s.descriptorCount) return -1;
        const int term = ws_.words[static_cast<size_t>(d + kTermNumber)];
        if (descs > 0 && (term - previousTerm > 1 || term < previousTerm)) break;
        if (descs == 0 || term != previousTerm) {
            if (terms >= static_cast<int>(termStarts_.size()) - 1) break;
            termStarts_[static_cast<size_t>(terms++)] = descs;
        }
        ++steps;
        groupDescs_[static_cast<size_t>(descs++)] = d;
        previousTerm = term;
        d = ws_.words[static_cast<size_t>(d + kLink)];
    }
    termStarts_[static_cast<size_t>(terms)] = descs;
    return terms;
}

bool SearchEngine::TermMatches(int term, int position, bool& any) const {
    return TermMatchesToken(term, index_.Verse().tokens[static_cast<size_t>(position)], any);
}

bool SearchEngine::TermMatchesToken(int term, int token, bool& any) const {
    auto first = [&](int i) {
        return AsToken(
            ws_.words[static_cast<size_t>(groupDescs_[static_cast<size_t>(i)] + kFirstToken)]);
    };
    auto last = [&](int i) {
        return AsToken(
            ws_.words[static_cast<size_t>(groupDescs_[static_cast<size_t>(i)] + kLastToken)]);
    };
    int lo = termStarts_[static_cast<size_t>(term)];
    int hi = termStarts_[static_cast<size_t>(term) + 1];
    any = first(lo) < kFirstWordToken;  // a wildcard: any word (the caller only offers words)
    if (any) return true;
    // A term's descriptors follow the dictionary: ascending, apart.
    while (hi - lo > 4) {
        const int mid = (lo + hi) / 2;
        if (first(mid) <= token) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    for (int i = lo; i < hi; ++i) {
        if (token >= first(i) && token <= last(i)) return true;
    }
    return false;
}

bool SearchEngine::TermIsGap(int term) const {
    const int d = groupDescs_[static_cast<size_t>(termStarts_[static_cast<size_t>(term)])];
    return ws_.words[static_cast<size_t>(d + kFirstToken)] == 0;
}

bool SearchEngine::VerifyGroup(int terms) {
    const VerseBuffer& vb = index_.Verse();
    const ModuleLimits& limits = Limits();
    if (!ws_.state.phrase) {
        // Every term somewhere in the verse.
        const VersionHeader& h = index_.Header();
        const bool strongsVersion = h.flags() & header_layout::kFlagStrongs;
        bool all = true;
        for (int t = 0; t < terms; ++t) {
            if (TermIsGap(t)) continue;
            bool found = false;
            // One range (a word, a prefix, a number): compare directly.
            const int d = groupDescs_[static_cast<size_t>(termStarts_[static_cast<size_t>(t)])];
            const bool single =
                termStarts_[static_cast<size_t>(t) + 1] - termStarts_[static_cast<size_t>(t)] ==
                    1 &&
                AsToken(ws_.words[static_cast<size_t>(d + kFirstToken)]) >= kFirstWordToken;
            const int first = AsToken(ws_.words[static_cast<size_t>(d + kFirstToken)]);
            const int last = AsToken(ws_.words[static_cast<size_t>(d + kLastToken)]);
            for (int p = 0; p < vb.count; ++p) {
                const uint16_t token = vb.tokens[static_cast<size_t>(p)];
                bool any = false;
                if (single ? token < first || token > last : !TermMatches(t, p, any)) continue;
                if (any) {
                    if (Ignorable(token, limits)) continue;
                    found = true;
                    if (!marksWanted_) break;
                    continue;  // a wildcard marks nothing
                }
                // A Strong's number counts only when the number 0 does not follow it.
                if (strongsVersion && token >= h.firstStrongs() && p + 1 < vb.count &&
                    vb.tokens[static_cast<size_t>(p) + 1] == h.firstStrongs()) {
                    continue;
                }
                found = true;
                if (!marksWanted_) break;
                Mark(p);
                if (strongsVersion && token >= h.firstStrongs()) MarkCarrier(p);
            }
            if (!found) {
                all = false;
                if (!marksWanted_) return false;
            }
        }
        return all;
    }
    // Phrase: leading and trailing gaps match anything; each stretch between
    // gaps must follow the one before it, the first one starting the match.
    int begin = 0;
    int end = terms;
    while (begin < end && TermIsGap(begin)) ++begin;
    while (end > begin && TermIsGap(end - 1)) --end;
    if (begin == end) return true;
    bool matched = false;
    for (int start = 0; start < wordPositions_; ++start) {
        int at = start;
        int t = begin;
        int marks = 0;
        bool ok = true;
        bool anchored = true;
        while (t < end && ok) {
            int segEnd = t;
            while (segEnd < end && !TermIsGap(segEnd)) ++segEnd;
            const int len = segEnd - t;
            int q = at;
            bool found = false;
            for (; q + len <= wordPositions_; ++q) {
                int j = 0;
                bool any = false;
                while (j < len && TermMatches(t + j, positions_[static_cast<size_t>(q + j)], any)) {
                    ++j;
                }
                if (j == len) {
                    found = true;
                    break;
                }
                if (anchored) break;
            }
            if (!found) {
                ok = false;
                break;
            }
            for (int j = 0; j < len; ++j) {
                bool any = false;
                const int p = positions_[static_cast<size_t>(q + j)];
                TermMatches(t + j, p, any);
                if (!any) marked_[static_cast<size_t>(marks++)] = static_cast<uint16_t>(p);
            }
            at = q + len;
            t = segEnd;
            while (t < end && TermIsGap(t)) ++t;
            anchored = false;
        }
        if (!ok) continue;
        if (!marksWanted_) return true;
        matched = true;
        for (int i = 0; i < marks; ++i) Mark(marked_[static_cast<size_t>(i)]);
    }
    return matched;
}

}  // namespace velmora
