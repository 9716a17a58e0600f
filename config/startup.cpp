/*
 * Start-up runs as StartupCheck, which resets the shared state, starts the file layer, fixes the
 * source path, seeds the data directory and reads the configuration, then Initialise, which
 * settles the language, runs SetupCleanUp, loads the message file, rebuilds the configuration when
 * rebuildFlag asks and starts the engine. SetupCleanUp sets rebuildFlag before Initialise reads
 * it, and Initialise relies on the paths StartupCheck put in s.state.
 */
#include "config/startup.h"

#include "config/config_rebuild.h"
#include "config/install_source.h"
#include "config/message_language.h"
#include "config/message_startup.h"
#include "config/optinit.h"
#include "engine/fatal.h"
#include "engine/text_utils.h"
#include "platform/path_util.h"

namespace velmora {
namespace {

constexpr size_t kLineCapacity = 255;

// A name SETUP.DEL may delete: a file of the data directory itself.
bool PlainFileName(const std::string& name) {
    // A name with "/" or one of "." and ".." is refused, so a listed name reaches only a file
    // directly in the data directory; "sub/x" is skipped.
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

bool StartupCheck(StartupServices& s, const StartupOptions& options) {
    s.state = StartupState{};
    s.ctl.Reset("", "");
    FileLayer& files = s.ops.ModuleFiles();
    FileLayerStart(files, options, s.state);
    s.state.seedFirstDesktop = options.seedFirstDesktop;
    s.state.sourcePath = options.sourcePath.empty() ? DefaultSourcePath(files.platform().fs)
                                                    : WithTrailingSlash(options.sourcePath);
    SeedDataDirectory(files, s.state.sourcePath, s.state.hdPath);
    OPTINIT(s.ops, s.ctl, s.state, s.settings);
    // Without a UI no running copy is looked for; when one answers, start-up ends before the title
    // is set.
    if (s.ui && s.ui->SignalRunningCopy()) return false;
    s.state.applicationTitle = kApplicationTitle;
    return true;
}

void SetupCleanUp(StartupServices& s) {
    FileLayer& files = s.ops.ModuleFiles();
    FileSystem& fs = files.platform().fs;
    const std::string& hd = s.state.hdPath;
    std::string list = JoinPath(hd, kSetupDeleteList);
    if (fs.Exists(list)) {
        VBFile* fp = nullptr;
        FatalError(files.platform(), 1, files.VBOpen(list, kTextRead, fp));
        std::string line;
        while (files.VBLineInput(line, kLineCapacity, fp)) {
            std::string name = TrimBlanks(line);
            if (PlainFileName(name)) files.DeleteFile(JoinPath(hd, name));
        }
        files.VBClose(fp);
        files.DeleteFile(list);
    }
    std::string fonts = JoinPath(hd, kFontInstallList);
    if (fs.Exists(fonts)) {
        // The fonts it lists are the desktop's business here; only the rebuild remains.
        s.state.rebuildFlag = true;
        files.DeleteFile(fonts);
    }
    std::string config = JoinPath(hd, kConfigFileName);
    if (fs.FileSize(config) <= 0) s.state.rebuildFlag = true;
}

int Initialise(StartupServices& s) {
    try {
        StartupState& state = s.state;
        FileLayer& files = s.ops.ModuleFiles();
        FileSystem& fs = files.platform().fs;
        // With no language yet, the list is built and one taken, by the UI's dialog or directly;
        // its code and fonts are applied before the cleanup.
        if (state.language.code == kNoLanguage) {
            LanguageList list;
            list.Create(files, state.sourcePath, state.hdPath, state.language.code);
            if (s.ui) {
                s.ui->ChooseLanguage(list, state.language);
            } else {
                list.Take(state.language);
            }
            s.settings.options.Language = state.language.code;
            ApplyLanguageFonts(s.ops, state.language, s.settings);
        }
        SetupCleanUp(s);

        std::string help = JoinPath(state.sourcePath, "Help." + state.language.code);
        state.helpFile = fs.Exists(help) ? help : JoinPath(state.sourcePath, "Help.Eng");
        std::string namedBy;
        // The message file hears the configuration named the language only when the control file
        // has lines and its LANGUAGE equals the chosen code; otherwise namedBy stays empty.
        if (!s.ctl.lines().empty() && s.ctl.Language() == state.language.code) {
            namedBy = "the LANGUAGE line of " + JoinPath(state.hdPath, kConfigFileName);
        }
        if (!StartMessageFile(files.platform(), s.messages, state.hdPath, state.language,
                              namedBy)) {
            return -1;
        }
        // Written again after the message file starts, so the options hold state.language.code as
        // it is at this point.
        s.settings.options.Language = state.language.code;
        s.ops.SetMessageService(&s.messages);
        if (s.ui) s.ui->ShowOpeningScreen();

        if (state.rebuildFlag) {
            RebuildConfiguration(s.ops, s.messages, s.ctl, state, s.ui ? s.ui->ScreenHeight() : 0);
            state.rebuiltThisStart = true;
        }
        int result = EngineStart(s.ops, EngineStartCommand(state.hdPath), s.catalog);
        FillModuleNames(s.ops, s.catalog, s.settings.modules);
        // rebuildFlag is cleared only when EngineStart returns, whatever its code; an
        // OperationAbort leaves it set.
        state.rebuildFlag = false;
        return result;
    } catch (const OperationAbort&) {
        // Reported already (a fatal error or message).
        return -1;
    }
}

}  // namespace velmora
