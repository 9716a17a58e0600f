#pragma once
// The whole start of the program without a screen (the command-line tool and
// tests), in the order the desktop program follows: the start-up check, the
// early desktop pass, Initialise, the full desktop pass. A data directory
// without any desktop gets "DeskTop.000" written, so that a fresh directory
// comes out of its first start with Davuv.Ira and a desktop.

#include <string>

#include "config/settings_context.h"
#include "config/startup.h"

namespace velmora {

constexpr int kStartupEnded = -2;  // another copy runs: this one ends
constexpr char kInitialisationFailedText[] = "Initialisation failed; Restart Program";

// Returns Initialise's result (0, 100, 301 or -1), or kStartupEnded. After
// -1 the failure has been reported and Davuv.Ira set aside.
int RunStartup(StartupServices& s, SettingsContext& ctx, const StartupOptions& options);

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
