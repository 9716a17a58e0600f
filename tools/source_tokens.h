#pragma once
// A verse of the version source as a list of logical tokens: the words and
// joiners the decoder will glue back together, Strong's numbers, variant
// markers and sub-text separators. The compiler turns them into token
// numbers; RenderSourceVerse (source_render.h) shows what a display of them
// must look like.
//
// A text fragment (between blanks and tags) becomes, for punctuation P and
// words W: P0 W1 P1 W2 ... Wk Pk -> " -P0" W1 " +P1" W2 ... Wk "  Pk".
// Punctuation standing alone becomes " -P" followed by the empty ending joiner
// "  "; punctuation written directly after a tag attaches to the word before
// ("  P"; after the word's own closing punctuation, which then goes on into
// it, and before the word's Strong's numbers), directly before a tag to the
// word after (" -P"); an apostrophe, or marks with a dash, between a word's
// Strong's numbers and the next word, with no blank on either side, join the
// two (" +P").

#include <cstdint>
#include <string>
#include <vector>

#include "engine/font_map.h"
#include "tools/source_markup.h"

namespace velmora {

// When a token is part of the display, by the variant options.
enum class Shown : uint8_t { Always, FirstOff, FirstOn, SecondOff, SecondOn };

struct LogicalToken {
    enum class Kind : uint8_t { Word, Joiner, Strongs, FirstMarker, SecondMarker, Separator };
    Kind kind = Kind::Word;
    // Word: the text as displayed; Joiner: the whole token text (a blank, the
    // joiner kind, the characters).
    std::string text;
    int number = 0;  // Strongs
    Shown shown = Shown::Always;
    bool midWord = false;  // Word: continues a word after a "+" joiner
};

// Joiner characters per token (a dictionary word holds 31 characters).
constexpr int kMaxJoinerChars = 29;

// The characters that make up words in a version with these tables: its
// letters and digits ("#" and character 255 excepted); ASCII letters and
// codes from 128 when the tables know no letters at all.
class WordCharacters {
  public:
    explicit WordCharacters(const CharTables& tables);
    bool operator()(uint8_t c) const { return word_[c]; }

  private:
    bool word_[256] = {};
};

// threeState: the version marks first-kind variants with three states (text
// kind below 4); otherwise <var> is refused, and <alt> needs it clear.
bool TokenizeVerse(const std::vector<SourceItem>& items, const WordCharacters& wordChars,
                   bool backslashMarkers, bool threeState, std::vector<LogicalToken>& out,
                   std::string& error);

}  // namespace velmora
