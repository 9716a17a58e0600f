#pragma once
// The word index of the current version: the sorted word dictionary (read by
// position through ReadWord), the normalisation that makes a typed word
// comparable with it, the binary search over it and the word wheel step that
// lists dictionary words sounding like a typed one.
//
// Dictionary word w (from 0) is token 257 + w. The dictionary is sorted in
// its normalised form: lower case with a capital first letter, words
// beginning with "LORD" or "GOD" kept apart unless the version folds them,
// and words left as they are in versions with a case-sensitive index.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/index_access.h"
#include "search/occurrence_list.h"

namespace velmora {

constexpr int kFirstWordToken = 257;

// The last dictionary position of the current version (the word count less
// one); -1 when it has no dictionary.
int LastWordPosition(IndexAccess index);

// The text of dictionary word w as the index compares it (ReadWord's text;
// valid until the next decoding call). Also leaves the word's dictionary
// entry in the index (WordListLocation).
// Words read through it are kept in the version's word cache (a scan of the
// dictionary for a wildcard runs faster the next time) unless keep is false,
// as for the few words a binary search probes.
const std::string& WordAt(IndexAccess index, int w, bool keep = true);

// Where the occurrence list of the word WordAt read last lies.
ListLocation WordListLocation(IndexAccess index);

// Normalise word: unchanged in a version with a case-sensitive index, and
// for words beginning "LORD" or "GOD" unless the version folds them;
// otherwise lower case with the first character raised (the version's maps).
void NormaliseWord(IndexAccess index, std::string& word);

// Find word: binary search of the dictionary for key (already normalised).
// Returns the word's token with found = true, or the token of the position
// where the search ended with found = false (257 when there is no
// dictionary at all).
int FindWord(IndexAccess index, const std::string& key, bool& found);

// The dictionary words that differ from key only by accents (key itself
// left out): words that read as key (or, with prefix, begin with it) once
// their accented letters are made plain (accent_folding.h). key is
// normalised and without accents. Their positions are appended to out in
// dictionary order; they all sort after key and after every word that
// begins with it.
void AccentedForms(IndexAccess index, const std::string& key, bool prefix, std::vector<int>& out);

// Results of WordWheel::Step.
constexpr int kWheelDelivered = 0;
constexpr int kWheelEnd = 1;         // end of the dictionary
constexpr int kWheelLetterDone = 2;  // the first letter changed

// Lists the dictionary words that sound like a word (same first character,
// same sound code), from the start of that character's section of the
// dictionary to its end.
class WordWheel {
  public:
    // first = true sets up from word (returns kWheelDelivered, word
    // unchanged); each later call with first = false puts the next word that
    // sounds alike into word and returns kWheelDelivered, or kWheelEnd /
    // kWheelLetterDone.
    int Step(IndexAccess index, std::string& word, bool first);

  private:
    char firstChar_ = 0;
    uint16_t sound_ = 0;
    int position_ = -1;
};

}  // namespace velmora
