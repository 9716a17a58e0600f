#pragma once
// The start of the program after the start-up check, one sequence for the
// desktop program and for a start without a screen (the command-line tool
// and tests): the early desktop pass, Initialise, the window's own steps,
// the full desktop pass and the default version. A start that fails never
// deletes Davuv.Ira: it is set aside ("Davuv.Ira.bad", "Davuv.Ira.2.bad",
// ...) with a message saying so, and the next start writes it anew.
//
// Without a screen, a data directory without any desktop gets "DeskTop.000"
// written, so that a fresh directory comes out of its first start with
// Davuv.Ira and a desktop.

#include <string>

#include "config/settings_context.h"
#include "config/startup.h"

namespace velmora {

constexpr int kStartupEnded = -2;  // another copy runs, or the window was asked to close
// The default version could not be opened (message 968): Davuv.Ira was set
// aside and the program ends.
constexpr int kDefaultVersionUnavailable = -3;
constexpr int kDefaultVersionMessage = 968;
constexpr char kInitialisationFailedText[] = "Initialisation failed; Restart Program";

// What the desktop program's main window adds to the start.
class StartupWindow {
  public:
    virtual ~StartupWindow() = default;
    // After Initialise, before the full desktop pass: the window's geometry
    // and tool bar.
    virtual void LayOut() {}
    // After the full desktop pass: true when it asked the window to close.
    virtual bool CloseRequested() { return false; }
};

// The sequence after StartupCheck. Returns Initialise's result (0, 100, 301),
// -1 (reported, Davuv.Ira set aside), kDefaultVersionUnavailable (reported,
// Davuv.Ira set aside) or kStartupEnded (the window was asked to close).
// With a window the default version must open whatever Initialise gave (a
// window cannot work without one); without one it is opened after a full
// engine start (result 0) only, and 100 and 301 are for the caller to report.
int StartProgram(StartupServices& s, SettingsContext& ctx, StartupWindow* window);

// StartupCheck and StartProgram without a window; kStartupEnded when another
// copy runs.
int RunStartup(StartupServices& s, SettingsContext& ctx, const StartupOptions& options);

// One display slot per registered version (a window's version id is its slot).
void EnsureDisplaySlots(EngineInterface& ops);

// Moves Davuv.Ira out of the way so that the next start writes it anew,
// saying why (`why` completes "Davuv.Ira ..."). One this very start wrote
// holds nothing but what module discovery found and is removed; any other is
// set aside, never deleted.
void SetAsideConfiguration(StartupServices& s, const std::string& why);

// The objects of a program without a screen, ready for RunStartup.
struct HeadlessProgram {
    explicit HeadlessProgram(Platform& p) : platform(p), engine(p), ops(engine), messages(p) {}
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    StartupServices Services() {
        return StartupServices{ops, ctl, messages, settings, state, catalog, nullptr};
    }
    SettingsContext Context() {
        return SettingsContext{platform, ops.ModuleFiles(), settings, host.Host(&messages),
                               nullptr,  state.hdPath};
    }
    // Runs RunStartup on these objects.
    int Start(const StartupOptions& options);

    Platform& platform;
    // The engine is owned here and reached through ops.
    Engine engine;
    EngineInterface ops;
    TBibleCtl ctl;
    MessageFile messages;
    ProgramSettings settings;
    StartupState state;
    ModuleCatalog catalog;
    HeadlessSettingsHost host;
};

}  // namespace velmora
