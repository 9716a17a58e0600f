/*
 * Writes and reads the occurrence lists of xref.dat, and builds and reads the xrefndxs.dat index
 * of the Strong's-number lists. The index is built from list lengths laid end to end and read
 * through the current version's open index slot.
 */
#include "engine/xref_layout.h"

#include <algorithm>

#include "engine/engine.h"

namespace velmora {

using namespace xref_layout;

// Each verse is a gap byte when it follows the previous one by 1..127, and otherwise two absolute
// bytes; the first verse always takes the absolute form. Example: 5, 9, 300 gives 85 00 04 AC 02,
// since 300 is 2 x 128 + 44.
std::vector<uint8_t> EncodeOccurrenceList(const std::vector<int>& verses) {
    std::vector<uint8_t> packed;
    int running = 0;
    for (int v : verses) {
        const int gap = v - running;
        if (!packed.empty() && gap > 0 && gap < 0x80) {
            packed.push_back(static_cast<uint8_t>(gap));
        } else {
            packed.push_back(static_cast<uint8_t>(kCompressed | (v & 0x7F)));
            packed.push_back(static_cast<uint8_t>((v >> 7) & 0xFF));
        }
        running = v;
    }
    const size_t rawSize = verses.size() * 2;
    const bool rawPossible = verses.empty() || (verses[0] & kCompressed) == 0;
    // A tie in size goes to raw. The compressed form is kept when it is shorter, or when the first
    // verse's low byte has bit 7 set, which a reader would take as compressed.
    if (packed.size() < rawSize || !rawPossible) return packed;
    std::vector<uint8_t> raw;
    raw.reserve(rawSize);
    for (int v : verses) {
        raw.push_back(static_cast<uint8_t>(v & 0xFF));
        raw.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    return raw;
}

int DecodeOccurrenceList(const uint8_t* data, size_t size, int maxVerse, size_t maxEntries,
                         std::vector<int16_t>& verses) {
    if (size == 0) return kListOk;
    size_t taken = 0;
    auto append = [&](int v) {
        if (v < 1 || v > maxVerse) return kListBadVerse;
        if (taken >= maxEntries) return kListTooLong;
        verses.push_back(static_cast<int16_t>(v));
        ++taken;
        return kListOk;
    };
    if ((data[0] & kCompressed) == 0) {
        // In a raw list an odd final byte is ignored.
        for (size_t i = 0; i + 1 < size; i += 2) {
            if (int r = append(data[i] | (data[i + 1] << 8)); r != kListOk) return r;
        }
        return kListOk;
    }
    int running = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if (b < kCompressed) {
            running += b;
        } else {
            // A marker byte at the very end, with no byte after it, takes 0 as its high part.
            const int high = i + 1 < size ? data[++i] : 0;
            running = high * 128 + (b & 0x7F);
        }
        if (int r = append(running); r != kListOk) return r;
    }
    return kListOk;
}

std::vector<uint8_t> BuildStrongsIndex(const std::vector<uint32_t>& lengths, uint32_t start,
                                       int recordSize) {
    const size_t items = lengths.size();
    const size_t records = (items + 31) / 32;
    // Record 0 carries the format and the record size. Record r + 1 gets the starting offset of
    // items 32r..32r+31 and their lengths, zero past the end. For example, 70 lengths make 3
    // records after the header record.
    std::vector<uint8_t> out((records + 1) * static_cast<size_t>(recordSize), 0);
    out[0] = kStrongsFormat;
    out[1] = static_cast<uint8_t>(recordSize);
    uint32_t offset = start;
    for (size_t r = 0; r < records; ++r) {
        uint32_t chunk[32] = {};
        const uint32_t base = offset;
        for (size_t p = 0; p < 32 && r * 32 + p < items; ++p) {
            chunk[p] = lengths[r * 32 + p];
            offset += chunk[p];
        }
        std::vector<uint8_t> rec = EncodeIndexRecord(recordSize, base, chunk);
        std::copy(rec.begin(), rec.end(), out.begin() + static_cast<long>((r + 1) * recordSize));
    }
    return out;
}

bool ReadStrongsListLocation(Engine& engine, int n, IndexEntry& out) {
    const EngineContext& c = engine.ctx();
    if (n < 0 || n >= kStrongsNumbers || !c.slots.IsOpen(kSlotXrefIndexS)) return false;
    const int size = c.xrefsIndexRecordSize;
    // The record size comes from the context rather than from the file's header byte, and it must
    // be valid before the index is read.
    if (!IsValidIndexRecordSize(size)) return false;
    return DecodeIndexItem(c.slots.MemoryData(kSlotXrefIndexS),
                           static_cast<size_t>(c.slots.Size(kSlotXrefIndexS)), size,
                           static_cast<uint32_t>(n) + 1, false, out);
}

}  // namespace velmora
