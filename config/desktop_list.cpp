/*
 * Builds the desktop dialog's list and carries out OK. Fill scans the data directory and fills two
 * parallel vectors: entries_ holds the shown names and paths_ the files, at the same indexes, and
 * selected_ indexes both. Ok switches on mode_ and works on the selected pair, so Fill must run
 * first; before it, or with no selection, Ok does nothing.
 */
#include "config/desktop_list.h"

#include "config/desktop_file.h"
#include "config/settings_values.h"
#include "platform/path_util.h"

namespace velmora {

int TDeskTops::CaptionMessage() const {
    switch (mode_) {
        case DeskTopsMode::Load:
            return 572;
        case DeskTopsMode::Merge:
            return 579;
        case DeskTopsMode::Delete:
            return 577;
        case DeskTopsMode::Save:
            return 586;
    }
    // Reached only when mode_ holds a value outside the enum; the load caption is the fallback.
    return 572;
}

void TDeskTops::Fill() {
    entries_.clear();
    paths_.clear();
    selected_ = -1;
    FileLayer& files = ctx_.files;
    const std::string pattern = JoinPath(ctx_.dataDir, kDeskTopPattern);
    // The first VBDir call passes true and later ones pass false; an empty name ends the loop.
    for (std::string name = files.VBDir(pattern, 0, true); !name.empty();
         name = files.VBDir(pattern, 0, false)) {
        // Once kMaxDeskTops entries are held, the remaining names are still fetched, so the
        // listing runs to its end, but they are skipped.
        if (static_cast<int>(entries_.size()) >= kMaxDeskTops) continue;
        // Leftovers of an interrupted save are not desktops.
        if (!IsDeskTopFileName(name)) continue;
        const std::string path = JoinPath(ctx_.dataDir, name);
        DeskTopHead head;
        if (!ReadDeskTopHead(files, path, head)) continue;
        // The shown name is whatever follows the first '=' on the head's second line. For
        // "Name=Study" it is "Study"; for "Name=" or a line with no '=' it is the path.
        size_t eq = head.line2.find('=');
        std::string entry = eq == std::string::npos || eq + 1 >= head.line2.size()
                                ? path
                                : head.line2.substr(eq + 1);
        entries_.push_back(entry);
        paths_.push_back(path);
    }
    // The match is on the shown name alone, and the first equal entry wins when names repeat.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i] == ctx_.settings.window.DeskTopName) {
            selected_ = static_cast<int>(i);
            break;
        }
    }
}

bool TDeskTops::IsCurrent(const std::string& path) {
    const std::string& current = ctx_.settings.window.DeskTopFileName;
    // With no current file, no path counts as current.
    if (current.empty()) return false;
    FileSystem& fs = ctx_.platform.fs;
    return fs.Resolve(current) == fs.Resolve(path);
}

void TDeskTops::Ok() {
    // Covers -1 left by Fill or by an earlier delete, and any index passed to Select that lies out
    // of range.
    if (selected_ < 0 || selected_ >= static_cast<int>(paths_.size())) return;
    MainWindowSettings& w = ctx_.settings.window;
    const std::string path = paths_[selected_];
    switch (mode_) {
        case DeskTopsMode::Load:
        case DeskTopsMode::Merge:
            // The old file must be written before DeskTopFileName is reassigned. Reversing these
            // lines would overwrite the selected desktop with the current state before it is read.
            WriteDeskTopFile(ctx_, w.DeskTopFileName);
            w.DeskTopFileName = Cut(path, kSettingsPathCapacity);
            LoadDeskTopFile(ctx_, path, mode_ == DeskTopsMode::Merge);
            break;
        case DeskTopsMode::Save:
            w.DeskTopName = Cut(entries_[selected_], kDeskTopNameCapacity);
            w.DeskTopFileName = Cut(path, kSettingsPathCapacity);
            WriteDeskTopFile(ctx_, path);
            break;
        case DeskTopsMode::Delete: {
            // Asked before the file is deleted.
            bool current = IsCurrent(path);
            ctx_.files.DeleteFile(path);
            entries_.erase(entries_.begin() + selected_);
            paths_.erase(paths_.begin() + selected_);
            // Cleared because the old index now names a different entry, or none.
            selected_ = -1;
            if (current) ResetToDefaultDeskTop(ctx_);
            break;
        }
    }
}

}  // namespace velmora
