#pragma once
// The verse-mark bitmap: one bit for each verse of the standard versification
// (31102 verses), set for a verse that begins a paragraph. A marked verse
// shows the paragraph sign (internal code 20) after its reference label.
//
// File "versemrk.dat": exactly 3888 bytes (31102 bits rounded up to whole
// bytes); verse n (1..31102) is bit 0x80 >> ((n - 1) mod 8) of byte
// (n - 1) div 8, most significant bit first; the 2 bits after verse 31102
// are 0. A version directory may hold one for its own text; otherwise the
// one in the data directory serves every version. A file shorter than 3888
// bytes is not used; bytes after the 3888th are ignored. The marks apply
// only to versions of character set 0 or 7 with exactly 31102 verses.

#include <array>
#include <cstdint>
#include <string>

#include "engine/standard_verses.h"
#include "platform/file_system.h"

namespace velmora {

namespace verse_mark_layout {
constexpr char kFileName[] = "versemrk.dat";
constexpr int kBytes = (kStandardVerses + 7) / 8;  // 3888
constexpr int ByteOf(int verse) {
    return (verse - 1) / 8;
}
constexpr uint8_t BitOf(int verse) {
    return static_cast<uint8_t>(0x80u >> ((verse - 1) % 8));
}
}  // namespace verse_mark_layout

class VerseMarks {
  public:
    // Reads the bitmap from path. False, and no marks, when the file is
    // missing, unreadable or too short.
    bool Load(FileSystem& fs, const std::string& path);
    // Writes the bitmap to path; false when it could not be written whole.
    bool Save(FileSystem& fs, const std::string& path) const;

    bool loaded() const { return loaded_; }
    void Clear();
    // Whether standard verse n (1..31102) is marked; false outside the range
    // or when nothing is loaded.
    bool Marked(int verse) const;
    // Marks or unmarks a verse (makes the bitmap loaded); verses outside
    // 1..31102 are ignored.
    void Set(int verse, bool marked);

  private:
    bool loaded_ = false;
    std::array<uint8_t, verse_mark_layout::kBytes> bits_{};
};

}  // namespace velmora
