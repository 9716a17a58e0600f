#pragma once
// The checksum that guards a message file. Every byte before the "$$999"
// marker except carriage returns, numbered from 1, is weighted by its number
// and added into a wrapping 16-bit signed sum; the sum is then folded into
// four digits (1000 to 9999). The file states the value after "$$999 ".

#include <string>
#include <string_view>

namespace velmora {

constexpr std::string_view kChecksumMarker = "$$999";

// The folded checksum of the bytes (those before the marker, as the caller
// passes them).
int MessageChecksum(std::string_view bytes);

struct ChecksumCheck {
    bool hasMarker = false;
    int computed = 0;  // checksum of the bytes before the marker (of all bytes without one)
    int expected = 1;  // the four digits after "$$999 "; 1 without a marker, -1 when not digits
    bool ok() const { return computed == expected; }
};

// Checks a whole message file as read from disk.
ChecksumCheck CheckMessageChecksum(std::string_view file);

// The file with its checksum line set: the marker's line is replaced by
// "$$999 " and the four digits, followed by a line end; the lines after it
// stay as they were. A file
// without a marker gets the line appended (after a line end when its last
// line has none).
std::string WithMessageChecksum(std::string_view file);

}  // namespace velmora
