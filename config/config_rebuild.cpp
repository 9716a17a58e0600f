#include "config/config_rebuild.h"

#include "config/module_discovery.h"
#include "config/settings_safe_file.h"
#include "engine/fatal.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

// The header of message 442 ends at its first empty line; a few dozen lines
// are plenty for a comment.
constexpr int kMaxHeaderLines = 50;

}  // namespace

void RebuildConfiguration(EngineInterface& ops, MessageService& messages, TBibleCtl& ctl,
                          const StartupState& state, int screenHeight) {
    Platform& platform = ops.HostPlatform();
    FileLayer& files = ops.ModuleFiles();
    const std::string& hd = state.hdPath;
    files.DeleteFile(JoinPath(hd, "screen.win"));
    files.DeleteFile(JoinPath(hd, kConfigTempName));
    ctl.Reset(state.language.displayFont, state.language.fixedFont);

    SafeTextWriter out(files, JoinPath(hd, kConfigFileName), JoinPath(hd, kConfigTempName));
    FatalError(platform, 9, out.Open());
    auto write = [&](const std::string& line, int fatalNumber) {
        if (!out.Print(line)) {
            out.Abandon();
            FatalError(platform, fatalNumber, false);
        }
    };
    for (int i = 0; i < kMaxHeaderLines; ++i) {
        std::string line = messages.GetMessageLine(kConfigHeaderMessage, i);
        if (line.empty()) break;
        write(line, 10);
    }
    write(kConfigDateLine, 10);
    write(kConfigReleaseLine, 11);
    write(TBibleCtl::CdPathLine(state.cdPath), 12);
    write(TBibleCtl::HdPathLine(hd), 13);
    const LanguageChoice& lang = state.language;
    write(TBibleCtl::LanguageLine(lang.code, lang.displayFont, lang.fixedFont, lang.translate), 14);
    write(";", 15);

    if (screenHeight > 0 && screenHeight < kSmallScreenHeight) {
        messages.ShowNumberedMessage(kSmallScreenMessage, "");
    }
    for (const ModuleLine& m : DiscoverModules(platform, hd, state.cdPath)) {
        write(TBibleCtl::FormatModuleLine(m), 15);
    }
    FatalError(platform, 16, out.Commit());
    ctl.Read(files, hd, lang.displayFont, lang.fixedFont);
}

}  // namespace velmora
