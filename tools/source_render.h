#pragma once
// What a verse of the version source must look like when shown: the display
// words of its logical tokens under the given options, worked out from the
// source alone. The compiler's round trip is checked against this.

#include <string>
#include <vector>

#include "tools/source_tokens.h"

namespace velmora {

struct RenderOptions {
    bool variantsA = false;  // first-kind variants shown
    bool variantsB = false;  // second-kind variants shown
    bool strongs = false;    // Strong's numbers kept
    int subText = 1;         // 1, 2 or 4 (bits of the sub-texts shown)
    bool oldTestament = true;
    bool rtl = false;
    int verse = 0;  // absolute verse number (shown at a kept separator)
};

// The display words in order.
std::vector<std::string> RenderSourceVerse(const std::vector<LogicalToken>& tokens,
                                           const RenderOptions& options);

// The words joined the way the verse line joins them in a Latin version:
// blanks between words, none before a word beginning with ")", ">", "]" or "}".
std::string JoinDisplayWords(const std::vector<std::string>& words);

}  // namespace velmora
