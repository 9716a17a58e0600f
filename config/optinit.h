#pragma once
// OPTINIT: the first reading of the configuration at start-up. Takes the
// language and its fonts from Davuv.Ira (or the language from the first
// message file of the data directory), drops a configuration that is
// unusable, and resets the font and printer defaults of the settings.

#include "config/bible_ctl.h"
#include "config/settings_program.h"
#include "config/startup_state.h"
#include "engine/engine_interface.h"

namespace velmora {

// Ends in FatalMessage "OPTINIT: HdPath Not Initialised" when state.hdPath
// is empty.
void OPTINIT(EngineInterface& ops, TBibleCtl& ctl, StartupState& state, ProgramSettings& settings);

// The display and print defaults of the settings from the language's fonts:
// font names, size 10, printer "PRN", and the font of character set 0.
void ApplyLanguageFonts(EngineInterface& ops, const LanguageChoice& language,
                        ProgramSettings& settings);

}  // namespace velmora
