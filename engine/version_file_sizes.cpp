#include "engine/version_file_sizes.h"

#include <vector>

#include "engine/dictionary_layout.h"
#include "engine/index_record.h"

namespace velmora {
namespace {

std::string CutShort(const std::string& path, int64_t size, int64_t needed) {
    return path + " is cut short: " + std::to_string(size) + " bytes where " +
           std::to_string(needed) + " are needed";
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
    if (indexSize == 0) return index + " is empty";
    const int verses = h.verseCount();
    if (verses < 1 || !IsValidIndexRecordSize(textIndexRecordSize)) return {};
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
    if (textIn16BitUnits) textNeeded *= 2;
    const std::string text = dir + "text.dat";
    const int64_t textSize = fs.FileSize(text);
    if (textSize >= 0 && textSize < textNeeded) return CutShort(text, textSize, textNeeded);
    return {};
}

}  // namespace velmora
