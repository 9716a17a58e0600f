#pragma once
// The presence map of a note set: one bit per record telling whether the
// record holds text, then the radix code chosen when the set was created.
//
// File layout (reader and writer below share it):
//   bytes 0..3887  bitmap; record r is bit (0x80 >> ((r - 1) % 8)) of byte (r - 1) / 8
//   bytes 3888..3889  radix code, 16-bit little-endian (absent in old maps: radix 50)

#include <array>
#include <cstdint>
#include <list>
#include <string>

#include "platform/file_system.h"

namespace velmora {

namespace presence_map_layout {
constexpr size_t kBitmapSize = 3888;
constexpr size_t kCodeOffset = 3888;
constexpr size_t kFileSize = 3890;
constexpr int kMaxRecord = static_cast<int>(kBitmapSize) * 8;
}  // namespace presence_map_layout

// Radix codes: the options Radix 50/25/12/5 store 0x50, 0x25, 0x12 and 5.
constexpr uint16_t kRadixCode50 = 0x50;
constexpr uint16_t kRadixCode25 = 0x25;
constexpr uint16_t kRadixCode12 = 0x12;
constexpr uint16_t kRadixCode5 = 5;

// 80 -> 50, 37 -> 25, 18 -> 12, any other code is the radix itself (0 -> 50).
int RadixFromCode(uint16_t code);
// The code stored for a radix option (50, 25, 12, 5); anything else gives 0x50.
uint16_t RadixCodeFor(int radix);

struct PresenceMap {
    std::string path;
    std::array<uint8_t, presence_map_layout::kBitmapSize> bits{};
    uint16_t code = kRadixCode50;

    int Radix() const { return RadixFromCode(code); }
    bool Test(int record) const;
    // False when the record lies outside the map.
    bool Set(int record, bool on);
    void ClearBits() { bits.fill(0); }
};

// Reads a map file. False when it is missing, shorter than the bitmap or
// unreadable. A map of exactly the bitmap's size has radix code 0x50.
bool ReadPresenceMap(FileSystem& fs, const std::string& path, PresenceMap& map);
// Writes the whole map (bitmap and code) to map.path.
bool WritePresenceMap(FileSystem& fs, const PresenceMap& map);
// Writes the one byte that holds the record's bit into the existing file.
bool WritePresenceByte(FileSystem& fs, const PresenceMap& map, int record);

// Maps loaded so far, most recently used first; they stay until their note
// set is closed.
class PresenceMapCache {
  public:
    // The cached map of the file, loading it when needed; null when it cannot be read.
    PresenceMap* Get(FileSystem& fs, const std::string& path);
    void Close(const std::string& path);
    void Clear() { maps_.clear(); }
    size_t size() const { return maps_.size(); }
    const std::string& MostRecent() const;

  private:
    std::list<PresenceMap> maps_;
};

}  // namespace velmora
