/*
 * Reads, writes and caches note-set presence maps. Each map is a bitmap with one bit per record,
 * followed by a two-byte radix code. Test and Set work on the bits in memory. ReadPresenceMap
 * loads a file, WritePresenceMap saves all of it, and WritePresenceByte saves only the byte that
 * one Set changed. PresenceMapCache keeps the loaded maps in last-use order, and the pointers it
 * returns stay valid until that map is closed or the cache is cleared.
 */
#include "notes/presence_map.h"

#include "platform/path_util.h"

namespace velmora {

using namespace presence_map_layout;

// A code is the radix's decimal digits read as hex, so 0x50 (80) gives 50 and 0x12 (18) gives 12.
// Code 5 falls to the default and gives radix 5.
int RadixFromCode(uint16_t code) {
    switch (code) {
        case kRadixCode50:
            return 50;
        case kRadixCode25:
            return 25;
        case kRadixCode12:
            return 12;
        case 0:
            return 50;  // a radix of 0 would put every record in one impossible file
        default:
            return code;
    }
}

uint16_t RadixCodeFor(int radix) {
    switch (radix) {
        case 25:
            return kRadixCode25;
        case 12:
            return kRadixCode12;
        case 5:
            return kRadixCode5;
        default:
            return kRadixCode50;
    }
}

bool PresenceMap::Test(int record) const {
    if (record < 1 || record > kMaxRecord) return false;
    // Records count from 1 and fill each byte from its high bit: record 1 is mask 0x80 of byte 0,
    // and record 10 is mask 0x40 of byte 1.
    return (bits[(record - 1) / 8] & (0x80 >> ((record - 1) % 8))) != 0;
}

bool PresenceMap::Set(int record, bool on) {
    if (record < 1 || record > kMaxRecord) return false;
    uint8_t mask = static_cast<uint8_t>(0x80 >> ((record - 1) % 8));
    uint8_t& b = bits[(record - 1) / 8];
    b = on ? (b | mask) : (b & ~mask);
    return true;
}

bool ReadPresenceMap(FileSystem& fs, const std::string& path, PresenceMap& map) {
    auto f = fs.Open(path, OpenMode::Read);
    if (!f) return false;
    uint8_t buf[kFileSize] = {};
    int64_t n = f->Read(buf, kFileSize);
    f->Close();
    // A file shorter than the bitmap fails and leaves the map untouched. A file that holds the
    // bitmap but not both code bytes gets code 0x50.
    if (n < static_cast<int64_t>(kBitmapSize)) return false;
    map.path = path;
    std::copy(buf, buf + kBitmapSize, map.bits.begin());
    map.code = n >= static_cast<int64_t>(kFileSize)
                   ? static_cast<uint16_t>(buf[kCodeOffset] | (buf[kCodeOffset + 1] << 8))
                   : kRadixCode50;
    return true;
}

bool WritePresenceMap(FileSystem& fs, const PresenceMap& map) {
    auto f = fs.Open(map.path, OpenMode::Write);
    if (!f) return false;
    uint8_t buf[kFileSize];
    std::copy(map.bits.begin(), map.bits.end(), buf);
    buf[kCodeOffset] = static_cast<uint8_t>(map.code & 0xFF);
    buf[kCodeOffset + 1] = static_cast<uint8_t>(map.code >> 8);
    bool ok = f->Write(buf, kFileSize) == static_cast<int64_t>(kFileSize);
    if (!f->Close()) ok = false;
    return ok;
}

bool WritePresenceByte(FileSystem& fs, const PresenceMap& map, int record) {
    if (record < 1 || record > kMaxRecord) return false;
    auto f = fs.Open(map.path, OpenMode::ReadWrite);
    if (!f) return false;
    // The byte comes from the in-memory map, so Set must come first. The rest of the file is left
    // as it is.
    int64_t offset = (record - 1) / 8;
    uint8_t b = map.bits[static_cast<size_t>(offset)];
    bool ok = f->Seek(offset) && f->Write(&b, 1) == 1;
    if (!f->Close()) ok = false;
    return ok;
}

PresenceMap* PresenceMapCache::Get(FileSystem& fs, const std::string& path) {
    for (auto it = maps_.begin(); it != maps_.end(); ++it) {
        if (EqualsNoCase(it->path, path)) {
            // The path match ignores case. splice moves the node to the front without copying it,
            // so pointers returned earlier still reach the same map.
            maps_.splice(maps_.begin(), maps_, it);
            return &maps_.front();
        }
    }
    PresenceMap map;
    // A map that cannot be read is not cached, so the next Get tries the file again.
    if (!ReadPresenceMap(fs, path, map)) return nullptr;
    maps_.push_front(std::move(map));
    return &maps_.front();
}

void PresenceMapCache::Close(const std::string& path) {
    maps_.remove_if([&](const PresenceMap& m) { return EqualsNoCase(m.path, path); });
}

const std::string& PresenceMapCache::MostRecent() const {
    // The static empty string keeps the returned reference valid when nothing is cached.
    static const std::string kNone;
    return maps_.empty() ? kNone : maps_.front().path;
}

}  // namespace velmora
