#pragma once
// Font metrics from Qt's font database. The legacy fonts of the modules are
// measured as the system font that stands in for them, with their own
// character sets (Greek, Hebrew, Cyrillic).

#include "platform/font_metrics.h"

namespace velmora {

class QtFontMetrics : public FontMetrics {
  public:
    bool GetTextMetrics(const std::string& fontName, FontTextMetrics& out) override;
};

}  // namespace velmora
