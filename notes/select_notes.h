#pragma once
// The choice of the current note sets, topics module and lexicons (the
// dialog that lists them): four lists of short names, each with its current
// module selected; several note sets may be marked, at most 26.

#include <string>
#include <vector>

#include "engine/store_modules.h"

namespace velmora {

constexpr size_t kMaxMarkedNoteSets = 26;

struct ModuleList {
    std::vector<std::string> names;  // short names, at most 8 characters
    int selected = -1;
};

struct CurrentModules {
    int topics = 0;
    int greek = 0;
    int hebrew = 0;
    std::vector<int> noteSets;  // the marked note sets, in list order
};

class SelectNotesModel {
  public:
    // Fills the lists from the registered modules and selects the current ones.
    SelectNotesModel(const StoreModules& stores, const CurrentModules& current);

    const ModuleList& notes() const { return notes_; }
    const ModuleList& topics() const { return topics_; }
    const ModuleList& greek() const { return greek_; }
    const ModuleList& hebrew() const { return hebrew_; }
    const std::vector<int>& marked() const { return marked_; }

    void SelectTopics(int i) { Select(topics_, i); }
    void SelectGreek(int i) { Select(greek_, i); }
    void SelectHebrew(int i) { Select(hebrew_, i); }
    // Marks or unmarks a note set; false when a 27th would be marked.
    bool MarkNoteSet(int i, bool on);

    // What CmdOK makes current.
    CurrentModules Result() const;

  private:
    static void Select(ModuleList& list, int i);

    ModuleList notes_, topics_, greek_, hebrew_;
    std::vector<int> marked_;
};

}  // namespace velmora
