#pragma once
// What a text window works with: the program-wide objects the main window
// owns, handed to every window by reference. The engine is reached through
// ops (EngineInterface) alone.

#include "config/settings_program.h"
#include "display/ht_rep.h"
#include "engine/engine_interface.h"
#include "engine/message_service.h"
#include "platform/font_metrics.h"
#include "platform/platform.h"

namespace velmora {

struct TextWindowServices {
    Platform& platform;
    EngineInterface& ops;
    HTRep& codes;
    FontMetrics& fonts;
    MessageService& messages;
    ProgramSettings& settings;
};

}  // namespace velmora
