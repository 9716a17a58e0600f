/*
 * Holds the verse-mark bitmap in memory and moves it to and from a file. loaded_ gates Marked, so
 * before a successful Load, or after a failed one or Clear, every verse reads as unmarked; Set
 * makes the bitmap count as loaded.
 */
#include "engine/verse_marks.h"

namespace velmora {

using namespace verse_mark_layout;

bool VerseMarks::Load(FileSystem& fs, const std::string& path) {
    // Cleared first, so any failure below leaves nothing marked.
    Clear();
    auto file = fs.Open(path, OpenMode::Read);
    if (!file) return false;
    std::array<uint8_t, kBytes> buffer{};
    int64_t total = 0;
    while (total < kBytes) {
        // Read may return fewer bytes than asked, so it loops until kBytes or end of file.
        int64_t n = file->Read(buffer.data() + total, kBytes - total);
        if (n <= 0) break;
        total += n;
    }
    file->Close();
    if (total < kBytes) return false;
    bits_ = buffer;
    // Forces the padding bits after the last verse to 0: the shift keeps only the high bits that
    // hold verses.
    bits_[kBytes - 1] &= static_cast<uint8_t>(0xFF << (kBytes * 8 - kStandardVerses));
    loaded_ = true;
    return true;
}

bool VerseMarks::Save(FileSystem& fs, const std::string& path) const {
    auto file = fs.Open(path, OpenMode::Write);
    if (!file) return false;
    bool ok = file->Write(bits_.data(), kBytes) == kBytes;
    // Close runs even after a short write; both must succeed.
    return file->Close() && ok;
}

void VerseMarks::Clear() {
    bits_.fill(0);
    loaded_ = false;
}

bool VerseMarks::Marked(int verse) const {
    if (!loaded_ || verse < 1 || verse > kStandardVerses) return false;
    return (bits_[ByteOf(verse)] & BitOf(verse)) != 0;
}

void VerseMarks::Set(int verse, bool marked) {
    loaded_ = true;
    if (verse < 1 || verse > kStandardVerses) return;
    if (marked) {
        bits_[ByteOf(verse)] |= BitOf(verse);
    } else {
        bits_[ByteOf(verse)] &= static_cast<uint8_t>(~BitOf(verse));
    }
}

}  // namespace velmora
