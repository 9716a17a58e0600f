#pragma once
// The text of one token of the current version.

#include <cstdint>
#include <string>

namespace velmora {

class Engine;

// Strong's numbers at or above these are shown in the second form "(n)".
constexpr int kHebrewStrongsShown = 8674;
constexpr int kGreekStrongsShown = 5624;

// The token's text, left in the context's current-token string and returned:
// a Strong's number as "<n>", "(n)" or "<0n>" (Hebrew before the first New
// Testament verse, recorded in the Strong's sets), a small token's text from
// the header, a frequent word from the text option table (useTextOptions) or
// a dictionary word (ReadWord), with the first-letter case rules and the
// "LORD"/"GOD" rule of versions without a case-sensitive index. The text of
// the last token asked for is kept and handed out again without decoding.
const std::string& GetTokenText(Engine& engine, uint16_t t, bool useTextOptions);

}  // namespace velmora
