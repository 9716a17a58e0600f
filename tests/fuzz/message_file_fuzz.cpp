// libFuzzer entry point for message files: the input is loaded as a message
// file and every message read; the checksum line set on it checks out and
// keeps what followed the old checksum line.
// Run with scripts/fuzz message_file_fuzz [SECONDS].

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/message_checksum.h"
#include "config/message_file.h"
#include "tests/fuzz/fuzz_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string sealed = WithMessageChecksum(bytes);
    if (!CheckMessageChecksum(sealed).ok()) std::abort();
    const size_t marker = bytes.find(kChecksumMarker);
    if (marker != std::string::npos) {
        const size_t end = bytes.find('\n', marker);
        const std::string after = end == std::string::npos ? std::string() : bytes.substr(end + 1);
        if (sealed.size() < after.size() ||
            sealed.compare(sealed.size() - after.size(), after.size(), after) != 0) {
            std::abort();
        }
    }

    const std::string path = fuzz::ScratchFile("messages", data, size);
    fuzz::FuzzPlatform p;
    MessageFile messages(p.platform);
    messages.LoadMessageFile(path);
    for (int n = 0; n <= 999; n += n < 300 ? 1 : 37) {
        messages.MessageLines(n);
        messages.MessageTitle(n);
        messages.MessageText(n);
        for (std::string line = messages.GetMessageLine(n); !messages.AtEnd();
             line = messages.GetMessageLine(0)) {
        }
    }
    return 0;
}
