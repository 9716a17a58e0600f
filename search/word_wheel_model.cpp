/*
 * Builds the list of dictionary words offered for a query word the last search failed to find, and
 * puts the chosen one into the query. The constructor lists the accent-only variants of the
 * normalised term first, then the WordWheel's sound-alikes, skipping any already listed, all in
 * display characters. Ok maps the typed text back, reverses it for right-to-left versions, and
 * replaces the term in both copies of the query text.
 */
#include "search/word_wheel_model.h"

#include <algorithm>

#include "engine/accent_folding.h"
#include "engine/text_utils.h"
#include "search/query_text.h"
#include "search/word_index.h"

namespace velmora {

WordWheelModel::WordWheelModel(EngineInterface& ops, MessageService& messages, SearchEngine& search,
                               std::string& query)
    : ops_(ops), messages_(messages), search_(search), query_(query), term_(search.currentTerm()) {
    if (term_.empty()) return;
    word_ = ops_.TranslateCharacters(term_, kTranslateMap0);
    // A term beginning with a wildcard is shown but gets no list.
    if (term_[0] == '*') return;
    // First the words that differ from it only by accents ("corazón" for
    // "corazon", or for "córazon"), then those that sound like it.
    IndexAccess index = ops_.Index();
    std::string normal = term_;
    NormaliseWord(index, normal);
    std::string plain = FoldAccents(ops_.CharsetCode(), normal);
    std::vector<int> forms;
    bool exact = false;
    const int token = FindWord(index, plain, exact);
    // The plain form, when the dictionary holds it, comes before the accented forms that
    // AccentedForms appends.
    if (exact) forms.push_back(token - kFirstWordToken);
    AccentedForms(index, plain, false, forms);
    std::vector<std::string> listed;
    for (int p : forms) {
        std::string w = WordAt(index, p);
        NormaliseWord(index, w);
        // The term itself is never offered back; the comparison is between normalised forms.
        if (w == normal) continue;
        listed.push_back(w);
        words_.push_back(ops_.TranslateCharacters(w, kTranslateMap0));
    }
    WordWheel wheel;
    std::string found = term_;
    if (wheel.Step(index, found, true) != kWheelDelivered) return;
    while (wheel.Step(index, found, false) == kWheelDelivered) {
        // listed holds normalised forms, as Step delivers them, so no word appears twice.
        if (std::find(listed.begin(), listed.end(), found) != listed.end()) continue;
        words_.push_back(ops_.TranslateCharacters(found, kTranslateMap0));
    }
}

std::string WordWheelModel::Caption(int line) const {
    if (line == 0) return messages_.GetMessageLine(kWordWheelCaptions, 0) + " <" + word_ + ">";
    return messages_.GetMessageLine(kWordWheelCaptions + line, 0);
}

bool WordWheelModel::Ok(const std::string& typed) {
    std::string chosen = ops_.TranslateCharacters(TrimBlanks(typed), kTranslateMap1);
    std::string term = term_;
    // A right-to-left query is kept as typed, back to front.
    const bool reversed = ops_.Capabilities() & kCapRightToLeft;
    if (reversed) {
        chosen = Reverse(chosen);
        term = Reverse(term);
    }
    std::optional<std::string> corrected = ReplaceFailedTerm(query_, term, chosen);
    if (!corrected) return false;
    query_ = *corrected;
    search_.state().queryText = *corrected;
    return true;
}

}  // namespace velmora
