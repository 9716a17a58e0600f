/*
 * Creates a desktop under a typed name. It takes the first numbered desktop path in the data
 * directory that does not exist, makes it current and writes the state there.
 */
#include "config/desktop_new.h"

#include "config/desktop_file.h"
#include "config/settings_values.h"
#include "platform/string_util.h"

namespace velmora {

std::string TNewDeskTop::Ok(const std::string& typedName) {
    const std::string_view typed = Trim(typedName);
    if (typed.empty()) return {};
    std::string name = Cut(typed, kDeskTopNameCapacity);
    FrameControls* controls = ctx_.host.controls;
    // The busy state is set here and cleared below on every path, since the loop always falls
    // through to it.
    if (controls) controls->SetBusy(true);
    std::string written;
    // The first missing number wins: if numbers 1 and 2 exist, n is 3. The current file and name
    // switch even when the write fails.
    for (int n = 1; n <= kMaxDeskTops; ++n) {
        std::string path = NumberedDeskTopPath(ctx_.dataDir, n);
        if (ctx_.platform.fs.Exists(path)) continue;
        MainWindowSettings& w = ctx_.settings.window;
        w.DeskTopFileName = Cut(path, kSettingsPathCapacity);
        w.DeskTopName = name;
        if (WriteDeskTopFile(ctx_, path)) written = path;
        break;
    }
    if (controls) controls->SetBusy(false);
    return written;
}

}  // namespace velmora
