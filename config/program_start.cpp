/*
 * Runs the program's start after the start-up check, with or without a window, and decides what
 * happens to the configuration when that start fails. StartProgram selects the desktop twice,
 * around Initialise, then opens the default version. It sets the configuration aside when either
 * Initialise or the default version fails. RunStartup and HeadlessProgram::Start are the paths
 * that run without a window.
 */
#include "config/program_start.h"

#include "config/desktop_file.h"
#include "config/message_startup.h"
#include "engine/guarded.h"
#include "platform/path_util.h"

namespace velmora {

void EnsureDisplaySlots(EngineInterface& ops) {
    while (ops.DisplaySlotCount() < ops.VersionCount()) {
        // New slots are appended at the current end, one at a time, until the slot count equals
        // the version count. Surplus slots are left alone.
        ops.AddDisplaySlot(ops.DisplaySlotCount(), 1);
    }
}

void SetAsideConfiguration(StartupServices& s, const std::string& why) {
    FileLayer& files = s.ops.ModuleFiles();
    // A configuration written during this same start is deleted instead of set aside.
    if (s.state.rebuiltThisStart) {
        files.DeleteFile(JoinPath(s.state.hdPath, kConfigFileName));
        return;
    }
    TBibleCtl::SetAside(files, s.state.hdPath, why);
}

int StartProgram(StartupServices& s, SettingsContext& ctx, StartupWindow* window) {
    MainWindowSettings& w = s.settings.window;
    ctx.dataDir = s.state.hdPath;
    w.Initialised = false;
    // This first pass runs while Initialised is false; the second pass, after Initialise, runs
    // with it true.
    SelectStartupDeskTop(ctx, s.state.parameters);
    const int result = Initialise(s);
    if (result == -1) {
        ctx.platform.messages.Show(MessageKind::Warning, kInitialisationTitle,
                                   kInitialisationFailedText);
        SetAsideConfiguration(s, "was in use when initialisation failed");
        return result;
    }
    EnsureDisplaySlots(s.ops);
    if (window) window->LayOut();
    w.Initialised = true;
    Guarded([&] { SelectStartupDeskTop(ctx, s.state.parameters); });
    if (window && window->CloseRequested()) return kStartupEnded;
    if (!window) {
        const std::string& desktop = w.DeskTopFileName;
        if (!desktop.empty() && !ctx.platform.fs.Exists(desktop)) WriteDeskTopFile(ctx, desktop);
    }

    // Without a window, results 100 and 301 return here and the default version is not opened.
    // With a window, it is always tried.
    if (result != 0 && !window) return result;
    const int version = w.DefaultVersion;
    int opened = kUseFailed;
    // An out-of-range default leaves opened at kUseFailed, which is reported like a version that
    // failed to open.
    if (version >= 0 && version < s.ops.DisplaySlotCount()) {
        Guarded([&] {
            opened = s.ops.SetVOpt(version, w.DefaultFootNotes, w.DefaultVariants,
                                   w.DefaultStrongs);
        });
    }
    if (opened != kUseOk) {
        s.messages.ShowNumberedMessage(kDefaultVersionMessage, "");
        SetAsideConfiguration(s, "names versions of which the default could not be opened");
        return kDefaultVersionUnavailable;
    }
    // The default version becomes the current Bible version only after it has opened.
    s.settings.modules.Range(kBibleVersion).current = version;
    return result;
}

int RunStartup(StartupServices& s, SettingsContext& ctx, const StartupOptions& options) {
    if (!StartupCheck(s, options)) return kStartupEnded;
    return StartProgram(s, ctx, nullptr);
}

int HeadlessProgram::Start(const StartupOptions& options) {
    StartupServices s = Services();
    SettingsContext ctx = Context();
    return RunStartup(s, ctx, options);
}

}  // namespace velmora
