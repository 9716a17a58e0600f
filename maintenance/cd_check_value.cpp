/*
 * Computes the check values that the CD list stores. The CRC runs over the file's name part and
 * then its contents, read through the file layer in chunks, and the result is forced into the
 * shape of a DOS time word.
 */
#include "maintenance/cd_check_value.h"

#include <vector>

namespace velmora {

uint16_t Crc16Arc(uint16_t crc, const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<uint16_t>(crc >> 1);
        }
    }
    return crc;
}

uint16_t FoldToDosTime(uint16_t value) {
    unsigned hours = value & 0xF800u;
    unsigned minutes = value & 0x07E0u;
    unsigned seconds = value & 0x001Fu;
    // Example: an hours field of 0xC000 (24) is above 0xB800 (23) and becomes 0x4000 (8).
    if (hours > 0xB800u) hours -= 0x8000u;
    if (minutes > 0x0760u) minutes -= 0x0400u;
    if (seconds > 0x001Du) seconds -= 0x0010u;
    return static_cast<uint16_t>(hours | minutes | seconds);
}

std::string_view CheckNamePart(std::string_view line) {
    size_t slash = line.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? line : line.substr(slash + 1);
    return name.substr(0, kCheckNameLength);
}

uint16_t CheckValueOfFile(FileLayer& files, VBFile* file, std::string_view namePart,
                          const std::function<bool()>& keepGoing) {
    // The name goes in before any content, so the same bytes under another name give another
    // value.
    uint16_t crc = Crc16Arc(kCheckValueStart, reinterpret_cast<const uint8_t*>(namePart.data()),
                            namePart.size());
    std::vector<uint8_t> chunk(static_cast<size_t>(kCheckChunkSize));
    for (;;) {
        int64_t count = kCheckChunkSize;
        // A failed read or a zero count ends the loop, and the value then covers only what was
        // read.
        if (!files.VBGet(chunk.data(), count, file) || count <= 0) break;
        crc = Crc16Arc(crc, chunk.data(), static_cast<size_t>(count));
        if (keepGoing && !keepGoing()) break;
    }
    return FoldToDosTime(crc);
}

}  // namespace velmora
