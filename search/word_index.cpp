#include "search/word_index.h"

#include <algorithm>

#include "engine/accent_folding.h"
#include "engine/case_routines.h"
#include "engine/soundex.h"

namespace velmora {
namespace {

// Bit 2 of header byte 3: "LORD" and "GOD" are folded like every other word.
constexpr uint8_t kFlagFoldLordGod = 0x04;

}  // namespace

int LastWordPosition(IndexAccess index) {
    if (!index.HasWordIndex()) return -1;
    return static_cast<int>(index.DictionaryWords()) - 1;
}

const std::string& WordAt(IndexAccess index, int w, bool keep) {
    return index.Word(w, keep);
}

ListLocation WordListLocation(IndexAccess index) {
    const WordEntry& e = index.WordRead();
    ListLocation where;
    where.offset = e.occurrenceOffset;
    where.length = e.occurrenceLength;
    return where;
}

void NormaliseWord(IndexAccess index, std::string& word) {
    const VersionHeader& h = index.Header();
    if (h.caseRule() != 0) return;
    if (!(h.flags() & kFlagFoldLordGod) &&
        (word.compare(0, 4, "LORD") == 0 || word.compare(0, 3, "GOD") == 0)) {
        return;
    }
    const CharTables& t = index.Tables();
    for (char& ch : word) ch = static_cast<char>(ToLower(t, static_cast<uint8_t>(ch)));
    if (!word.empty()) word[0] = static_cast<char>(ToUpper(t, static_cast<uint8_t>(word[0])));
}

int FindWord(IndexAccess index, const std::string& key, bool& found) {
    found = false;
    const int last = LastWordPosition(index);
    if (last < 0) return kFirstWordToken;
    int lo = 0;
    int hi = last;
    int lastMid = -1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        lastMid = mid;
        const int c = key.compare(WordAt(index, mid, false));
        if (c == 0) {
            found = true;
            return mid + kFirstWordToken;
        }
        if (c < 0) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    const int at = lo != lastMid ? lo : hi;
    if (WordAt(index, at, false) == key) {
        found = true;
        return at + kFirstWordToken;
    }
    // A dictionary of one or two words never splits: its second word has not
    // been looked at yet.
    if (lastMid < 0 && hi != at && WordAt(index, hi, false) == key) {
        found = true;
        return hi + kFirstWordToken;
    }
    return at + kFirstWordToken;
}

namespace {

// The first position whose word sorts at or after key (last + 1 when none does).
int FirstAtOrAfter(IndexAccess index, std::string_view key) {
    int lo = 0;
    int hi = LastWordPosition(index) + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (std::string_view(WordAt(index, mid, false)) < key) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

}  // namespace

void AccentedForms(IndexAccess index, const std::string& key, bool prefix, std::vector<int>& out) {
    const uint8_t charset = index.Header().charset();
    const int last = LastWordPosition(index);
    if (last < 0 || key.empty() || !FoldsAccents(charset)) return;
    const size_t before = out.size();
    // A word whose first accented letter stands at k begins with the first
    // k letters of key and then a character from 128 up: it lies after
    // every word that begins with those k letters and then a plain letter.
    std::string from, word;
    for (size_t k = 0; k < key.size(); ++k) {
        if (!HasAccentedForms(charset, static_cast<uint8_t>(key[k]))) continue;
        from.assign(key, 0, k);
        from += '\x80';
        for (int p = FirstAtOrAfter(index, from); p <= last; ++p) {
            word = WordAt(index, p);
            if (word.size() <= k || word.compare(0, k, key, 0, k) != 0 ||
                static_cast<uint8_t>(word[k]) < 0x80) {
                break;
            }
            NormaliseWord(index, word);
            const std::string plain = FoldAccents(charset, word);
            if (prefix ? plain.compare(0, key.size(), key) == 0 : plain == key) out.push_back(p);
        }
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
}

int WordWheel::Step(IndexAccess index, std::string& word, bool first) {
    const CharTables& tables = index.Tables();
    const int last = LastWordPosition(index);
    if (first) {
        std::string key = word;
        NormaliseWord(index, key);
        firstChar_ = key.empty() ? 0 : key[0];
        sound_ = Soundex(tables, key);
        key.resize(key.empty() ? 0 : 1);
        bool found = false;
        position_ = FindWord(index, key, found) - kFirstWordToken;
        // Start at the section's first word: the search may end on it (or on
        // the one-letter word itself) rather than on the word before it.
        if (last >= 0 && position_ <= last && WordAt(index, position_).compare(key) >= 0) {
            --position_;
        }
        return kWheelDelivered;
    }
    std::string candidate;
    while (true) {
        ++position_;
        if (position_ > last || position_ < 0) return kWheelEnd;
        candidate = WordAt(index, position_);
        NormaliseWord(index, candidate);
        if (candidate.empty() || candidate[0] != firstChar_) return kWheelLetterDone;
        if (Soundex(tables, candidate) == sound_) {
            word = candidate;
            return kWheelDelivered;
        }
    }
}

}  // namespace velmora
