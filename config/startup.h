#pragma once
// Start-up: the start-up check the program entry runs before creating the
// main window, and Initialise, which the main window runs when it is created
// (language, message file, rebuilding Davuv.Ira, engine start).
//
// The order, the same for the desktop program and the tool:
//     StartupCheck(s, options)            false: end the program
// then StartProgram (program_start.h):
//     SelectStartupDeskTop(...)           early pass (settings.window.Initialised false)
//     int r = Initialise(s);              -1: show "Initialisation failed; Restart Program",
//                                         set Davuv.Ira aside, end; 100, 301: no usable engine
//     the window's own steps              (the desktop program: geometry, tool bar)
//     settings.window.Initialised = true;
//     SelectStartupDeskTop(...)           full pass
//     the default version opens           else message 968, Davuv.Ira set aside, end
// RunStartup (program_start.h) does all of it without a screen.
//
// Numbered messages go through s.messages (the program's MessageService) once
// Initialise has loaded the message file; Initialise also hands it to the engine.

#include "config/bible_ctl.h"
#include "config/engine_start.h"
#include "config/language_list.h"
#include "config/message_file.h"
#include "config/path_discovery.h"
#include "config/settings_program.h"
#include "config/startup_state.h"
#include "engine/engine_interface.h"

namespace velmora {

constexpr char kApplicationTitle[] = "Velmora Text";
constexpr char kSetupDeleteList[] = "SETUP.DEL";
constexpr char kFontInstallList[] = "Fonts.Win";

// What start-up asks of the user interface. The defaults suit a program
// without a screen: no other copy, the preselected language, no opening
// screen, an unknown screen height.
class StartupUi {
  public:
    virtual ~StartupUi() = default;
    // Looks for a running copy of the program; when there is one, asks it to
    // come forward and returns true (this copy then ends).
    virtual bool SignalRunningCopy() { return false; }
    // Shows the language dialog on the list (unless ClosesAtOnce()) and takes
    // the choice with list.Take(choice).
    virtual void ChooseLanguage(LanguageList& list, LanguageChoice& choice) { list.Take(choice); }
    virtual void ShowOpeningScreen() {}
    // The screen height in pixels, 0 when unknown.
    virtual int ScreenHeight() { return 0; }
};

// The objects start-up works on; all owned by the caller.
struct StartupServices {
    EngineInterface& ops;
    TBibleCtl& ctl;
    MessageFile& messages;
    ProgramSettings& settings;
    StartupState& state;
    ModuleCatalog& catalog;
    StartupUi* ui = nullptr;
};

// Resets the state, starts the file layer (command line, data directory,
// module source), copies the program's data files into a data directory
// that lacks them, reads the configuration (OPTINIT) and checks for a
// running copy. True: go on and create the main window.
bool StartupCheck(StartupServices& s, const StartupOptions& options);

// The main window's initialisation: 0, an engine start code (100, 301), or
// -1 when initialisation failed (the failure has been reported).
int Initialise(StartupServices& s);

// Deletes the files SETUP.DEL names (plain names in the data directory only)
// and SETUP.DEL itself; a Fonts.Win is deleted and asks for a rebuild. A
// missing or empty Davuv.Ira asks for a rebuild too.
void SetupCleanUp(StartupServices& s);

}  // namespace velmora
