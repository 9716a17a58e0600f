#pragma once
// What the harnesses need of a platform: the real file system, message boxes
// that answer OK silently, a clock at 1980, and a scratch file per process
// for harnesses whose code under test reads files.

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace velmora::fuzz {

class QuietMessages : public MessageBox {
  public:
    MessageAnswer Show(MessageKind, const std::string&, const std::string&,
                       MessageButtons) override {
        return MessageAnswer::Ok;
    }
};

class StillClock : public Clock {
  public:
    uint64_t Ticks() override { return 0; }
    LocalTime Now() override { return {}; }
    LocalTime ToLocal(int64_t) override { return {}; }
};

struct FuzzPlatform {
    std::unique_ptr<FileSystem> fs = MakePosixFileSystem();
    QuietMessages messages;
    StillClock clock;
    Platform platform{*fs, messages, clock, nullptr};
};

// Writes the bytes to this process's scratch file named `name` and gives its path.
inline std::string ScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path =
        "/tmp/velmora-fuzz-" + std::to_string(getpid()) + "-" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace velmora::fuzz
