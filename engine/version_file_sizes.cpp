/*
 * Checks, when a version opens, that its files are at least as long as its header and indexes
 * require, returning the first problem as a message naming the file, or empty.
 * CheckVersionFileSizes goes through version.dat, the xrefndx.dat header, textndx.dat and text.dat
 * in turn, then hands over to CheckDictionarySizes for the word dictionary. The checks on
 * version.dat, xrefndx.dat, text.dat, tokens.dat and xref.dat let a negative size pass, and a
 * dictionary format that cannot be sized passes too.
 */
#include "engine/version_file_sizes.h"

#include <vector>

#include "engine/dictionary_layout.h"
#include "engine/index_record.h"

namespace velmora {
namespace {

// CutShort("d/text.dat", 100, 200) gives "d/text.dat is cut short: 100 bytes where 200 are
// needed".
std::string CutShort(const std::string& path, int64_t size, int64_t needed) {
    return path + " is cut short: " + std::to_string(size) + " bytes where " +
           std::to_string(needed) + " are needed";
}

// Three bytes, low first: 01 02 03 gives 0x030201.
uint32_t Get24(const uint8_t* b) {
    return static_cast<uint32_t>(b[0] | (b[1] << 8) | (b[2] << 16));
}

// The word dictionary: xrefndx.dat must hold the entry or block of the last
// word, tokens.dat that word's text and xref.dat its occurrence list (the
// lists and texts lie in word order, so the last word's end is the files'
// end). Only the format that states its word count can be checked.
std::string CheckDictionarySizes(FileSystem& fs, const std::string& dir) {
    using namespace dictionary_layout;
    const std::string xrefIndex = dir + "xrefndx.dat";
    auto file = fs.Open(xrefIndex, OpenMode::Read);
    // A missing xrefndx.dat, a short header or another format passes here.
    if (!file) return {};
    uint8_t x[kHeaderSize] = {};
    if (file->ReadAt(x, kHeaderSize, 0) != kHeaderSize || x[kFormat] != kFormatWithWordCount) {
        return {};
    }
    const uint32_t words = static_cast<uint32_t>(x[kWordCount] | (x[kWordCount + 1] << 8));
    if (words == 0) return {};
    const int textPart = x[kTextPartSize];
    const int occPart = x[kOccurrencePartSize];
    const int64_t indexSize = fs.FileSize(xrefIndex);
    uint32_t occurrenceEnd = 0;
    uint32_t textEnd = 0;
    if (textPart == kFlatEntrySize && occPart == 0) {
        // The end entry after the last word gives both ends.
        const int64_t at = static_cast<int64_t>(words) * kFlatEntrySize;
        if (indexSize < at + kFlatEntrySize) {
            return CutShort(xrefIndex, indexSize, at + kFlatEntrySize);
        }
        uint8_t end[kFlatEntrySize];
        if (file->ReadAt(end, kFlatEntrySize, at) != kFlatEntrySize) {
            return xrefIndex + " cannot be read";
        }
        // With 1000 words the end entry sits at 1000 * kFlatEntrySize, with the occurrence end in
        // bytes 0..2 and the text end in bytes 4..6.
        occurrenceEnd = Get24(end);
        textEnd = Get24(end + 4);
    } else if (IsValidIndexRecordSize(occPart) && textPart >= kBlockTextPartSize) {
        const int recordSize = textPart + occPart;
        // The record is found the way the text index is sized: 40 words read record (40 + 31) / 32
        // = 2.
        const int64_t at = static_cast<int64_t>((words + 31) / 32) * recordSize;
        if (indexSize < at + recordSize) return CutShort(xrefIndex, indexSize, at + recordSize);
        std::vector<uint8_t> rec(static_cast<size_t>(recordSize));
        if (file->ReadAt(rec.data(), recordSize, at) != recordSize) {
            return xrefIndex + " cannot be read";
        }
        const int p = static_cast<int>((words - 1) % kWordsPerBlock);
        // The occurrence part follows the text part in the record; its end is the last word's
        // offset plus length.
        const IndexEntry occ = DecodeIndexRecordAt(rec.data() + textPart, occPart, p, false);
        occurrenceEnd = occ.offset + occ.length;
        const int workWords = x[kWorkWords] | (x[kWorkWords + 1] << 8);
        // Without work words the text part is an index record of its own.
        if (workWords == 0) {
            const IndexEntry t = DecodeIndexRecordAt(rec.data(), kBlockTextPartSize, p, true);
            textEnd = t.offset + t.length;
        } else {
            // Front coding: the block's new characters follow its base in turn.
            textEnd = Get24(rec.data());
            for (int i = 0; i <= p; ++i) textEnd += rec[3 + static_cast<size_t>(i)] & kMaxNew;
        }
    } else {
        return {};
    }
    file->Close();
    const std::string tokens = dir + "tokens.dat";
    const int64_t tokensSize = fs.FileSize(tokens);
    // Texts and lists lie in word order, so the last word's end must fit in the file.
    if (tokensSize >= 0 && tokensSize < textEnd) return CutShort(tokens, tokensSize, textEnd);
    const std::string xref = dir + "xref.dat";
    const int64_t xrefSize = fs.FileSize(xref);
    if (xrefSize >= 0 && xrefSize < occurrenceEnd) return CutShort(xref, xrefSize, occurrenceEnd);
    return {};
}

}  // namespace

std::string CheckVersionFileSizes(FileSystem& fs, const std::string& dir, const VersionHeader& h,
                                  int textIndexRecordSize, bool textIn16BitUnits) {
    const std::string header = dir + "version.dat";
    const int64_t headerSize = fs.FileSize(header);
    if (headerSize >= 0 && headerSize < header_layout::kSize) {
        return CutShort(header, headerSize, header_layout::kSize);
    }
    const std::string xrefIndex = dir + "xrefndx.dat";
    const int64_t xrefIndexSize = fs.FileSize(xrefIndex);
    if (xrefIndexSize >= 0 && xrefIndexSize < dictionary_layout::kHeaderSize) {
        return CutShort(xrefIndex, xrefIndexSize, dictionary_layout::kHeaderSize);
    }

    // The text index must describe every verse, and text.dat hold them all.
    const std::string index = dir + "textndx.dat";
    const int64_t indexSize = fs.FileSize(index);
    // A zero size is reported here; a negative one falls through to the length check below.
    if (indexSize == 0) return index + " is empty";
    const int verses = h.verseCount();
    // Without verses or a usable record size, the text and dictionary checks are both skipped.
    if (verses < 1 || !IsValidIndexRecordSize(textIndexRecordSize)) return {};
    // For 100 verses, record (100 + 31) / 32 = 4 must exist, so 5 records are needed, and verse
    // 100 sits at position 99 % 32 = 3 in it.
    const int64_t lastRecord = (verses + 31) / 32;
    const int64_t indexNeeded = (lastRecord + 1) * textIndexRecordSize;
    if (indexSize < indexNeeded) return CutShort(index, indexSize, indexNeeded);
    auto file = fs.Open(index, OpenMode::Read);
    if (!file) return index + " cannot be read";
    std::vector<uint8_t> record(static_cast<size_t>(textIndexRecordSize));
    const int64_t got = file->ReadAt(record.data(), textIndexRecordSize,
                                     lastRecord * textIndexRecordSize);
    file->Close();
    if (got != textIndexRecordSize) return index + " cannot be read";
    const IndexEntry last =
        DecodeIndexRecordAt(record.data(), textIndexRecordSize, (verses - 1) % 32, false);
    int64_t textNeeded = static_cast<int64_t>(last.offset) + last.length;
    // Sixteen-bit text doubles the byte count, as VerseTokens does when reading.
    if (textIn16BitUnits) textNeeded *= 2;
    const std::string text = dir + "text.dat";
    const int64_t textSize = fs.FileSize(text);
    if (textSize >= 0 && textSize < textNeeded) return CutShort(text, textSize, textNeeded);
    return CheckDictionarySizes(fs, dir);
}

}  // namespace velmora
