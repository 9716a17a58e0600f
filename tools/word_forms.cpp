/*
 * Decides, for each word of a version's text, which form the dictionary stores and which case
 * token goes in front, so that the decoder's display gives back the word as written. Add must run
 * over every word before Choose is called, because Add may switch a stored form to a small first
 * letter and Choose reads the finished map. Without case rules, Add records nothing and Choose
 * writes each word exactly as given.
 */
#include "tools/word_forms.h"

#include "engine/case_routines.h"

namespace velmora {

WordForms::WordForms(const CharTables& tables, bool caseRules, bool foldLordGod)
    : tables_(tables), caseRules_(caseRules), fold_(foldLordGod) {}

std::string WordForms::LowerFirst(std::string s) const {
    if (!s.empty()) s[0] = static_cast<char>(ToLower(tables_, static_cast<uint8_t>(s[0])));
    return s;
}

std::string WordForms::UpperFirst(std::string s) const {
    if (!s.empty()) s[0] = static_cast<char>(ToUpper(tables_, static_cast<uint8_t>(s[0])));
    return s;
}

bool WordForms::KeptApart(const std::string& word) const {
    // Only a prefix is compared, so "LORDS" or "GODLY" is also kept apart.
    return !fold_ && (word.compare(0, 4, "LORD") == 0 || word.compare(0, 3, "GOD") == 0);
}

std::string WordForms::Normalise(const std::string& word) const {
    if (!caseRules_ || KeptApart(word)) return word;
    // For example "jOHN" lowers to "john" and becomes "John".
    return UpperFirst(LowerString(tables_, word));
}

bool WordForms::StoredSmall(const std::string& stored) const {
    return !stored.empty() && IsSmallLetter(tables_, static_cast<uint8_t>(stored[0]));
}

std::string WordForms::ReadBack(const std::string& stored) const {
    // A small-first stored form reads back with its first letter raised, so stored "john" sorts as
    // "John", equal to its normalised key.
    return caseRules_ && StoredSmall(stored) ? UpperFirst(stored) : stored;
}

std::string WordForms::Display(const std::string& stored) const {
    if (!caseRules_ || !StoredSmall(stored)) return stored;
    std::string r = UpperFirst(stored);
    // A small-first form that raises to exactly "LORD" or "GOD" keeps full capitals unless folding
    // is on.
    if (!fold_ && (r == "LORD" || r == "GOD")) return r;
    return LowerFirst(r);
}

void WordForms::Add(const std::string& word) {
    if (!caseRules_) return;
    const std::string key = Normalise(word);
    auto it = stored_.find(key);
    if (it == stored_.end()) it = stored_.emplace(key, key).first;
    // Keep the small first letter whenever the text has the word that way:
    // capitals can be added in front of it, small letters cannot.
    if (!KeptApart(word)) {
        const std::string low = LowerFirst(key);
        // The small form is kept only when the word appears exactly that way and Display leaves it
        // unchanged.
        if (word == low && Display(low) == low) it->second = low;
    }
}

bool WordForms::Choose(const std::string& word, bool midWord, Choice& out) const {
    out = Choice{};
    if (caseRules_) {
        auto it = stored_.find(Normalise(word));
        if (it != stored_.end()) {
            const std::string shown = Display(it->second);
            out.stored = it->second;
            if (word == shown) return true;
            // The capital tokens cannot be used after a "+" joiner, so those words must match the
            // display exactly.
            if (!midWord && word == UpperFirst(shown)) {
                out.caseToken = kCapitalToken;
                return true;
            }
            if (!midWord && word == UpperString(tables_, shown)) {
                out.caseToken = kCapitalsToken;
                return true;
            }
        }
    }
    // A dictionary entry of its own, stored as written.
    out.stored = word;
    out.caseToken = kNoCaseToken;
    return Display(word) == word;
}

}  // namespace velmora
