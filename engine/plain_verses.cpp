#include "engine/plain_verses.h"

#include <cstring>

#include "engine/engine.h"

namespace velmora {

using namespace plain_verses_layout;

namespace {

constexpr uint16_t kSeparator = 3;

void PutLE(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + static_cast<size_t>(i)] = (value >> (8 * i)) & 0xFF;
}

uint32_t GetLE(std::span<const uint8_t> in, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(in[at + static_cast<size_t>(i)]) << (8 * i);
    return v;
}

}  // namespace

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

std::vector<uint8_t> EncodePlainVerses(uint32_t textSize, uint32_t indexSize,
                                       const std::vector<bool>& plain) {
    const size_t verses = std::min<size_t>(plain.size(), 0xFFFF);
    std::vector<uint8_t> out(kHeaderSize + (verses + 1 + 7) / 8, 0);
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    PutLE(out, kTextSize, textSize, 4);
    PutLE(out, kIndexSize, indexSize, 4);
    PutLE(out, kVerseCount, static_cast<uint32_t>(verses), 2);
    for (size_t i = 0; i < verses; ++i) {
        if (!plain[i]) continue;
        const size_t v = i + 1;
        out[kHeaderSize + v / 8] |= static_cast<uint8_t>(1u << (v % 8));
    }
    return out;
}

bool PlainVerses::Load(std::span<const uint8_t> file, int64_t textSize, int64_t indexSize,
                       int verseCount) {
    bits_.clear();
    if (file.size() < kHeaderSize || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) {
        return false;
    }
    const uint32_t verses = GetLE(file, kVerseCount, 2);
    if (GetLE(file, kTextSize, 4) != textSize || GetLE(file, kIndexSize, 4) != indexSize ||
        static_cast<int>(verses) != verseCount || file.size() != kHeaderSize + (verses + 1 + 7) / 8) {
        return false;
    }
    bits_.assign(file.begin() + kHeaderSize, file.end());
    return true;
}

const PlainVerses& CurrentPlainVerses(Engine& engine) {
    EngineContext& c = engine.ctx();
    if (c.plainVersesRead) return c.plainVerses;
    c.plainVersesRead = true;
    c.plainVerses.Clear();
    FileSystem& fs = engine.platform().fs;
    auto file = fs.Open(c.directory + kFileName, OpenMode::Read);
    if (!file) return c.plainVerses;
    const int64_t size = file->Size();
    // Far more than 65535 verses take; anything larger is not this file.
    if (size < static_cast<int64_t>(kHeaderSize) || size > 16384) return c.plainVerses;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (file->Read(bytes.data(), size) != size) return c.plainVerses;
    c.plainVerses.Load(bytes, c.slots.Size(kSlotText), c.slots.Size(kSlotTextIndex),
                       engine.header().verseCount());
    return c.plainVerses;
}

}  // namespace velmora
