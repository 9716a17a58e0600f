// Copy to Hard Disk in slices: the time of one Step of the copy pass (a
// slice of kCopySliceBytes read and written), which is how long the dialog
// keeps the event loop waiting at most while it copies, and the throughput.
// The files come from a scratch folder under $TMPDIR (the page cache, so
// this measures the program, not the disk).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/bible_ctl.h"
#include "engine/file_layer.h"
#include "maintenance/copy_to_disk.h"
#include "platform/clock.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class SilentBox : public MessageBox {
  public:
    MessageAnswer Show(MessageKind, const std::string&, const std::string&,
                       MessageButtons) override {
        return MessageAnswer::Ok;
    }
};

class NoMessages : public MessageService {
  public:
    void ShowNumberedMessage(int, const std::string&) override {}
    std::string GetMessageLine(int, int) override { return {}; }
};

class NoView : public CopyToDiskView {
  public:
    void ShowFreeSpace(const std::string&) override {}
    void ShowStatus(const std::string&) override {}
};

void BM_CopySlice(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / "velmora-copy-bench";
    fs::remove_all(root);
    const fs::path cd = root / "cd" / "bible";
    const fs::path hd = root / "hd";
    fs::create_directories(cd / "image00");
    fs::create_directories(hd);
    {
        std::ofstream big(cd / "image00" / "i00000.VLR", std::ios::binary);
        const std::string block(1 << 20, 'p');
        for (int i = 0; i < 32; ++i) big << block;  // 32 MB
    }
    {
        std::ofstream config(hd / "Davuv.Ira", std::ios::binary);
        config << "; VLRVersion=703\r\n; CDPATH " << (root / "cd").string() << "/\r\n; HDPATH "
               << hd.string() << "/\r\n; LANGUAGE ENG \"Sans\" \"Mono\"\r\n;\r\ni=\""
               << (cd / "image").string() << "\"\r\n";
    }
    auto files = MakePosixFileSystem();
    SilentBox box;
    SystemClock clock;
    Platform platform{*files, box, clock};
    FileLayer layer(platform);
    NoMessages messages;
    NoView view;
    TBibleCtl ctl;
    if (!ctl.Read(layer, hd.string() + "/", "Sans", "Mono")) {
        state.SkipWithError("Davuv.Ira not read");
        return;
    }
    const std::string config = ctl.lines().back();
    CopyToDisk copy(layer, ctl, messages, "Free:");
    int64_t bytes = 0;
    for (auto _ : state) {
        if (!copy.running()) {
            state.PauseTiming();
            // Again from the start: the line back on the source, the copy gone.
            ctl.lines().back() = config;
            fs::remove_all(hd / "image00");
            copy.Begin(CopyOption::Images, view);
            copy.Step(view);  // the sizing pass
            state.ResumeTiming();
        }
        const int64_t before = copy.bytesCopied();
        copy.Step(view);
        bytes += copy.bytesCopied() - before;
    }
    state.SetBytesProcessed(bytes);
    fs::remove_all(root);
}
BENCHMARK(BM_CopySlice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
