/*
 * Builds and reads plainvrs.dat. At build time IsPlainVerse and UnsureWords judge each verse's
 * tokens, and EncodePlainVerses packs the results into the header, bitmap, entries and lists laid
 * out in plain_verses_layout. At run time CurrentPlainVerses loads the file once per opened
 * version through PlainVerses::Load. Load has Parse check the file against the current text.dat
 * and textndx.dat sizes, and the views it keeps point into a mapping or a private copy. Has,
 * Listed and Unsure then answer from those views; Listed keeps a mutable hint between calls, so
 * lookups in ascending verse order cost the least.
 */
#include "engine/plain_verses.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/dictionary_layout.h"
#include "engine/engine.h"
#include "engine/verse_tokens.h"

namespace velmora {

using namespace plain_verses_layout;

namespace {

// The sub-text separator token. It never stands in a plain verse, and each one a variant option
// keeps moves that option past the first sub-text.
constexpr uint16_t kSeparator = 3;

// Writes the low bytes of value little-endian at out[at]; out must already be large enough, since
// nothing here grows it.
void PutLE(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + static_cast<size_t>(i)] = (value >> (8 * i)) & 0xFF;
}

// Returns 0xFFFFFFFF when the bytes run past the end, so the bound and count checks in Parse and
// Listed fail on it instead of reading out of range.
uint32_t GetLE(std::span<const uint8_t> in, size_t at, int bytes) {
    if (at + static_cast<size_t>(bytes) > in.size()) return 0xFFFFFFFF;
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<uint32_t>(in[at + static_cast<size_t>(i)]) << (8 * i);
    return v;
}

}  // namespace

// Any token 0 or separator 3 makes the verse not plain, and so does a token 4 under kinds 2 and
// from 4 on. So does a Strong's token directly followed by the token firstStrongs itself; with
// firstStrongs 0 that test is off. An empty verse is plain. Example: with firstStrongs 5000,
// tokens 5012, 5000 make the verse not plain.
bool IsPlainVerse(std::span<const uint16_t> tokens, int textKind, int firstStrongs) {
    // Kinds below 4 mark variants with token 0 (kind 2 also with 3 and 4);
    // kinds from 4 on with 0 and 4.
    const bool fourMarks = textKind == 2 || textKind >= 4;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const uint16_t t = tokens[i];
        if (t == 0 || t == kSeparator || (t == 4 && fourMarks)) return false;
        if (firstStrongs > 0 && t >= firstStrongs && i + 1 < tokens.size() &&
            tokens[i + 1] == firstStrongs) {
            return false;
        }
    }
    return true;
}

// Runs the verse through VariantFilter options 0 to 3. segments[o] counts the separators option o
// keeps, so a token is in the first sub-text under o only while that count is still 0. An
// occurrence is sure when every option keeps it there, and a word is unsure when it occurs but no
// occurrence is sure. Example: token 300 inside a variant and again in plain text is not listed.
std::vector<uint16_t> UnsureWords(std::span<const uint16_t> tokens, int textKind, int controlTokens,
                                  int firstStrongs) {
    // A word is sure where every variant option keeps it in the first sub-text.
    constexpr int kOptionSets = 4;
    VariantFilter filters[kOptionSets] = {{textKind, controlTokens, 0},
                                          {textKind, controlTokens, 1},
                                          {textKind, controlTokens, 2},
                                          {textKind, controlTokens, 3}};
    int segments[kOptionSets] = {};
    std::vector<uint16_t> all;
    std::vector<uint16_t> sure;
    for (uint16_t t : tokens) {
        const bool word =
            t >= dictionary_layout::kFirstWordToken && (firstStrongs <= 0 || t < firstStrongs);
        bool keptEverywhere = true;
        // Every filter sees every token, words or not, and &= does not stop early, so each option
        // counts its separators no matter what came before.
        for (int o = 0; o < kOptionSets; ++o) {
            const bool kept = filters[o].Keep(t);
            keptEverywhere &= kept && segments[o] == 0;
            if (kept && t == kSeparator) ++segments[o];
        }
        if (!word) continue;
        all.push_back(t);
        if (keptEverywhere) sure.push_back(t);
    }
    // Both lists are sorted and made unique because set_difference needs sorted input; it keeps
    // the words of all that are missing from sure.
    auto unique = [](std::vector<uint16_t>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    unique(all);
    unique(sure);
    std::vector<uint16_t> unsure;
    std::set_difference(all.begin(), all.end(), sure.begin(), sure.end(),
                        std::back_inserter(unsure));
    return unsure;
}

// Only the first 65535 verses fit the 16-bit count. The bitmap also has a bit for verse 0, so 100
// verses need (100 + 1 + 7) / 8 = 13 bytes. out starts as header, bitmap and the 32-bit list
// count; entries and lists grow separately and are appended after it.
std::vector<uint8_t> EncodePlainVerses(uint32_t textSize, uint32_t indexSize,
                                       const std::vector<bool>& plain,
                                       const std::vector<std::vector<uint16_t>>& unsure) {
    const size_t verses = std::min<size_t>(plain.size(), 0xFFFF);
    const size_t bitmapSize = (verses + 1 + 7) / 8;
    std::vector<uint8_t> out(kHeaderSize + bitmapSize + 4, 0);
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    PutLE(out, kTextSize, textSize, 4);
    PutLE(out, kIndexSize, indexSize, 4);
    PutLE(out, kVerseCount, static_cast<uint32_t>(verses), 2);
    std::vector<uint8_t> entries;
    std::vector<uint8_t> lists;
    uint32_t listed = 0;
    for (size_t i = 0; i < verses; ++i) {
        const size_t v = i + 1;
        // A plain verse gets only its bit and no entry.
        if (plain[i]) {
            out[kHeaderSize + v / 8] |= static_cast<uint8_t>(1u << (v % 8));
            continue;
        }
        // A non-plain verse with no list given, or with a list too long for its 16-bit count, gets
        // no entry, and Unsure then treats every word in it as unsure. An empty list still gets an
        // entry, which means no word of that verse is unsure.
        if (i >= unsure.size() || unsure[i].size() > 0xFFFF) continue;
        entries.resize(entries.size() + kEntrySize);
        PutLE(entries, entries.size() - kEntrySize, static_cast<uint32_t>(v), 2);
        // The offset is taken before the lists grow, so it points at this list's count, measured
        // from the start of the lists.
        PutLE(entries, entries.size() - kEntrySize + 2, static_cast<uint32_t>(lists.size()), 4);
        lists.resize(lists.size() + 2 + 2 * unsure[i].size());
        size_t at = lists.size() - 2 - 2 * unsure[i].size();
        PutLE(lists, at, static_cast<uint32_t>(unsure[i].size()), 2);
        // at is advanced before each write, so the first token lands just after the count.
        for (uint16_t t : unsure[i]) PutLE(lists, at += 2, t, 2);
        ++listed;
    }
    // The entry count is known only after the loop. The entries ascend by verse because i does,
    // and the binary search in Listed depends on that order.
    PutLE(out, kHeaderSize + bitmapSize, listed, 4);
    out.insert(out.end(), entries.begin(), entries.end());
    out.insert(out.end(), lists.begin(), lists.end());
    return out;
}

// The views are dropped before copy_ and file_ are released, so none is left pointing into freed
// memory or a closed mapping. With every view empty, Has and Listed answer false.
void PlainVerses::Clear() {
    hint_ = 0;
    bitmap_ = {};
    entries_ = {};
    lists_ = {};
    copy_.clear();
    file_.reset();
}

bool PlainVerses::Load(std::span<const uint8_t> file, int64_t textSize, int64_t indexSize,
                       int verseCount) {
    Clear();
    // The bytes are copied so that the views Parse keeps do not depend on the caller's buffer. If
    // the parse fails, Clear leaves no verse plain or listed.
    copy_.assign(file.begin(), file.end());
    if (Parse(copy_, textSize, indexSize, verseCount)) return true;
    Clear();
    return false;
}

bool PlainVerses::Load(std::unique_ptr<PlatformFile> file, int64_t textSize, int64_t indexSize,
                       int verseCount) {
    Clear();
    if (!file) return false;
    std::span<const uint8_t> bytes = file->MapReadOnly();
    // Without a mapping, the whole file is read into copy_. An empty file, one above 16 MiB, or a
    // short read fails the load.
    if (bytes.empty()) {
        const int64_t size = file->Size();
        // A whole Bible's file is some tens of kilobytes.
        if (size <= 0 || size > (int64_t{1} << 24)) return false;
        copy_.resize(static_cast<size_t>(size));
        if (file->Read(copy_.data(), size) != size) {
            Clear();
            return false;
        }
        bytes = copy_;
    }
    // The views stay on the mapping (or the copy): the file is kept open.
    file_ = std::move(file);
    if (Parse(bytes, textSize, indexSize, verseCount)) return true;
    Clear();
    return false;
}

// Checks the magic, then that the stored text.dat size, textndx.dat size and verse count equal the
// ones given, and that the bitmap, list count and N entries fit in the file. The lists are simply
// the rest of the file: Listed bounds each list when it reads it. Entry order is not checked here.
bool PlainVerses::Parse(std::span<const uint8_t> file, int64_t textSize, int64_t indexSize,
                        int verseCount) {
    if (file.size() < kHeaderSize || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) {
        return false;
    }
    const uint32_t verses = GetLE(file, kVerseCount, 2);
    const size_t bitmapSize = (verses + 1 + 7) / 8;
    if (GetLE(file, kTextSize, 4) != textSize || GetLE(file, kIndexSize, 4) != indexSize ||
        static_cast<int>(verses) != verseCount || file.size() < kHeaderSize + bitmapSize + 4) {
        return false;
    }
    const size_t entriesAt = kHeaderSize + bitmapSize + 4;
    const uint64_t listed = GetLE(file, kHeaderSize + bitmapSize, 4);
    if (listed > verses || file.size() < entriesAt + listed * kEntrySize) return false;
    bitmap_ = file.subspan(kHeaderSize, bitmapSize);
    entries_ = file.subspan(entriesAt, static_cast<size_t>(listed) * kEntrySize);
    lists_ = file.subspan(entriesAt + entries_.size());
    return true;
}

// The 16-bit verse of entry i. There is no bounds check, so callers must keep i below the entry
// count.
uint16_t PlainVerses::EntryVerse(size_t i) const {
    return static_cast<uint16_t>(entries_[i * kEntrySize] | entries_[i * kEntrySize + 1] << 8);
}

bool PlainVerses::Listed(int verse, WordList& words) const {
    if (verse < 1 || verse > 0xFFFF) return false;
    const uint16_t v = static_cast<uint16_t>(verse);
    // The verse's entry. Searches go through the verses in order, so look on
    // from the last entry found before searching the rest.
    const size_t n = entries_.size() / kEntrySize;
    // The search starts at the hint only when the hint's verse is not past v, then takes at most 8
    // steps forward. Example: entries for verses 10, 11 and 12, hint at 10, looking for 12: lo
    // steps to the third entry and the search below does not run.
    size_t lo = 0;
    if (hint_ < n && EntryVerse(hint_) <= v) {
        lo = hint_;
        for (int step = 0; step < 8 && lo < n && EntryVerse(lo) < v; ++step) ++lo;
    }
    size_t hi = n;
    // A lower-bound search over lo to n for the first entry whose verse is not below v; it stops
    // at once if lo is already that entry.
    while (lo < hi && EntryVerse(lo) < v) {
        const size_t mid = (lo + hi) / 2;
        if (EntryVerse(mid) < v) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (lo >= n || EntryVerse(lo) != v) return false;
    hint_ = lo;
    // The offset and count are checked in 64 bits, so a damaged offset near 0xFFFFFFFF cannot wrap
    // around the size test.
    const uint64_t at = GetLE(entries_, lo * kEntrySize + 2, 4);
    if (at + 2 > lists_.size()) return false;
    const uint32_t count = GetLE(lists_, static_cast<size_t>(at), 2);
    if (at + 2 + 2 * uint64_t{count} > lists_.size()) return false;
    words.bytes = lists_.data() + at + 2;
    words.count = count;
    return true;
}

bool PlainVerses::Unsure(int verse, uint16_t first, uint16_t last) const {
    if (Has(verse)) return false;
    WordList words;
    // A verse that is neither plain nor listed returns true, because nothing shows that any word
    // is sure in it.
    if (!Listed(verse, words)) return true;
    // The first unsure word at or above first, if it is not above last.
    size_t a = 0;
    size_t b = words.count;
    while (a < b) {
        const size_t mid = (a + b) / 2;
        if (words[mid] < first) {
            a = mid + 1;
        } else {
            b = mid;
        }
    }
    return a < words.count && words[a] <= last;
}

// The flag is set before loading, so a missing or rejected file is not tried again for this
// version. The empty PlainVerses then makes every verse count as unsure.
const PlainVerses& CurrentPlainVerses(Engine& engine) {
    EngineContext& c = engine.ctx();
    if (c.plainVersesRead) return c.plainVerses;
    c.plainVersesRead = true;
    c.plainVerses.Load(engine.platform().fs.Open(c.directory + kFileName, OpenMode::Read),
                       c.slots.Size(kSlotText), c.slots.Size(kSlotTextIndex),
                       engine.header().verseCount());
    return c.plainVerses;
}

}  // namespace velmora
