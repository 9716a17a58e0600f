#pragma once
// A font "database" for tests: the fonts it was told about, with fixed
// metrics; every other font cannot be measured.

#include <map>
#include <string>
#include <vector>

#include "platform/font_metrics.h"

namespace velmora::testing {

class FixedFontMetrics : public FontMetrics {
  public:
    void Add(const std::string& name, uint8_t pitchAndFamily, uint8_t charSet) {
        fonts_[name] = FontTextMetrics{pitchAndFamily, charSet};
    }
    bool GetTextMetrics(const std::string& fontName, FontTextMetrics& out) override {
        asked.push_back(fontName);
        auto it = fonts_.find(fontName);
        if (it == fonts_.end()) return false;
        out = it->second;
        return true;
    }
    std::vector<std::string> asked;  // every name asked for, in order

  private:
    std::map<std::string, FontTextMetrics> fonts_;
};

}  // namespace velmora::testing
