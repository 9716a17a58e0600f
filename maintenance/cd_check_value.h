#pragma once
// The check value of a file on the installation CD, as Filechk.CRC stores it:
// a CRC-16/ARC (reflected polynomial 0xA001, no final inversion) started at
// 0xFFFF, fed the file's name part (at most 12 characters, an 8.3 name) and
// then the file's content, folded into a valid MS-DOS time word.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/file_layer.h"

namespace velmora {

constexpr uint16_t kCheckValueStart = 0xFFFF;
constexpr size_t kCheckNameLength = 12;
constexpr int64_t kCheckChunkSize = 8193;

uint16_t Crc16Arc(uint16_t crc, const uint8_t* data, size_t size);

// Hours above 23 lose 16, minutes above 59 lose 32, two-second counts above
// 29 lose 16.
uint16_t FoldToDosTime(uint16_t value);

// The name part of a list line: what follows the last "/" (or "\"), cut to
// 12 characters.
std::string_view CheckNamePart(std::string_view line);

// The check value of an open binary file (read from where it stands, in
// chunks of at most 8193 bytes; an unreadable chunk ends the reading).
// keepGoing, when given, is asked after each chunk; false stops the reading
// (the value is then of no use).
uint16_t CheckValueOfFile(FileLayer& files, VBFile* file, std::string_view namePart,
                          const std::function<bool()>& keepGoing = {});

}  // namespace velmora
