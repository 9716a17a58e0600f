/*
 * Rebuilds the installation configuration at start-up. It first deletes screen.win and any
 * temporary file, then resets the in-memory configuration. The header and the discovered module
 * lines go through a SafeTextWriter, which replaces Davuv.Ira only on Commit. Each write failure
 * abandons the temporary file and ends the program with its own fatal number; on success the new
 * file is read back into ctl.
 */
#include "config/config_rebuild.h"

#include "config/module_discovery.h"
#include "config/settings_safe_file.h"
#include "config/settings_values.h"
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
    // A bible.$$$ left by an interrupted run is removed before the writer reuses that name.
    files.DeleteFile(JoinPath(hd, kConfigTempName));
    ctl.Reset(state.language.displayFont, state.language.fixedFont);

    SafeTextWriter out(files, JoinPath(hd, kConfigFileName), JoinPath(hd, kConfigTempName));
    const std::string cannotWrite = "cannot write " + out.temp() + " for " + out.target() +
                                    " (is the disk full or read-only?); the previous " +
                                    kConfigFileName + " is kept";
    FatalError(platform, 9, out.Open(), "cannot create " + out.temp());
    // Abandon runs before FatalError so the half-written temporary file does not outlive the exit,
    // and the previous Davuv.Ira stays whole.
    auto write = [&](const std::string& line, int fatalNumber) {
        if (!out.Print(line)) {
            out.Abandon();
            FatalError(platform, fatalNumber, false, cannotWrite);
        }
    };
    for (int i = 0; i < kMaxHeaderLines; ++i) {
        std::string line = messages.GetMessageLine(kConfigHeaderMessage, i);
        // An empty line ends the message's header; the loop bound only matters for a message
        // without one.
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
    std::vector<std::string> leftOut;
    for (const ModuleLine& m : DiscoverModules(platform, hd, state.cdPath, &leftOut)) {
        // Every module line shares fatal number 15 with the closing ";" line.
        write(TBibleCtl::FormatModuleLine(m), 15);
    }
    if (!leftOut.empty()) {
        std::string text = "Left out of " + out.target() + ": a line of it holds at most " +
                           std::to_string(kSettingsLineCapacity) +
                           " characters and no double quote, too few for";
        for (const std::string& dir : leftOut) text += "\n" + dir;
        platform.messages.Show(MessageKind::Warning, kConfigFileName, text);
    }
    FatalError(platform, 16, out.Commit(), cannotWrite);
    // Reading back fills ctl from the file just committed, so its paths, language and lines match
    // what was written.
    ctl.Read(files, hd, lang.displayFont, lang.fixedFont);
}

}  // namespace velmora
