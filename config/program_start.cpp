#include "config/program_start.h"

#include "config/desktop_file.h"
#include "config/message_startup.h"
#include "platform/path_util.h"

namespace velmora {

int RunStartup(StartupServices& s, SettingsContext& ctx, const StartupOptions& options) {
    if (!StartupCheck(s, options)) return kStartupEnded;
    ctx.dataDir = s.state.hdPath;
    s.settings.window.Initialised = false;
    SelectStartupDeskTop(ctx, s.state.parameters);
    int result = Initialise(s);
    if (result == -1) {
        ctx.platform.messages.Show(MessageKind::Warning, kInitialisationTitle,
                                   kInitialisationFailedText);
        TBibleCtl::SetAside(s.ops.ModuleFiles(), s.state.hdPath,
                            "was in use when initialisation failed");
        return result;
    }
    s.settings.window.Initialised = true;
    SelectStartupDeskTop(ctx, s.state.parameters);
    const std::string& desktop = s.settings.window.DeskTopFileName;
    if (!desktop.empty() && !ctx.platform.fs.Exists(desktop)) WriteDeskTopFile(ctx, desktop);
    return result;
}

int HeadlessProgram::Start(const StartupOptions& options) {
    StartupServices s = Services();
    SettingsContext ctx = Context();
    return RunStartup(s, ctx, options);
}

}  // namespace velmora
