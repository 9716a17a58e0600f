// libFuzzer entry point for desktop files: the input is read as a desktop
// file, in the early pass and in the full pass (which creates the windows of
// its sections), as start-up and the DeskTop menu read them.
// Run with scripts/fuzz desktop_file_fuzz [SECONDS].

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/settings_context.h"
#include "config/settings_reader.h"
#include "engine/fatal.h"
#include "tests/fuzz/fuzz_platform.h"

namespace {

class CountingWindows : public velmora::DeskTopWindows {
  public:
    std::vector<velmora::OpenWindow> OpenWindows() override { return {}; }
    void CloseAllWindows() override {}
    bool CreateWindow(const velmora::WindowDescription& window) override {
        return ++created < 50;  // the 50th is refused, as a full registry would
    }
    int created = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const std::string path = fuzz::ScratchFile("desktop", data, size);
    fuzz::FuzzPlatform p;
    FileLayer files(p.platform);
    for (bool full : {false, true}) {
        ProgramSettings settings;
        settings.window.Initialised = full;
        HeadlessSettingsHost host;
        CountingWindows windows;
        SettingsContext ctx{p.platform, files, settings, host.Host(), &windows, "/tmp"};
        VBFile* fp = nullptr;
        if (!files.VBOpen(path, kTextRead, fp)) return 0;
        try {
            ReadDeskTopFile(ctx, fp, false);
        } catch (const OperationAbort&) {
            // An unknown line: reported, the operation abandoned.
        }
        files.VBClose(fp);
    }
    return 0;
}
