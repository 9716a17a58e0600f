// libFuzzer entry point for Davuv.Ira: the input is read as the installation
// configuration and its module lines parsed; a configuration that was read
// is written back and reads the same.
// Run with scripts/fuzz config_file_fuzz [SECONDS].

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "config/bible_ctl.h"
#include "tests/fuzz/fuzz_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    fuzz::FuzzPlatform p;
    FileLayer files(p.platform);
    const std::string dir = fuzz::ScratchFile("config", nullptr, 0) + "-dir";
    ::mkdir(dir.c_str(), 0700);
    const std::string path = dir + "/" + kConfigFileName;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    TBibleCtl ctl;
    const bool read = ctl.Read(files, dir, "Serif", "Mono");
    std::remove((path + ".bad").c_str());  // set aside when unusable
    if (read) {
        const auto modules = ctl.ModuleLines();
        if (!ctl.Write(files, dir)) std::abort();
        TBibleCtl again;
        if (!again.Read(files, dir, "Serif", "Mono") || again.ModuleLines() != modules ||
            again.Language() != ctl.Language()) {
            std::abort();
        }
    }
    return 0;
}
