#pragma once
// How the compiler stores a word so that the decoder shows it as written:
// the dictionary's normalised form (what the word index compares), the
// stored form (what tokens.dat holds) and the case control token in front
// of it, mirroring the decoder's case rules (ReadWord, GetTokenText, NextWord).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/font_map.h"

namespace velmora {

// Control tokens in front of a word.
constexpr uint16_t kNoCaseToken = 0;
constexpr uint16_t kCapitalToken = 1;   // first letter raised
constexpr uint16_t kCapitalsToken = 2;  // every letter raised

class WordForms {
  public:
    // caseRules: the version's first-letter rules apply (header byte 6 = 0)
    // and its dictionary is front-coded; otherwise words are kept as written.
    WordForms(const CharTables& tables, bool caseRules, bool foldLordGod);

    // The word index's normalised form: lower case with a capital first
    // letter, except words beginning "LORD" or "GOD" when they are kept apart.
    std::string Normalise(const std::string& word) const;
    // What ReadWord delivers for a stored word (the dictionary's sort key).
    std::string ReadBack(const std::string& stored) const;
    // Whether ReadWord marks the stored word as beginning with a small letter.
    bool StoredSmall(const std::string& stored) const;
    // What GetTokenText shows for a stored word.
    std::string Display(const std::string& stored) const;

    // First pass: every word as written; midWord words follow a "+" joiner
    // and cannot take a case control token.
    void Add(const std::string& word);

    struct Choice {
        std::string stored;
        uint16_t caseToken = kNoCaseToken;
    };
    // Second pass: how to write a word. False when no stored form shows it
    // as written.
    bool Choose(const std::string& word, bool midWord, Choice& out) const;

  private:
    std::string LowerFirst(std::string s) const;
    std::string UpperFirst(std::string s) const;
    bool KeptApart(const std::string& word) const;

    const CharTables& tables_;
    const bool caseRules_;
    const bool fold_;
    // Normalised form -> the form its dictionary entry stores.
    std::map<std::string, std::string> stored_;
};

}  // namespace velmora
