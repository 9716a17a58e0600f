/*
 * Decodes dictionary words for the current version from its xrefndx.dat and tokens.dat memory
 * slots. ReadWord serves a word from the context's word cache when it can; otherwise it picks the
 * layout from the index record size and the token work size, decodes the occurrence and text
 * parts, fills decoder().word and puts the text into currentToken. RDTOKEN undoes the front coding
 * of one block. Every index or offset outside the files ends in FatalMessage.
 */
#include "engine/dictionary_reader.h"

#include <algorithm>

#include "engine/case_routines.h"
#include "engine/dictionary_layout.h"
#include "engine/engine.h"
#include "engine/fatal.h"
#include "engine/index_record.h"

namespace velmora {

using namespace dictionary_layout;

namespace {

constexpr const char* kWordTooLarge = "GETEXT-Word Number too large";
constexpr const char* kBadTokenOffset = "ReadWord - Invalid Token Offset";

// Little-endian 24-bit value.
uint32_t Get24(const uint8_t* b) {
    return static_cast<uint32_t>(b[0] | (b[1] << 8) | (b[2] << 16));
}

// The text of a plain or flat entry, checked against tokens.dat.
std::string TextAt(Engine& engine, uint32_t offset, uint32_t length) {
    const EngineContext& c = engine.ctx();
    const uint8_t* tokens = c.slots.MemoryData(kSlotTokens);
    const uint64_t size = static_cast<uint64_t>(c.slots.Size(kSlotTokens));
    // The sum is taken in 64 bits so a large offset cannot wrap past the size check; the 255 limit
    // matches the current-token string.
    if (length > 255 || static_cast<uint64_t>(offset) + length > size || (length > 0 && !tokens)) {
        FatalMessage(engine.platform(), kBadTokenOffset);
    }
    return std::string(reinterpret_cast<const char*>(tokens) + offset, length);
}

void ReadFlatEntry(Engine& engine, const uint8_t* x, uint64_t size, int w, WordEntry& e,
                   std::string& text) {
    // Entries w and w + 1 must both lie inside the file, because the lengths are differences to
    // the following entry.
    const uint64_t at = static_cast<uint64_t>(w) * kFlatEntrySize;
    if (at + 2 * kFlatEntrySize > size) FatalMessage(engine.platform(), kWordTooLarge);
    const uint8_t* entry = x + at;
    const uint32_t occ = Get24(entry);
    const uint32_t nextOcc = Get24(entry + kFlatEntrySize);
    const uint32_t textOffset = Get24(entry + 4);
    const uint32_t nextText = Get24(entry + kFlatEntrySize + 4);
    // Offsets must not decrease, and an occurrence length must fit the 16-bit field it is stored
    // in.
    if (nextText < textOffset || nextOcc < occ || nextOcc - occ > 0xFFFF) {
        FatalMessage(engine.platform(), kBadTokenOffset);
    }
    text = TextAt(engine, textOffset, nextText - textOffset);
    e.occurrenceOffset = occ;
    e.occurrenceLength = static_cast<uint16_t>(nextOcc - occ);
    e.textOffset = textOffset;
    e.textLength = static_cast<int16_t>(text.size());
}

}  // namespace

std::string RDTOKEN(Platform& platform, const uint8_t* work, int workSize, int p,
                    const uint8_t* codes) {
    char word[257 + 32];
    int length = 0;
    int used = 0;
    // Each word depends on the previous one, so all words up to p are rebuilt and used accumulates
    // the position in the work area. Example: codes 0x05, 0xA1 over work "graces" give "grace"
    // (keep 0, new 5), then "graces" (keep 5, new 1).
    for (int i = 0; i <= p; ++i) {
        const int kept = codes[i] >> 5;
        const int fresh = codes[i] & 31;
        // A first word must keep 0 characters, since length starts at 0.
        if (kept > length || kept + fresh > 257 || used + fresh > workSize) {
            FatalMessage(platform, "RDTOKEN Overflow");
        }
        std::copy_n(work + used, fresh, word + kept);
        used += fresh;
        length = kept + fresh;
    }
    return std::string(word, static_cast<size_t>(length));
}

void ReadWord(Engine& engine, int w, bool keep) {
    EngineContext& c = engine.ctx();
    const VersionHeader& h = engine.header();
    WordEntry& e = engine.decoder().word;
    c.lastToken = 0xFFFF;  // the current-token string is about to change
    const std::string* known = nullptr;
    // A hit returns the cached entry even when keep is false.
    if (const WordEntry* kept = c.wordCache.Find(w, &known)) {
        e = *kept;
        c.currentToken = *known;
        return;
    }
    const uint8_t* x = c.slots.MemoryData(kSlotXrefIndex);
    const uint64_t size = static_cast<uint64_t>(c.slots.Size(kSlotXrefIndex));
    if (w < 0 || !x || size < static_cast<uint64_t>(kHeaderSize)) {
        FatalMessage(engine.platform(), kWordTooLarge);
    }
    e = WordEntry{};
    std::string text;
    // OpenVersion sets this to the sum of header bytes 1 and 2, so 7 + 0 selects the flat layout.
    if (c.xrefIndexRecordSize == kFlatEntrySize) {
        ReadFlatEntry(engine, x, size, w, e, text);
        if (keep) c.wordCache.Store(w, e, text);
        c.currentToken = text;
        return;
    }

    const int textPart = x[kTextPartSize];
    const int occPart = x[kOccurrencePartSize];
    const int recordSize = textPart + occPart;
    if (!IsValidIndexRecordSize(occPart) || textPart < kBlockTextPartSize) {
        FatalMessage(engine.platform(),
                     "Invalid Indexsize for " + h.ShortName() + " - " + std::to_string(recordSize));
    }
    // This equals w / 32 + 1, skipping record 0, which holds the header. Example: w = 40 gives n =
    // 41, 72 / 32 = 2, so record 2 (words 32..63) at byte 2 x record size, position 8.
    const uint64_t n = static_cast<uint64_t>(w) + 1;
    const uint64_t at = (n + 31) / 32 * static_cast<uint64_t>(recordSize);
    if (at + static_cast<uint64_t>(recordSize) > size)
        FatalMessage(engine.platform(), kWordTooLarge);
    const uint8_t* rec = x + at;
    const int p = w % kWordsPerBlock;
    // The occurrence part follows the text part; only the plain text part reads its lengths in the
    // low-5-bit form.
    const IndexEntry occ = DecodeIndexRecordAt(rec + textPart, occPart, p, false);
    e.occurrenceOffset = occ.offset;
    e.occurrenceLength = static_cast<uint16_t>(occ.length);

    if (c.tokenWorkSize == 0) {
        const IndexEntry t = DecodeIndexRecordAt(rec, kBlockTextPartSize, p, true);
        text = TextAt(engine, t.offset, t.length);
        e.textOffset = t.offset;
        e.textLength = static_cast<int16_t>(text.size());
    } else {
        // The first 3 bytes of the text part are the work area offset; the 32 code bytes follow at
        // rec + 3.
        const uint32_t base = Get24(rec);
        const int64_t tokensSize = c.slots.Size(kSlotTokens);
        if (base > tokensSize) FatalMessage(engine.platform(), kBadTokenOffset);
        const int workSize = std::min<int>(c.tokenWorkSize, kTokenWorkCapacity);
        // Trims the work area to what tokens.dat still holds. Example: 1000 bytes, base 900, work
        // 512 give usable 100; base equal to the size gives 0.
        const int usable = static_cast<int>(std::min<int64_t>(workSize, tokensSize - base));
        // The block's text straight from tokens.dat in memory; copied where not.
        const uint8_t* work = c.slots.View(kSlotTokens, base, usable);
        if (work == nullptr) {
            // The copy reads the full work size, but RDTOKEN is still limited to usable.
            engine.DREAD(kSlotTokens, workSize, c.tokenWork.data(), base);
            work = c.tokenWork.data();
        }
        text = RDTOKEN(engine.platform(), work, usable, p, rec + 3);
        e.textOffset = base;
        e.textLength = static_cast<int16_t>(text.size());
        // The length turns negative for any small first letter; the letter itself is raised only
        // when caseRule() is 0.
        if (!text.empty() && IsSmallLetter(c.tables, static_cast<uint8_t>(text[0]))) {
            e.textLength = static_cast<int16_t>(-e.textLength);
            if (h.caseRule() == 0)
                text[0] = static_cast<char>(ToUpper(c.tables, static_cast<uint8_t>(text[0])));
        }
    }
    if (keep) c.wordCache.Store(w, e, text);
    c.currentToken = text;
}

}  // namespace velmora
