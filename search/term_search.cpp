// One query word that is not an operator: its matching dictionary words (or
// Strong's number, or wildcard) become term descriptors, and the union of
// their occurrence lists restricts the current group list.

#include <algorithm>

#include "engine/accent_folding.h"
#include "engine/case_routines.h"
#include "engine/strongs_kind.h"
#include "engine/text_utils.h"
#include "engine/xref_layout.h"
#include "search/list_ops.h"
#include "search/search_engine.h"
#include "search/word_index.h"

namespace velmora {

using namespace search_layout;

namespace {

// Last token of a wildcard's range; the wider value is used once dictionary tokens pass 32767.
constexpr int kMaxRangeToken = 32767;
constexpr int kMaxWideToken = 65535;

// Tokens up to 65535 are kept by bit pattern in the signed words: 40000 is stored as -25536, and
// AsToken reads it back as 40000.
int16_t AsWord(int value) {
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}
int AsToken(int16_t word) {
    return static_cast<uint16_t>(word);
}

}  // namespace

// Takes the next 8 words below freeCounter and appends them to the chain, or returns 0 when they
// would reach the current list's end. The generation rises even then, so views of the chain cached
// by generation are rebuilt.
int SearchEngine::NewDescriptor() {
    SearchState& s = ws_.state;
    ++descriptorGeneration_;
    // With the list ending at 100 and freeCounter at 105, only 5 words are free and nothing is
    // taken.
    if (s.freeCounter - ListEnd(ws_, s.currentList) < kDescriptorWords) return 0;
    s.freeCounter -= kDescriptorWords;
    const int d = s.freeCounter;
    std::fill_n(ws_.words.begin() + d, kDescriptorWords, int16_t{0});
    if (s.currentDescriptor != 0) {
        ws_.words[static_cast<size_t>(s.currentDescriptor + kLink)] = AsWord(d);
    } else {
        s.chainHead = d;
    }
    s.currentDescriptor = d;
    ++s.descriptorCount;
    if (groupFirstDescriptor_ == 0) groupFirstDescriptor_ = d;
    return d;
}

void SearchEngine::DiscardDescriptors() {
    SearchState& s = ws_.state;
    ++descriptorGeneration_;
    std::fill(ws_.words.begin() + s.freeCounter, ws_.words.end(), kFillWord);
    s.freeCounter = kTop;
    s.chainHead = 0;
    s.currentDescriptor = 0;
    s.descriptorCount = 0;
    groupFirstDescriptor_ = 0;
}

// Folds the current term's descriptors into its first, which then reaches the last one's last
// token, so the words between matches count as matches too. The term's descriptors must be the
// newest, lying from freeCounter up to termFirstDescriptor_, and the words of all but the first
// are freed.
void SearchEngine::CollapseTerm() {
    SearchState& s = ws_.state;
    ++descriptorGeneration_;
    if (termDescriptors_ <= 1) return;
    auto w = [&](int i) -> int16_t& { return ws_.words[static_cast<size_t>(i)]; };
    w(termFirstDescriptor_ + kLastToken) = w(s.currentDescriptor + kLastToken);
    w(termFirstDescriptor_ + kLink) = 0;
    std::fill(ws_.words.begin() + s.freeCounter, ws_.words.begin() + termFirstDescriptor_,
              kFillWord);
    s.freeCounter = termFirstDescriptor_;
    s.currentDescriptor = termFirstDescriptor_;
    s.descriptorCount -= termDescriptors_ - 1;
    termDescriptors_ = 1;
}

// Returns the new descriptor, 0 when the match only widened the current range, and -1 when the
// term's first descriptor finds no room; later matches never fail for room.
int SearchEngine::AddMatch(int token, int term, const ListLocation& where) {
    auto w = [&](int i) -> int16_t& { return ws_.words[static_cast<size_t>(i)]; };
    SearchState& s = ws_.state;
    ++descriptorGeneration_;
    termMatched_ = true;
    int d = 0;
    if (termDescriptors_ > 0) {
        const int cur = s.currentDescriptor;
        const int last = AsToken(w(cur + kLastToken));
        // Neighbouring words share one range. Words further on get a
        // descriptor of their own while there is room, so that verification
        // does not take the words between them for matches; without room
        // the range is widened.
        if ((AsToken(w(cur + kFirstToken)) >= 256 && token >= 256 && token == last + 1) ||
            (d = NewDescriptor()) == 0) {
            // Range 300..301 with token 302 becomes 300..302; token 310 without room gives
            // 300..310. The max keeps the range from shrinking.
            w(cur + kLastToken) = AsWord(std::max(token, last));
            return 0;
        }
    } else {
        d = NewDescriptor();
        if (d == 0) return -1;
        termFirstDescriptor_ = d;
    }
    ++termDescriptors_;
    w(d + kFirstToken) = AsWord(token);
    w(d + kLastToken) = AsWord(token);
    w(d + kTermNumber) = AsWord(term);
    w(d + kFlag) = where.flag;
    w(d + kOffsetLow) = AsWord(static_cast<int>(where.offset & 0xFFFF));
    w(d + kOffsetHigh) = AsWord(static_cast<int>(where.offset >> 16));
    return d;
}

// Every entry is counted, but bits are set only for verses in first..last; a failed read is
// reported as overflow.
int SearchEngine::ReadIntoBitmap(const ListLocation& where, int first, int last, int& entries) {
    int taken = 0;
    const int r =
        ReadOccurrenceStream(index_, where, MaxVerse(), kStandardVerses, ws_.xref, [&](int v) {
            ++taken;
            if (v >= first && v <= last) ws_.SetVerse(v);
        });
    entries = taken;
    return r == kReadListOk ? kSearchOk : kSearchOverflow;
}

// An existing group list keeps only the verses whose bit is set; a group with no list yet gets one
// built from the bitmap in the words below freeCounter.
int SearchEngine::FinishTerm(int first, int last) {
    SearchState& s = ws_.state;
    int16_t* group = &ws_.words[static_cast<size_t>(s.currentList)];
    if (group[0] >= 0) {
        FilterList(group, [&](int v) { return ws_.HasVerse(v); });
        return kSearchOk;
    }
    if (BitmapToList(ws_, s.currentList, s.freeCounter, first, last)) return kSearchOk;
    // Collapsing gives the term's spare descriptor words to the list: a term of 5 descriptors
    // frees 32 words for a second try.
    if (termDescriptors_ > 1) {
        CollapseTerm();
        if (BitmapToList(ws_, s.currentList, s.freeCounter, first, last)) return kSearchOk;
    }
    return kSearchOverflow;
}

// One matching word or number: its descriptor and its list in the bitmap.
int SearchEngine::TakeMatch(int token, int term, const ListLocation& where, int first, int last) {
    // A match folded into an existing range (d == 0) still has its list read into the bitmap, but
    // records no entry count.
    const int d = AddMatch(token, term, where);
    if (d < 0) return kSearchNoRoom;
    int entries = 0;
    if (where.length > 0) {
        if (int r = ReadIntoBitmap(where, first, last, entries); r != kSearchOk) return r;
    }
    if (d > 0) ws_.words[static_cast<size_t>(d + kEntries)] = static_cast<int16_t>(entries);
    return kSearchOk;
}

// A term with one match. Once the group has a list, the match is intersected with it through the
// bitmap.
int SearchEngine::TakeOnlyMatch(int token, int term, const ListLocation& where, int first,
                                int last) {
    SearchState& s = ws_.state;
    int16_t* group = &ws_.words[static_cast<size_t>(s.currentList)];
    if (group[0] >= 0) {
        ws_.ClearBitmap();
        if (int r = TakeMatch(token, term, where, first, last); r != kSearchOk) return r;
        return FinishTerm(first, last);
    }
    // The group's first list: decoded straight into it.
    const int d = AddMatch(token, term, where);
    if (d < 0) return kSearchNoRoom;
    // The words between the count word and the lowest descriptor: a list at 0 and freeCounter at
    // 31094 give 31093.
    const int room = s.freeCounter - s.currentList - 1;
    int n = 0;
    int entries = 0;
    bool full = false;
    // The words written are noted however the reading ends (an abort too).
    struct NoteWritten {
        SearchWorkspace& ws;
        int at;
        const int& n;
        // Noting the end in listHighWater lets the words written be filled again, even when the
        // read throws.
        ~NoteWritten() { ws.NoteListEnd(at + 1 + n); }
    } noted{ws_, s.currentList, n};
    const int r =
        ReadOccurrenceStream(index_, where, MaxVerse(), kStandardVerses, ws_.xref, [&](int v) {
            ++entries;
            if (v < first || v > last) return;
            // Once full, entries are still counted but verses are no longer stored.
            if (n >= room) {
                full = true;
                return;
            }
            group[++n] = static_cast<int16_t>(v);
        });
    if (r != kReadListOk || full) return kSearchOverflow;
    // Only a complete read sets the count; after a failure word 0 keeps its negative value.
    group[0] = static_cast<int16_t>(n);
    ws_.words[static_cast<size_t>(d + kEntries)] = static_cast<int16_t>(entries);
    return kSearchOk;
}

// A term matched by position alone: no list is read and the group list is not narrowed. A gap gets
// first token 0, which verification skips; any word gets a range from the "@" token, or 1 without
// one, up to the top token.
int SearchEngine::WildcardTerm(bool gap, int term) {
    const int d = NewDescriptor();
    if (d == 0) return kSearchNoRoom;
    const int atToken = Limits().atToken;
    auto w = [&](int i) -> int16_t& { return ws_.words[static_cast<size_t>(i)]; };
    w(d + kFirstToken) = AsWord(gap ? 0 : (atToken ? atToken : 1));
    w(d + kLastToken) =
        AsWord(LastWordPosition(index_) + 1 > kMaxRangeToken ? kMaxWideToken : kMaxRangeToken);
    w(d + kTermNumber) = AsWord(term);
    return kSearchOk;
}

int SearchEngine::StrongsSearch(const std::string& word, int term) {
    const VersionHeader& h = index_.Header();
    SearchState& s = ws_.state;
    const int kind = StrongsKind(word);
    if (kind == kStrongsInvalid) return kSearchNotFound;
    const int n = IntegerValue(word);
    IndexEntry loc;
    if (!index_.StrongsListLocation(n, loc)) return kSearchNotFound;
    ListLocation where{loc.offset, loc.length, kind == kStrongsHebrew ? kHebrewFlag : kGreekFlag};
    // Hebrew numbers belong to the Old Testament, Greek ones to the New.
    int first = std::max(1, s.rangeFirst);
    int last = std::min<int>(MaxVerse(), s.rangeLast);
    if (kind == kStrongsHebrew) {
        last = std::min(last, h.ntStart() - 1);
    } else {
        first = std::max<int>(first, h.ntStart());
    }
    s.strongsSearch = true;
    return TakeOnlyMatch(h.firstStrongs() + n, term, where, first, last);
}

// Sorts the query word into its kind, in this order: a Strong's number when the version has them,
// a gap, any word, a word ending in (or containing) text, and otherwise a dictionary word or
// prefix. A trailing star on a word longer than one character is removed and marks a prefix
// search: "love*" looks for words beginning "love", "*ov*" for words containing "ov".
int SearchEngine::TermSearch(std::string& word, int term) {
    const VersionHeader& h = index_.Header();
    const SearchState& s = ws_.state;
    termFirstDescriptor_ = 0;
    termDescriptors_ = 0;
    termMatched_ = false;
    bool many = false;
    if (word.size() > 1 && word.back() == '*') {
        word.pop_back();
        many = true;
    }
    if (AllDigits(word) && (h.flags() & header_layout::kFlagStrongs)) {
        return StrongsSearch(word, term);
    }
    if (word.find("...") != std::string::npos) return WildcardTerm(true, term);
    // "*" alone, and a word made of nothing but stars, is any one word.
    if (word.find_first_not_of('*') == std::string::npos) return WildcardTerm(false, term);

    const int first = std::max(1, s.rangeFirst);
    const int last = std::min<int>(MaxVerse(), s.rangeLast);
    const int lastWord = LastWordPosition(index_);
    const bool caseSensitive = h.caseRule() != 0;
    const CharTables& tables = index_.Tables();

    // A word typed without accents finds the words written with them as
    // well ("corazon" finds "corazón"); one with accents finds itself.
    const uint8_t charset = h.charset();
    if (word[0] == '*') {
        ws_.ClearBitmap();
        // Words ending in the text (or containing it, with a trailing star).
        const size_t from = word.find_first_not_of('*');
        const size_t to = word.find_last_not_of('*');
        // (A query word holds no blanks.)
        std::string& pattern = pattern_;
        pattern.assign(word, from, to - from + 1);
        if (!caseSensitive) {
            for (char& c : pattern) c = static_cast<char>(tables.lower[static_cast<uint8_t>(c)]);
        }
        const bool plain = !HasAccents(charset, pattern);
        // Each dictionary word is lowered like the pattern and, for a pattern without accents,
        // folded, so "*azon" finds "corazón".
        for (int p = 0; p <= lastWord; ++p) {
            scratch_ = WordAt(index_, p);
            if (!caseSensitive) {
                for (char& c : scratch_)
                    c = static_cast<char>(tables.lower[static_cast<uint8_t>(c)]);
            }
            if (plain) {
                for (char& c : scratch_)
                    c = static_cast<char>(FoldAccent(charset, static_cast<uint8_t>(c)));
            }
            const bool match = many ? scratch_.find(pattern) != std::string::npos
                                    : scratch_.size() >= pattern.size() &&
                                          scratch_.compare(scratch_.size() - pattern.size(),
                                                           pattern.size(), pattern) == 0;
            if (!match) continue;
            // WordListLocation takes no position: it gives the list of the word last read by
            // WordAt, so it must follow that call.
            const ListLocation where = WordListLocation(index_);
            if (int r = TakeMatch(p + kFirstWordToken, term, where, first, last); r != kSearchOk) {
                return r;
            }
        }
    } else {
        // A leading '#' takes the word as typed, without normalising it or adding accented forms.
        const bool literal = word[0] == '#';
        if (literal) {
            word.erase(0, 1);
        } else {
            NormaliseWord(index_, word);
        }
        if (word.empty()) return kSearchNotFound;
        bool found = false;
        // The returned token starts the prefix scan even when the word itself is not in the
        // dictionary.
        const int token = FindWord(index_, word, found);
        accented_.clear();
        if (!literal && !HasAccents(charset, word)) AccentedForms(index_, word, many, accented_);
        auto takeAccented = [&]() {
            for (int p : accented_) {
                WordAt(index_, p);
                const ListLocation where = WordListLocation(index_);
                if (int r = TakeMatch(p + kFirstWordToken, term, where, first, last);
                    r != kSearchOk) {
                    return r;
                }
            }
            return static_cast<int>(kSearchOk);
        };
        if (!many) {
            if (accented_.empty()) {
                if (!found) return kSearchNotFound;
                WordAt(index_, token - kFirstWordToken);
                return TakeOnlyMatch(token, term, WordListLocation(index_), first, last);
            }
            // The word and its accented forms, in dictionary order.
            ws_.ClearBitmap();
            if (found) {
                WordAt(index_, token - kFirstWordToken);
                const ListLocation where = WordListLocation(index_);
                if (int r = TakeMatch(token, term, where, first, last); r != kSearchOk) return r;
            }
            if (int r = takeAccented(); r != kSearchOk) return r;
        } else {
            ws_.ClearBitmap();
            for (int p = token - kFirstWordToken; p <= lastWord; ++p) {
                scratch_ = WordAt(index_, p);
                NormaliseWord(index_, scratch_);
                // Words not beginning with the typed text are skipped; the first one sorting after
                // it ends the scan.
                if (scratch_.compare(0, word.size(), word) != 0) {
                    if (scratch_.compare(word) > 0) break;  // past the words it begins
                    continue;
                }
                const ListLocation where = WordListLocation(index_);
                if (int r = TakeMatch(p + kFirstWordToken, term, where, first, last);
                    r != kSearchOk) {
                    return r;
                }
            }
            if (int r = takeAccented(); r != kSearchOk) return r;
        }
    }
    // No dictionary word matched on the bitmap paths, as when a prefix or suffix scan finds none.
    if (!termMatched_) return kSearchNotFound;
    return FinishTerm(first, last);
}

}  // namespace velmora
