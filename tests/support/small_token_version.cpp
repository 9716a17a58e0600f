/*
 * Writes a version made only of small tokens: WriteTo builds the header from spec, stores each
 * word's text and case byte in the small-token table, then packs the listed verses into text.dat
 * and a text index of 35-byte records, and hands the lot to RawVersionFiles.
 */
#include "tests/support/small_token_version.h"

#include "engine/index_record.h"

namespace velmora::testing {

using namespace header_layout;

SmallTokenVersion SmallTokenVersion::Standard() {
    SmallTokenVersion v;
    v.words = {{10, "In"}, {11, "the"}, {12, "beginning"}, {13, "For"}, {14, "God"}, {15, "so"}};
    v.verses[1] = "\x0a\x0b\x0c";
    v.verses[26137] = "\x0d\x0e\x0f";  // John 3:16
    return v;
}

std::string SmallTokenVersion::WriteTo(const std::string& dir) const {
    RawVersionFiles f;
    f.header = BuildHeader(spec);
    VersionHeader& h = f.header;
    h.SetByte(kRightToLeft, rightToLeft);
    h.SetByte(kCaseRule, 1);       // keep the small tokens' capitals
    h.SetWord(kControlTokens, 3);  // 0..2 control tokens, 3 the segment separator
    for (const auto& [token, text] : words) {
        h.SetString(kSmallTokenText + kSmallTokenStride * token, 9, text);
        h.SetByte(kSmallTokenCase + token, 1);
    }
    // Each index record covers 32 verses, verse r * 32 + p + 1 at position p; the standard 31102
    // verses need (31102 + 31) / 32 = 972 records, and listed verses above the count are never
    // written.
    const int count = h.verseCount();
    const int records = (count + 31) / 32;
    std::string text;
    std::string ndx(35, '\0');
    ndx[0] = 1;
    ndx[1] = 35;
    for (int r = 0; r < records; ++r) {
        uint32_t lengths[32] = {};
        // base is where the record's first verse starts in text.dat; verses not listed keep length
        // 0 and add no bytes.
        const uint32_t base = static_cast<uint32_t>(text.size());
        for (int p = 0; p < 32; ++p) {
            auto it = verses.find(r * 32 + p + 1);
            if (it == verses.end()) continue;
            lengths[p] = static_cast<uint32_t>(it->second.size());
            text += it->second;
        }
        std::vector<uint8_t> rec = EncodeIndexRecord(35, base, lengths);
        ndx.append(rec.begin(), rec.end());
    }
    f.textndx = ndx;
    f.text = text;
    f.fontsMap = fontsMap;
    return f.WriteTo(dir);
}

}  // namespace velmora::testing
