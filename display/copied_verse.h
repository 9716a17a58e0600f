#pragma once
// Verse text on its way out of the program (the clipboard, the printer):
// the output mode set for the copy and put back after it, the line adjusted
// to the version's character set, and the rich-text header from the
// printer font settings.

#include <string>

#include "config/settings_program.h"
#include "display/ht_rep.h"
#include "display/rtf_header.h"
#include "engine/engine_interface.h"

namespace velmora {

// Sets an output mode for the life of the object and puts back the mode
// that was set before.
class OutputModeScope {
  public:
    OutputModeScope(HTRep& codes, int mode) : codes_(codes), before_(codes.OutputMode()) {
        codes_.SetOutputMode(mode);
    }
    ~OutputModeScope() { codes_.SetOutputMode(before_); }
    OutputModeScope(const OutputModeScope&) = delete;
    OutputModeScope& operator=(const OutputModeScope&) = delete;

  private:
    HTRep& codes_;
    int before_;
};

// A verse line of the current version made ready to leave the program: a
// right-to-left version's line converted, the line of any version but a
// Greek or Hebrew one passed through the version's character map 0.
void AdjustCopiedLine(EngineInterface& ops, std::string& line);

// The header settings of the printer fonts (body, fixed, size, bold).
RtfHeaderSettings PrinterHeaderSettings(const ProgramSettings& settings);

}  // namespace velmora
