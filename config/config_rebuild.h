#pragma once
// Writing Davuv.Ira anew at start-up: its header (the comment lines of
// message 442, the release, CDPATH, HDPATH, LANGUAGE) and the module lines
// of module discovery. The file is written as "bible.$$$" and renamed over
// the old one, so a failure leaves the previous file whole. A failure is
// fatal: "Fatal Error No. " 9 (temporary file not created), 10 to 15 (a line
// not written), 16 (the file not replaced).

#include <string>

#include "config/bible_ctl.h"
#include "config/startup_state.h"
#include "engine/engine_interface.h"
#include "engine/message_service.h"

namespace velmora {

constexpr int kConfigHeaderMessage = 442;
constexpr int kSmallScreenMessage = 851;
constexpr int kSmallScreenHeight = 800;

// Rebuilds dataDir/Davuv.Ira and reads it back into ctl. A screen less than
// 800 pixels high gets warning 851 (pass 0 when the height is not known).
void RebuildConfiguration(EngineInterface& ops, MessageService& messages, TBibleCtl& ctl,
                          const StartupState& state, int screenHeight);

}  // namespace velmora
