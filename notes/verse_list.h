#pragma once
// The verse list editor's model: the list of verses the user builds by hand,
// from a search result or from a file, with the operations behind the
// editor's buttons and the rules that enable them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/standard_verses.h"

namespace velmora {

// Reads typed references into verses (the reference list reader does it in
// the program); false with the word it could not read. Reason says what is
// wrong with it ("Genesis 50 has 26 verses"; empty when it cannot tell).
class VerseTextParser {
  public:
    virtual ~VerseTextParser() = default;
    virtual bool Parse(std::string_view text, std::vector<int>& verses, std::string* failing) = 0;
    virtual std::string Reason() { return {}; }
};

struct VerseListButtons {
    bool add = true;
    bool insert = true;
    bool clear = false;
    bool remove = false;  // CmdDelete
    bool change = false;
    bool context = false;
    bool save = false;
    bool merge = false;
    bool sort = false;
};

// Shell sort with the gap halved each pass, starting at half the count.
void ShellSortVerses(std::vector<int>& verses);

class VerseListModel {
  public:
    explicit VerseListModel(VerseTextParser& parser) : parser_(parser) {}

    const std::vector<int>& verses() const { return verses_; }
    void SetVerses(std::vector<int> verses);
    int selected() const { return selected_; }
    void Select(int index);

    // CmdAdd: appends the verses of the text. Nothing is added when the text
    // cannot be read (*failing names the word).
    bool Add(std::string_view text, std::string* failing);
    // CmdInsert: the same, before the selected entry (at the end when none is).
    bool Insert(std::string_view text, std::string* failing);
    // CmdDelete: removes the selected entry.
    bool Delete();
    // CmdChange: replaces the selected entry by the verses of the text.
    bool Change(std::string_view text, std::string* failing);
    // CmdSort.
    void Sort() { ShellSortVerses(verses_); }
    // CmdMerge: appends the current list (duplicates stay) up to 31102 entries.
    void Merge(const std::vector<int>& current);
    // CmdClear: empties this list and the current list.
    void Clear(std::vector<int>* current);

    // Button states after a change; selects the first entry when none is.
    VerseListButtons UpdateButtons(size_t currentCount);

  private:
    bool ParseInto(std::string_view text, std::vector<int>& out, std::string* failing);

    VerseTextParser& parser_;
    std::vector<int> verses_;
    int selected_ = -1;
};

}  // namespace velmora
