#pragma once
// TWordWheel without its window: the words of the dictionary that sound like
// the query word the last search did not find, and OK, which puts the chosen
// word in place of that word in the current search text. It works on the
// current version, as the failed search left it.

#include <string>
#include <vector>

#include "engine/engine_interface.h"
#include "engine/message_service.h"
#include "search/search_engine.h"

namespace velmora {

constexpr int kWordWheelCaptions = 280;  // the caption; 281..284 prompt, OK, Cancel, Help
constexpr int kWordWheelHelp = 46;

class WordWheelModel {
  public:
    // query: the current search text (the main window's), corrected by Ok.
    WordWheelModel(EngineInterface& ops, MessageService& messages, SearchEngine& search,
                   std::string& query);

    // The failed word in display characters (empty: nothing to offer).
    const std::string& word() const { return word_; }
    // Caption line 0 names the word; lines 1..4 the prompt and the buttons.
    std::string Caption(int line) const;
    // The words that sound alike, in display characters.
    const std::vector<std::string>& words() const { return words_; }
    // With no word to offer the list is disabled and the field holds the word.
    bool listEnabled() const { return !words_.empty(); }
    std::string InitialText() const { return words_.empty() ? word_ : std::string(); }

    // OK with the text of the field: true when the failed word stood in the
    // query as a whole word and was replaced.
    bool Ok(const std::string& typed);

  private:
    EngineInterface& ops_;
    MessageService& messages_;
    SearchEngine& search_;
    std::string& query_;
    std::string term_;  // the failed word in the version's characters
    std::string word_;
    std::vector<std::string> words_;
};

}  // namespace velmora
