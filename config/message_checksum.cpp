/*
 * Computes and checks the weighted checksum of message files. CheckMessageChecksum splits a file
 * at the first marker and compares the folded sum of the part before it with the four digits that
 * follow. WithMessageChecksum rebuilds a file so that its checksum line matches its content.
 */
#include "config/message_checksum.h"

#include <cstdint>

namespace velmora {

int MessageChecksum(std::string_view bytes) {
    uint16_t sum = 0;
    uint32_t number = 0;
    for (unsigned char c : bytes) {
        if (c == '\r') continue;
        ++number;
        // Each product wraps at 65536; for example, byte 'A' (65) as the third counted byte adds
        // 195.
        sum = static_cast<uint16_t>(sum + static_cast<uint16_t>(number * c));
    }
    // Read as signed, a sum of 32768 or more is negative: 40000 becomes -25536, is negated to
    // 25536 and is folded to 5536.
    int32_t value = static_cast<int16_t>(sum);
    if (value <= 0) value = -value;
    while (value > 9999) value -= 10000;
    // 0 (a sum of 0, 10000, 20000 or 30000) would never reach four digits
    // by tripling; it counts as 1.
    if (value == 0) value = 1;
    while (value < 1000) value *= 3;
    return value;
}

ChecksumCheck CheckMessageChecksum(std::string_view file) {
    ChecksumCheck check;
    size_t marker = file.find(kChecksumMarker);
    if (marker == std::string_view::npos) {
        check.computed = MessageChecksum(file);
        // MessageChecksum never returns 1, so a file without a marker always fails ok().
        check.expected = 1;
        return check;
    }
    check.hasMarker = true;
    check.computed = MessageChecksum(file.substr(0, marker));
    // The +1 skips one separator after the marker, whatever character it is.
    size_t digits = marker + kChecksumMarker.size() + 1;
    int value = 0;
    for (size_t i = 0; i < 4; ++i) {
        if (digits + i >= file.size() || file[digits + i] < '0' || file[digits + i] > '9') {
            value = -1;
            break;
        }
        value = value * 10 + (file[digits + i] - '0');
    }
    check.expected = value;
    return check;
}

std::string WithMessageChecksum(std::string_view file) {
    std::string out;
    std::string_view after;  // the lines after the checksum line, kept as they are
    size_t marker = file.find(kChecksumMarker);
    if (marker == std::string_view::npos) {
        out.assign(file);
        if (!out.empty() && out.back() != '\n') out += "\r\n";
    } else {
        out.assign(file.substr(0, marker));
        const size_t end = file.find('\n', marker);
        if (end != std::string_view::npos) after = file.substr(end + 1);
    }
    // The sum covers exactly the bytes kept before the checksum line, including any line end just
    // appended, which is what CheckMessageChecksum measures later.
    std::string digits = std::to_string(MessageChecksum(out));
    out += std::string(kChecksumMarker) + " " + digits + "\r\n";
    out.append(after);
    return out;
}

}  // namespace velmora
