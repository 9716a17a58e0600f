#pragma once
// A version whose dictionary and verse token streams a test writes itself,
// for decoder tests that need streams the compiler would never make (markers
// of any kind, raw bytes, broken tokens). The compiler builds the frame
// (header, books); the test's files replace text.dat, textndx.dat, tokens.dat
// and xrefndx.dat, and a hook may change the header (revision 6 only).
//
//   TokenStreamVersion v;
//   v.words = {"alpha", "beta"};          // tokens 257, 258
//   v.verses = {{257, 5, 258}};           // verse 1
//   v.patchHeader = [](VersionHeader& h) { h.SetByte(header_layout::kTextKind, 1); };
//   std::string dir = v.Write(tp.platform, tmp.File("bible1"));

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/dictionary_layout.h"
#include "engine/version_header.h"
#include "platform/platform.h"

namespace velmora::testing {

struct TokenStreamVersion {
    std::vector<std::string> words;  // stored forms, token 257 + index
    // Per verse its tokens (encoded as the header's token width asks) ...
    std::vector<std::vector<uint16_t>> verses;
    // ... or, when not empty for a verse, its raw text.dat bytes.
    std::vector<std::vector<uint8_t>> rawVerses;
    bool wordTokens = false;
    DictionaryLayout layout = DictionaryLayout::Front;
    // Small tokens from 5 on: their header texts.
    std::vector<std::string> smallTexts;
    std::function<void(VersionHeader&)> patchHeader;

    // Writes the version into dir; returns dir with a trailing "/" ("" and a
    // test failure when the frame does not compile).
    std::string Write(Platform& platform, const std::string& dir) const;
};

// Encodes tokens for text.dat: one or two bytes each, or 16-bit words.
std::vector<uint8_t> EncodeTokens(const std::vector<uint16_t>& tokens, bool wordTokens);

}  // namespace velmora::testing
