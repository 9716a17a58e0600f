#pragma once
// Everything the desktop and settings routines work on, passed by reference.

#include "config/desktop_window.h"
#include "config/settings_host.h"
#include "config/settings_program.h"
#include "engine/file_layer.h"
#include "platform/platform.h"

namespace velmora {

struct SettingsContext {
    Platform& platform;
    FileLayer& files;
    ProgramSettings& settings;
    SettingsHost host;
    DeskTopWindows* windows = nullptr;  // null: no windows are saved or created
    std::string dataDir;                // the data directory (HdPath), with or without "/"
};

}  // namespace velmora
