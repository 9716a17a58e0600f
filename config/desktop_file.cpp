/*
 * Chooses, loads, writes and sets aside desktop files. The start-up scan reads only the first
 * three lines of each candidate to compare run number, name and release, then loads the winner
 * through LoadDeskTopFile, which hands the open file to ReadDeskTopFile. Saving goes through
 * SafeTextWriter, so the old file is replaced only when Commit succeeds. Files that cannot be used
 * are renamed by SetAsideDeskTop with a warning, and BusyCursor marks the program busy for the
 * length of a load or save.
 */
#include "config/desktop_file.h"

#include <cstdio>

#include "config/desktop_section.h"
#include "config/settings_safe_file.h"
#include "config/settings_values.h"
#include "config/settings_writer.h"
#include "platform/path_util.h"
#include "platform/set_aside.h"

namespace velmora {
namespace {

bool SavedKind(int32_t kind) {
    return kind >= kRecordWindow && kind <= kSearchWindow;
}

class BusyCursor {
  public:
    // Sets the busy state on construction and clears it on destruction, so every return path
    // restores it; a null controls pointer makes both no-ops.
    explicit BusyCursor(FrameControls* controls) : controls_(controls) {
        if (controls_) controls_->SetBusy(true);
    }
    ~BusyCursor() {
        if (controls_) controls_->SetBusy(false);
    }

  private:
    FrameControls* controls_;
};

}  // namespace

std::string SetAsideDeskTop(SettingsContext& ctx, const std::string& path,
                            const std::string& why) {
    // Resolving first makes the rename and the message name the file as it is spelt on disk.
    const std::string real = ctx.platform.fs.Resolve(path);  // as spelt on disk
    const std::string kept = SetAsideFile(ctx.platform.fs, real);
    std::string text = "The desktop file " + real + " " + why + ".";
    text += kept.empty() ? " It could not be renamed and was left as it is."
                         : " It was kept as " + kept + ".";
    ctx.platform.messages.Show(MessageKind::Warning, "DeskTop", text);
    return kept;
}

std::string NumberedDeskTopPath(const std::string& dataDir, int n) {
    char name[16];
    // n = 7 gives "Desktop.007"; the buffer fits the name and its terminator for any three-digit
    // n.
    std::snprintf(name, sizeof name, "Desktop.%03d", n);
    return JoinPath(dataDir, name);
}

bool IsDeskTopFileName(const std::string& name) {
    // Needs at least 11 characters and a case-insensitive "DeskTop." prefix, then checks only the
    // last three characters: "desktop.042" passes, "DeskTop.bak" does not.
    if (name.size() < 11 || !EqualsNoCase(name.substr(0, 8), "DeskTop.")) return false;
    for (size_t i = name.size() - 3; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
}

bool ReadDeskTopHead(FileLayer& files, const std::string& path, DeskTopHead& head,
                     std::string* problem) {
    head = DeskTopHead{};
    VBFile* fp = nullptr;
    if (!files.OpenPersonFile(path, kPersonFileLimit, fp, nullptr)) {
        if (problem) *problem = FileLayer::ReadProblemWhy(files.lastOpenResult());
        return false;
    }
    // The chain stops at the first line that fails; success is decided by fp->lastResult
    // afterwards, not by the chain's value, and any nonzero code is turned into the problem text.
    files.VBLineInput(head.line1, kSettingsLineCapacity, fp) &&
        files.VBLineInput(head.line2, kSettingsLineCapacity, fp) &&
        files.VBLineInput(head.line3, kSettingsLineCapacity, fp);
    const int32_t read = fp->lastResult;
    files.VBClose(fp);
    if (read != 0) {
        if (problem) *problem = FileLayer::ReadProblemWhy(read);
        return false;
    }
    return true;
}

namespace {

// A save that did not reach the disk (a full disk, a folder not writable) is
// said: the person would otherwise take the desktop as saved.
bool NotSaved(SettingsContext& ctx, const std::string& path) {
    ctx.platform.messages.Show(MessageKind::Warning, "DeskTop",
                               "The desktop could not be saved in " + path +
                                   " (is the disk full or the folder not writable?)."
                                   " The file there is as it was.");
    // Always false, so callers can return it directly as the failed result.
    return false;
}

}  // namespace

bool WriteDeskTopFile(SettingsContext& ctx, const std::string& path) {
    if (path.empty()) return false;
    SafeTextWriter out(ctx.files, path);
    if (!out.Open()) return NotSaved(ctx, path);
    // The run number is raised in memory before the global settings are written, and stays raised
    // even if the save fails.
    ++ctx.settings.window.RunNumber;
    if (!WriteGlobalSettings(ctx, out.fp())) out.MarkFailed();
    if (ctx.windows) {
        std::vector<OpenWindow> open = ctx.windows->OpenWindows();
        BusyCursor busy(ctx.host.controls);
        auto write = [&](const WindowDescription& w) {
            if (!WriteMdiChildSection(ctx.files, out.fp(), ctx.settings.modules, w))
                out.MarkFailed();
        };
        // Only the first active window of a saved kind is held back and written after the others.
        // Picture windows fail SavedKind and are written by the second loop instead.
        const OpenWindow* held = nullptr;
        for (const auto& o : open) {
            if (!SavedKind(o.window.formId)) continue;
            if (o.active && !held) {
                held = &o;
            } else {
                write(o.window);
            }
        }
        if (held) write(held->window);
        for (const auto& o : open) {
            if (o.window.formId == kPictureWindow) write(o.window);
        }
    }
    return out.Commit() || NotSaved(ctx, path);
}

DeskTopReadResult LoadDeskTopFile(SettingsContext& ctx, const std::string& path, bool merge) {
    BusyCursor busy(ctx.host.controls);
    MainWindowSettings& w = ctx.settings.window;
    DeskTopReadResult result;
    VBFile* fp = nullptr;
    std::string problem;
    // A missing file stays silent; any other failed open shows the problem text that
    // OpenPersonFile filled in.
    if (!ctx.files.OpenPersonFile(path, kPersonFileLimit, fp, &problem)) {
        result.status = ReadStatus::NotOpened;
        result.reason = problem;
        if (ctx.platform.fs.KindOf(path) != EntryKind::Missing) {
            ctx.platform.messages.Show(MessageKind::Warning, "DeskTop", problem + ".");
        }
    } else {
        // Load mode closes the windows and records the path before reading, so the file's sections
        // rebuild the desktop from nothing; merge keeps both.
        if (!merge) {
            if (ctx.windows) ctx.windows->CloseAllWindows();
            w.DeskTopFileName = Cut(path, kSettingsPathCapacity);
        }
        result = ReadDeskTopFile(ctx, fp, merge);
        if (w.Initialised && ctx.host.controls) ctx.host.controls->RefreshCaptions();
        ctx.files.VBClose(fp);
        if (result.DeletesFile()) {
            std::string why = "could not be read";
            if (result.lineNumber > 0) {
                why += " (line " + std::to_string(result.lineNumber) + ": \"" + result.line + "\"";
                if (!result.reason.empty()) why += ", " + result.reason;
                why += ")";
            }
            SetAsideDeskTop(ctx, path, why);
        }
    }
    // Runs after either branch, so the named ranges are refreshed even when the open failed, once
    // the window is initialised.
    if (w.Initialised && ctx.host.defaults) ctx.host.defaults->RefreshNamedRanges();
    return result;
}

void ResetToDefaultDeskTop(SettingsContext& ctx) {
    ctx.settings.window.DeskTopFileName = JoinPath(ctx.dataDir, kDefaultDeskTopFile);
    ctx.settings.window.DeskTopName = kDefaultDeskTopName;
}

DeskTopReadResult SelectStartupDeskTop(SettingsContext& ctx,
                                       const std::vector<std::string>& params) {
    MainWindowSettings& w = ctx.settings.window;
    FileLayer& files = ctx.files;
    w.RunNumber = 0;
    w.DeskTopFileName.clear();
    // With params {"$", "x", "Mine"} the wanted name is "mine"; with {"a", "Mine"} it is also
    // "mine"; with a single parameter nothing is wanted.
    size_t wantedIndex = !params.empty() && params[0] == "$" ? 2 : 1;
    std::string wanted = params.size() > wantedIndex
                             ? Cut(AsciiLower(params[wantedIndex]), kDeskTopNameCapacity)
                             : "";

    const std::string pattern = JoinPath(ctx.dataDir, kDeskTopPattern);
    for (std::string name = files.VBDir(pattern, 0, true); !name.empty();
         name = files.VBDir(pattern, 0, false)) {
        const std::string path = JoinPath(ctx.dataDir, name);
        // Backups and other files that merely start like a desktop are not
        // ours to touch.
        if (!IsDeskTopFileName(name)) continue;
        DeskTopHead head;
        std::string problem;
        if (!ReadDeskTopHead(files, path, head, &problem)) {
            // A link to a device, a folder, a file too large: said and set
            // aside, never read on without end.
            if (ctx.platform.fs.KindOf(path) != EntryKind::Missing) {
                SetAsideDeskTop(ctx, path, problem);
            }
            continue;
        }
        int32_t run = LooseIntValue(head.line1);
        std::string deskTopName = head.line2.size() > 8 ? head.line2.substr(8) : std::string();
        int32_t release = LooseIntValue(head.line3);
        w.DeskTopName = Cut(deskTopName, kDeskTopNameCapacity);
        if (release < kDeskTopRelease) {
            SetAsideDeskTop(ctx, path,
                            release > 0 ? "was written by an older release"
                                        : "has no valid release line");
            continue;
        }
        bool named = !wanted.empty() && AsciiLower(w.DeskTopName) == wanted;
        // A named match wins even with a lower run and lowers RunNumber to its own. Files with
        // runs 5, then 3 (named), then 4 end on the file with run 4.
        if (run > w.RunNumber || named) {
            w.RunNumber = run;
            w.DeskTopFileName = Cut(path, kSettingsPathCapacity);
        }
    }
    // A chosen path is loaded in load mode; otherwise the default desktop becomes current, nothing
    // is read, and the result reports NotOpened.
    if (!w.DeskTopFileName.empty()) return LoadDeskTopFile(ctx, w.DeskTopFileName, false);
    ResetToDefaultDeskTop(ctx);
    DeskTopReadResult none;
    none.status = ReadStatus::NotOpened;
    return none;
}

}  // namespace velmora
