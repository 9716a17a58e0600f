/*
 * Sets the start-up language and fonts from the configuration, taking the language from the data
 * directory's message file when the configuration names none. It drops a configuration that has no
 * language or is older than kConfigRelease, and leaves ctl reset in that case. It then copies the
 * chosen fonts into the user options, the program settings and the engine's font list.
 */
#include "config/optinit.h"

#include "config/message_language.h"
#include "engine/fatal.h"
#include "platform/path_util.h"

namespace velmora {

void ApplyLanguageFonts(EngineInterface& ops, const LanguageChoice& language,
                        ProgramSettings& settings) {
    UserOptions& o = settings.options;
    o.FontName = language.displayFont;
    o.PrinterFontName = language.displayFont;
    o.FixedFontName = language.fixedFont;
    o.PrinterFixedFontName = language.fixedFont;
    o.EditorFontName = language.fixedFont;
    o.FontSize = o.FixedFontSize = o.PrinterFontSize = o.EditorFontSize = 10;
    o.Printer = "PRN";
    settings.DisplayFontName = language.displayFont;
    ops.SetListedFontName(0, language.displayFont);
}

void OPTINIT(EngineInterface& ops, TBibleCtl& ctl, StartupState& state, ProgramSettings& settings) {
    Platform& platform = ops.HostPlatform();
    if (state.hdPath.empty()) FatalMessage(platform, "OPTINIT: HdPath Not Initialised");
    // The current language fonts are passed to the read as defaults.
    ctl.Read(ops.ModuleFiles(), state.hdPath, state.language.displayFont, state.language.fixedFont);
    LanguageChoice& language = state.language;
    // If lines are present, a configuration was read, and the language and fonts come from it;
    // otherwise the choice goes back to its defaults.
    if (!ctl.lines().empty()) {
        language.code = ctl.Language();
        language.displayFont = ctl.DisplayFont();
        language.fixedFont = ctl.FixedFont();
        language.translate = ctl.TranslateDosToWindows();
    } else {
        language = LanguageChoice{};
    }
    if (language.code == kNoLanguage) {
        language.code = MessageFileLanguage(platform.fs, state.hdPath);
    }
    if (language.code == kNoLanguage || ctl.Version() < kConfigRelease) {
        if (!ctl.lines().empty()) {
            // A configuration that has lines is set aside rather than deleted; one without lines
            // is simply removed.
            TBibleCtl::SetAside(ops.ModuleFiles(), state.hdPath,
                                "names no language and no message file was found");
        } else {
            ops.ModuleFiles().DeleteFile(JoinPath(state.hdPath, kConfigFileName));
        }
        // Reset runs before the next line clears the choice, so the fresh configuration keeps the
        // fonts that were in effect.
        ctl.Reset(language.displayFont, language.fixedFont);
        language = LanguageChoice{};
    }
    settings.options.Language = language.code;
    ApplyLanguageFonts(ops, language, settings);
}

}  // namespace velmora
