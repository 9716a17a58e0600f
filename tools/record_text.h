#pragma once
// Lines of lexicon and topic records as UTF-8 for the command line.
// Record text is in the DOS character set (or UTF-8 in a note set whose
// records are UTF-8); a Greek word stands between "\~"
// marks and a Hebrew word between "\^" marks, in the internal codes of a
// Greek or Hebrew version. The marks are left out, and those words go
// through their character set's built-in maps to the legacy font and come
// out as Greek and Hebrew letters (docs/legacy-fonts.md).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/legacy_fonts.h"

namespace velmora {

// The line without the marks of italics ("\@"), underlining ("\%") and
// highlighting ("\_").
std::string StripRecordMarks(std::string_view line);

class RecordTextUtf8 {
  public:
    // utf8: the text outside the marks is UTF-8 already.
    explicit RecordTextUtf8(bool utf8 = false);
    std::string LineToUtf8(std::string_view line) const;

  private:
    struct Script {
        LegacyFont font = LegacyFont::None;
        std::array<uint8_t, 256> toFont{};  // internal code -> font character
    };
    static Script ScriptOf(uint8_t charset);
    void AppendRun(std::string& out, std::string_view run, const Script* script) const;

    bool utf8_ = false;
    Script greek_;
    Script hebrew_;
};

}  // namespace velmora
