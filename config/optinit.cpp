#include "config/optinit.h"

#include "config/message_language.h"
#include "engine/fatal.h"
#include "platform/path_util.h"

namespace velmora {

void ApplyLanguageFonts(Engine& engine, const LanguageChoice& language, ProgramSettings& settings) {
    UserOptions& o = settings.options;
    o.FontName = language.displayFont;
    o.PrinterFontName = language.displayFont;
    o.FixedFontName = language.fixedFont;
    o.PrinterFixedFontName = language.fixedFont;
    o.EditorFontName = language.fixedFont;
    o.FontSize = o.FixedFontSize = o.PrinterFontSize = o.EditorFontSize = 10;
    o.Printer = "PRN";
    settings.DisplayFontName = language.displayFont;
    engine.fontNames().names[0] = language.displayFont;
}

void OPTINIT(Engine& engine, TBibleCtl& ctl, StartupState& state, ProgramSettings& settings) {
    Platform& platform = engine.platform();
    if (state.hdPath.empty()) FatalMessage(platform, "OPTINIT: HdPath Not Initialised");
    ctl.Read(engine.files(), state.hdPath, state.language.displayFont, state.language.fixedFont);
    LanguageChoice& language = state.language;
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
        engine.files().DeleteFile(JoinPath(state.hdPath, kConfigFileName));
        ctl.Reset(language.displayFont, language.fixedFont);
        language = LanguageChoice{};
    }
    settings.options.Language = language.code;
    ApplyLanguageFonts(engine, language, settings);
}

}  // namespace velmora
