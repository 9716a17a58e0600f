// The main window's geometry keys of the global settings. The sizes saved
// on another screen are scaled at the end of the file (the reader's
// EndOfFile); here each line only fits what it can.

#include <algorithm>
#include <cstdlib>

#include "config/settings_key_hooks.h"
#include "config/settings_values.h"

namespace velmora {
namespace {

LineTake TakeValue(const std::string& line, int32_t& n, std::string* reason) {
    return TakeNumber(ValueOf(line), n, reason);
}

// Geometry is set only when it differs, so a line that changes nothing neither moves nor resizes
// the main window.
void SetFrame(GlobalRead& r, const FrameRect& rect) {
    if (!(rect == r.host.frame->Geometry())) r.host.frame->SetGeometry(rect);
}

}  // namespace

LineTake ReadFrameOrigin(GlobalRead& r, const GlobalKey& k, const std::string& line,
                         std::string* reason) {
    int32_t n = 0;
    if (TakeValue(line, n, reason) == LineTake::Failed) return LineTake::Failed;
    FrameRect rect = r.host.frame->Geometry();
    (k.value == kVertical ? rect.top : rect.left) = std::max(n, 0);
    SetFrame(r, rect);
    return LineTake::Taken;
}

void WriteFrameOrigin(GlobalWrite& w, const GlobalKey& k) {
    const FrameRect rect = w.host.frame->Geometry();
    w.out.PutNumber(k.key, k.value == kVertical ? rect.top : rect.left);
}

LineTake ReadFrameSize(GlobalRead& r, const GlobalKey& k, const std::string& line,
                       std::string* reason) {
    int32_t n = 0;
    if (TakeValue(line, n, reason) == LineTake::Failed) return LineTake::Failed;
    // Zero is refused with a reason; WriteFrameSize never writes a zero, so only a hand-edited
    // file gets here.
    if (n == 0) {
        *reason = "zero " + std::string(k.key);
        return LineTake::Failed;
    }
    const bool height = k.value == kVertical;
    // The size as saved is kept in the read state before it is fitted to this screen.
    const int64_t stored = n;
    (height ? r.frameHeight : r.frameWidth) = stored;
    int64_t size = n;
    FrameRect rect = r.host.frame->Geometry();
    if (height) {
        int64_t screen = r.host.screen->ScreenHeight();
        // A height that runs past the bottom becomes nine tenths of the room below the top. For
        // example, screen 768, top 100 and saved 800 give (768-100)*9/10 = 601.
        if (screen < rect.top + size) size = (screen - rect.top) * 9 / 10;
    } else {
        int64_t screen = r.host.screen->ScreenWidth();
        // A width that runs past the right edge takes exactly the room that is left, without the
        // nine-tenths margin.
        if (screen < rect.left + size) size = screen - rect.left;
    }
    // The ratio is 10 minus the cut-off share in tenths, using integer division. Saved 800 fitted
    // to 601 gives 10 - 1990/800 = 10 - 2 = 8, and an unchanged size gives 10.
    int ratio = static_cast<int>(10 - std::llabs((stored - size) * 10) / std::llabs(stored));
    (height ? r.heightRatio : r.widthRatio) = ratio;
    (height ? rect.height : rect.width) = static_cast<int>(std::max<int64_t>(size, 0));
    SetFrame(r, rect);
    return LineTake::Taken;
}

// A zero size would make the file unreadable; such a line is left out.
void WriteFrameSize(GlobalWrite& w, const GlobalKey& k) {
    const FrameRect rect = w.host.frame->Geometry();
    const int size = k.value == kVertical ? rect.height : rect.width;
    if (size != 0) w.out.PutNumber(k.key, size);
}

LineTake ReadVlrSize(GlobalRead& r, const GlobalKey& k, const std::string& line,
                     std::string* reason) {
    int32_t n = 0;
    if (TakeValue(line, n, reason) == LineTake::Failed) return LineTake::Failed;
    // The VLR-style size is scaled by the ratio of its own axis. That ratio comes from an earlier
    // MdiHeight= or MdiWidth= line of the file, and stays 10 without one: 500 with ratio 8 becomes
    // 400.
    if (k.value == kVertical) {
        r.vlrHeight = static_cast<int64_t>(n) * r.heightRatio / 10;
    } else {
        r.vlrWidth = static_cast<int64_t>(n) * r.widthRatio / 10;
    }
    return LineTake::Taken;
}

void WriteVlrSize(GlobalWrite& w, const GlobalKey& k) {
    const MainWindowSettings& m = w.settings.window;
    w.out.PutNumber(k.key, k.value == kVertical ? m.VlrStyleHeight : m.VlrStyleWidth);
}

LineTake ReadScreenSize(GlobalRead& r, const GlobalKey& k, const std::string& line,
                        std::string* reason) {
    int32_t n = 0;
    if (TakeValue(line, n, reason) == LineTake::Failed) return LineTake::Failed;
    // Only positive screen sizes are stored; the writer applies the same rule, so a file it wrote
    // always reads back.
    if (n <= 0) {
        *reason = "screen size not above 0";
        return LineTake::Failed;
    }
    (k.value == kVertical ? r.savedScreenHeight : r.savedScreenWidth) = n;
    return LineTake::Taken;
}

void WriteScreenSize(GlobalWrite& w, const GlobalKey& k) {
    const int size =
        k.value == kVertical ? w.host.screen->ScreenHeight() : w.host.screen->ScreenWidth();
    // A screen that reports no size leaves the line out instead of writing a value the reader
    // would refuse.
    if (size > 0) w.out.PutNumber(k.key, size);
}

}  // namespace velmora
