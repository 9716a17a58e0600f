#pragma once
// The engine state of one open version. Exactly one context is current; every
// engine call works on it (see Engine).

#include <array>
#include <cstdint>
#include <string>

#include "engine/font_map.h"
#include "engine/module_slots.h"
#include "engine/plain_verses.h"
#include "engine/text_options.h"
#include "engine/word_cache.h"

namespace velmora {

constexpr int kTokenWorkCapacity = 512;

struct EngineContext {
    uint8_t versionNumber = 0;
    // Record sizes of the three index files: textndx.dat, xrefndx.dat, xrefndxs.dat.
    int32_t textIndexRecordSize = 0;
    int32_t xrefIndexRecordSize = 0;
    int32_t xrefsIndexRecordSize = 0;
    uint16_t segmentSeparator = 3;
    int32_t tokenWorkSize = 0;       // bytes of token work area per xrefndx.dat record
    uint8_t variantOptions = 0;      // bit 0: show first-kind variants; bit 1: second kind
    uint8_t strongsOption = 0;       // 1: keep Strong's numbers in decoded text
    uint8_t subText = 1;             // 1, 2 or 4
    // Variant state counters of the decoder (GETEXT): first kind, second kind.
    uint8_t variantStateA = 0;
    uint8_t variantStateB = 0;
    uint16_t lastToken = 0xFFFF;     // last token rendered (0xFFFF: none cached)
    std::string currentToken;        // its text, up to 255 characters
    bool textIn16BitUnits = false;   // textndx.dat format 2
    uint16_t extraWordTokens = 0;    // xrefndx.dat format 2
    bool refused = false;            // opening failed on the text options
    std::array<uint8_t, kTokenWorkCapacity> tokenWork{};
    std::array<int32_t, kSlotCount> slotRecordSize{};
    ModuleSlots slots;
    TextOptionTable textOptions;
    std::string fontName;            // up to 32 characters
    CharTables tables;
    // Dictionary words already read (ReadWord).
    WordCache wordCache;
    // Verses the word index decides alone (plainvrs.dat), read on first use.
    PlainVerses plainVerses;
    bool plainVersesRead = false;
    std::string directory;           // the version directory, ending in "/"
};

}  // namespace velmora
