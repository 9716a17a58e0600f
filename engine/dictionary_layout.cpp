/*
 * Builds the xrefndx index and the tokens text of a word list after checking counts and word
 * lengths. The Flat layout writes one fixed-size entry per word, holding 24-bit text and
 * occurrence offsets. The other layouts group words into blocks of kWordsPerBlock. Each block gets
 * a text record (plain lengths or front-coding bytes) and an occurrence record, both made by
 * EncodeIndexRecord. The Front layout also records the largest work area any block needs.
 */
#include "engine/dictionary_layout.h"

#include <algorithm>

#include "engine/index_record.h"

namespace velmora {

using namespace dictionary_layout;

namespace {

constexpr uint32_t kMax24 = 0xFFFFFF;

// Little-endian, as is Put24.
void Put16(std::vector<uint8_t>& v, size_t at, uint32_t value) {
    v[at] = static_cast<uint8_t>(value & 0xFF);
    v[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

void Put24(std::vector<uint8_t>& v, size_t at, uint32_t value) {
    v[at] = static_cast<uint8_t>(value & 0xFF);
    v[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    v[at + 2] = static_cast<uint8_t>((value >> 16) & 0xFF);
}

// The longest occurrence list each occurrence part size can record; 0 for any other size.
uint32_t MaxLength(int recordSize) {
    switch (recordSize) {
        case 35:
            return 0xFF;
        case 51:
            return 0xFFF;
        case 67:
            return 0xFFFF;
        default:
            return 0;
    }
}

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

bool BuildFlat(const std::vector<std::string>& words, const std::vector<uint32_t>& lengths,
               uint32_t occurrenceStart, DictionaryFiles& out, std::string* error) {
    const size_t count = words.size();
    if (occurrenceStart != kFlatFirstOccurrence) {
        return Fail(error, "flat layout: occurrence lists must start at 1794");
    }
    std::vector<uint8_t>& x = out.xrefndx;
    x.assign((count + 1) * kFlatEntrySize, 0);
    x[kFormat] = kFormatWithWordCount;
    x[kTextPartSize] = kFlatEntrySize;
    x[kOccurrencePartSize] = 0;
    Put16(x, kWordCount, static_cast<uint32_t>(count));
    // Entry 0 is the header: its text offset is header bytes 4..6.
    const uint32_t textStart = static_cast<uint32_t>(count >> 8);
    out.tokens.assign(textStart, 0);
    uint32_t occ = occurrenceStart;
    // Entry w records where word w's list and text begin. Entry count therefore holds the ends of
    // the last word, and each length is the difference of neighbouring entries.
    for (size_t w = 0; w <= count; ++w) {
        const uint32_t text = static_cast<uint32_t>(out.tokens.size());
        // Checked before writing, so the closing offsets in the last entry are covered too.
        if (occ > kMax24 || text > kMax24) return Fail(error, "flat layout: files too large");
        if (w > 0) {
            Put24(x, w * kFlatEntrySize, occ);
            Put24(x, w * kFlatEntrySize + 4, text);
        }
        if (w == count) break;
        out.tokens.insert(out.tokens.end(), words[w].begin(), words[w].end());
        occ += lengths[w];
    }
    return true;
}

}  // namespace

// Only BuildFlat checks the start, so the 0 for other layouts is not enforced by the builder.
uint32_t RequiredOccurrenceStart(DictionaryLayout layout) {
    return layout == DictionaryLayout::Flat ? kFlatFirstOccurrence : 0;
}

// A longest list of 300 needs size 51; anything longer than 0xFFFF returns 0.
int SmallestRecordSizeFor(const std::vector<uint32_t>& lengths) {
    uint32_t longest = 0;
    for (uint32_t v : lengths) longest = std::max(longest, v);
    for (int size : {35, 51, 67}) {
        if (longest <= MaxLength(size)) return size;
    }
    return 0;
}

void FrontCodeBlock(const std::vector<std::string>& block, std::vector<uint8_t>& codes,
                    std::string& work) {
    std::string previous;
    for (const std::string& word : block) {
        size_t kept = 0;
        // kept is also capped by the shorter of the two words, so it never indexes past either
        // one.
        const size_t limit =
            std::min({previous.size(), word.size(), static_cast<size_t>(kMaxKept)});
        while (kept < limit && previous[kept] == word[kept]) ++kept;
        const size_t fresh = word.size() - kept;
        // For "grace" then "gracious": 4 shared characters and 4 new ones give the code 4 << 5 | 4
        // = 132, and only "ious" goes to the work text. The 31-character limit checked in
        // BuildDictionaryFiles keeps fresh within the low 5 bits.
        codes.push_back(static_cast<uint8_t>((kept << 5) | fresh));
        work.append(word, kept, fresh);
        previous = word;
    }
}

bool BuildDictionaryFiles(DictionaryLayout layout, const std::vector<std::string>& words,
                          const std::vector<uint32_t>& occurrenceLengths, uint32_t occurrenceStart,
                          int occurrencePartSize, DictionaryFiles& out, std::string* error) {
    // Reset first, so results of an earlier call never survive; a failure later on still leaves a
    // partly built out.
    out = DictionaryFiles{};
    if (occurrenceLengths.size() != words.size()) return Fail(error, "word and list counts differ");
    // The word count is stored in 16 bits.
    if (words.size() > 0xFFFF) return Fail(error, "more than 65535 dictionary words");
    for (const std::string& w : words) {
        if (w.size() > static_cast<size_t>(kMaxStoredWord)) {
            return Fail(error, "dictionary word longer than 31 characters: " + w);
        }
    }
    if (layout == DictionaryLayout::Flat) {
        return BuildFlat(words, occurrenceLengths, occurrenceStart, out, error);
    }
    if (!IsValidIndexRecordSize(occurrencePartSize))
        return Fail(error, "invalid occurrence part size");
    const uint32_t maxLen = MaxLength(occurrencePartSize);
    for (uint32_t v : occurrenceLengths) {
        if (v > maxLen) return Fail(error, "occurrence list too long for the record size");
    }

    const size_t count = words.size();
    const size_t blocks = (count + kWordsPerBlock - 1) / kWordsPerBlock;
    const int recordSize = kBlockTextPartSize + occurrencePartSize;
    std::vector<uint8_t>& x = out.xrefndx;
    // Record 0 is the header; block b occupies record b + 1, text part first and then occurrence
    // part.
    x.assign((blocks + 1) * static_cast<size_t>(recordSize), 0);
    x[kFormat] = kFormatWithWordCount;
    x[kTextPartSize] = kBlockTextPartSize;
    x[kOccurrencePartSize] = static_cast<uint8_t>(occurrencePartSize);
    Put16(x, kWordCount, static_cast<uint32_t>(count));

    size_t workBytes = 0;
    uint32_t occ = occurrenceStart;
    for (size_t b = 0; b < blocks; ++b) {
        const size_t first = b * kWordsPerBlock;
        const size_t last = std::min(count, first + kWordsPerBlock);
        const size_t at = (b + 1) * static_cast<size_t>(recordSize);
        const uint32_t textBase = static_cast<uint32_t>(out.tokens.size());
        if (textBase > kMax24 || occ > kMax24) return Fail(error, "dictionary files too large");

        // Zero-initialised, so a last block with fewer words records length 0 for the missing
        // ones.
        uint32_t textLengths[kWordsPerBlock] = {};
        if (layout == DictionaryLayout::Front) {
            std::vector<std::string> block(words.begin() + first, words.begin() + last);
            std::vector<uint8_t> codes;
            std::string work;
            FrontCodeBlock(block, codes, work);
            workBytes = std::max(workBytes, work.size());
            // The Front layout records the code bytes in place of word lengths.
            for (size_t i = 0; i < codes.size(); ++i) textLengths[i] = codes[i];
            out.tokens.insert(out.tokens.end(), work.begin(), work.end());
        } else {
            for (size_t w = first; w < last; ++w) {
                textLengths[w - first] = static_cast<uint32_t>(words[w].size());
                out.tokens.insert(out.tokens.end(), words[w].begin(), words[w].end());
            }
        }
        std::vector<uint8_t> text = EncodeIndexRecord(kBlockTextPartSize, textBase, textLengths);
        std::copy(text.begin(), text.end(), x.begin() + static_cast<long>(at));

        uint32_t occLengths[kWordsPerBlock] = {};
        for (size_t w = first; w < last; ++w) occLengths[w - first] = occurrenceLengths[w];
        std::vector<uint8_t> occRec = EncodeIndexRecord(occurrencePartSize, occ, occLengths);
        std::copy(occRec.begin(), occRec.end(),
                  x.begin() + static_cast<long>(at + kBlockTextPartSize));
        // Advanced after the record, whose base is the offset of the block's first list.
        for (size_t w = first; w < last; ++w) occ += occurrenceLengths[w];
    }
    if (layout == DictionaryLayout::Front) {
        // Whole 16-bit words; a block always reads the full work area.
        size_t workWords = (workBytes + 1) / 2;
        if (workWords == 0) workWords = 1;
        if (workWords * 2 > static_cast<size_t>(kMaxWorkBytes)) {
            return Fail(error, "a block of 32 words needs more than 512 bytes of work area");
        }
        Put16(x, kWorkWords, static_cast<uint32_t>(workWords));
    }
    return true;
}

}  // namespace velmora
