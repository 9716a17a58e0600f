/*
 * Writes a test version in two passes: the version compiler first builds a frame from one
 * placeholder verse per wanted verse, then the test's own verse bytes, verse index, dictionary
 * files, empty occurrence data and a changed header replace the compiled files. EncodeTokens turns
 * one verse's token list into text.dat bytes, and Write groups the verses by 32 into index records
 * whose lengths come from those bytes. The header is read back from the compiled version.dat
 * before any file is rewritten, and it is written last.
 */
#include "tests/support/token_stream_version.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/index_record.h"
#include "tests/support/version_fixture.h"

namespace velmora::testing {
namespace {

// The file is opened even when bytes is empty, so an empty vector still leaves an empty file;
// Close is called and checked whatever Write returned.
bool WriteBytes(Platform& platform, const std::string& path, const std::vector<uint8_t>& bytes) {
    auto f = platform.fs.Open(path, OpenMode::Write);
    if (!f) return false;
    bool ok = bytes.empty() || f->Write(bytes.data(), static_cast<int64_t>(bytes.size())) ==
                                   static_cast<int64_t>(bytes.size());
    return f->Close() && ok;
}

}  // namespace

// In byte mode a token below 128 takes one byte, and a larger one takes 128 plus its low seven
// bits and then the rest shifted down by seven, so 300 gives 172, 2. In word mode each token is
// two bytes, low byte first, so 300 gives 0x2C, 0x01.
std::vector<uint8_t> EncodeTokens(const std::vector<uint16_t>& tokens, bool wordTokens) {
    std::vector<uint8_t> out;
    for (uint16_t t : tokens) {
        if (wordTokens) {
            out.push_back(static_cast<uint8_t>(t & 0xFF));
            out.push_back(static_cast<uint8_t>(t >> 8));
        } else if (t < 128) {
            out.push_back(static_cast<uint8_t>(t));
        } else {
            out.push_back(static_cast<uint8_t>(128 + (t & 127)));
            out.push_back(static_cast<uint8_t>(t >> 7));
        }
    }
    return out;
}

std::string TokenStreamVersion::Write(Platform& platform, const std::string& dirIn) const {
    // The frame gets as many verses as the longer of the two lists; a verse past the end of one
    // list is taken from the other, or is written with no bytes.
    const size_t count = std::max(verses.size(), rawVerses.size());
    std::vector<std::string> lines;
    for (size_t i = 0; i < count; ++i) lines.push_back("Gen 1:" + std::to_string(i + 1) + " x");
    const std::string dir = BuildVersion(platform, dirIn, SourceWithBooks(lines));
    if (dir.empty()) return {};

    // The verses, in records of 16-bit lengths.
    std::vector<uint8_t> text;
    std::vector<uint8_t> index(67, 0);
    index[0] = 1;
    index[1] = 67;
    for (size_t first = 0; first < count; first += 32) {
        uint32_t lengths[32] = {};
        // base is the text.dat offset of the group's first verse; slots past the last verse keep
        // length 0, so 40 verses give one full group and one group of 8.
        const uint32_t base = static_cast<uint32_t>(text.size());
        for (size_t p = 0; p < 32 && first + p < count; ++p) {
            const size_t v = first + p;
            std::vector<uint8_t> bytes =
                v < rawVerses.size() && !rawVerses[v].empty()
                    ? rawVerses[v]
                    : EncodeTokens(v < verses.size() ? verses[v] : std::vector<uint16_t>{},
                                   wordTokens);
            lengths[p] = static_cast<uint32_t>(bytes.size());
            text.insert(text.end(), bytes.begin(), bytes.end());
        }
        std::vector<uint8_t> rec = EncodeIndexRecord(67, base, lengths);
        index.insert(index.end(), rec.begin(), rec.end());
    }
    DictionaryFiles dictionary;
    std::string error;
    std::vector<uint32_t> lengths(words.size(), 0);
    EXPECT_TRUE(BuildDictionaryFiles(layout, words, lengths, RequiredOccurrenceStart(layout), 35,
                                     dictionary, &error))
        << error;

    // The header: word width, small tokens, the test's changes.
    std::vector<uint8_t> raw(header_layout::kSize);
    {
        // Read inside its own scope so the file is closed before version.dat is written again
        // below.
        auto f = platform.fs.Open(dir + "version.dat", OpenMode::Read);
        EXPECT_TRUE(f && f->Read(raw.data(), header_layout::kSize) == header_layout::kSize);
    }
    VersionHeader h;
    std::copy(raw.begin(), raw.end(), h.raw.begin());
    h.SetByte(header_layout::kWordTokens, wordTokens ? 1 : 0);
    for (size_t i = 0; i < smallTexts.size(); ++i) {
        h.SetString(header_layout::kSmallTokenText +
                        static_cast<int>(5 + i) * header_layout::kSmallTokenStride,
                    9, smallTexts[i]);
    }
    // Runs after the word-width byte and the small-token texts are set, so the hook can override
    // either.
    if (patchHeader) patchHeader(h);
    std::vector<uint8_t> header(h.raw.begin(), h.raw.end());

    const bool ok = WriteBytes(platform, dir + "text.dat", text) &&
                    WriteBytes(platform, dir + "textndx.dat", index) &&
                    WriteBytes(platform, dir + "tokens.dat", dictionary.tokens) &&
                    WriteBytes(platform, dir + "xrefndx.dat", dictionary.xrefndx) &&
                    // Empty occurrence lists, from where the layout starts them.
                    WriteBytes(platform, dir + "xref.dat",
                               std::vector<uint8_t>(RequiredOccurrenceStart(layout), 0)) &&
                    WriteBytes(platform, dir + "version.dat", header);
    EXPECT_TRUE(ok);
    return ok ? dir : std::string();
}

}  // namespace velmora::testing
