/*
 * Wraps a VerseListModel for the editor dialog and keeps beside it the current list, which Merge
 * appends and Clear empties. Open must run first: it loads the saved list, clears the selection
 * and caps the current list. Apply, Entries and Preview each ask useVersion_ before reaching the
 * engine. When that fails they give up: Apply returns false, Preview returns empty text and
 * Entries shows bare verse numbers.
 */
#include "notes/verse_list_editor.h"

#include "engine/verse_reference.h"

namespace velmora {

// model_ is given the same parser object that Apply later asks for its Reason after a failed edit.
VerseListEditor::VerseListEditor(EngineInterface& ops, VerseTextParser& parser,
                                 std::function<bool()> useVersion)
    : ops_(ops), useVersion_(std::move(useVersion)), parser_(parser), model_(parser) {}

void VerseListEditor::Open(std::vector<int> saved, std::vector<int> current) {
    model_.SetVerses(std::move(saved));
    model_.Select(-1);
    // Capping the current list here keeps a later Merge from handing the model more than
    // kStandardVerses verses.
    if (current.size() > static_cast<size_t>(kStandardVerses)) current.resize(kStandardVerses);
    current_ = std::move(current);
}

bool VerseListEditor::Apply(Edit edit, std::string_view text, std::string* failing,
                            std::string* reason) {
    // Without a usable version no edit runs, and *failing and *reason are left untouched.
    if (!useVersion_()) return false;
    bool done = false;
    switch (edit) {
        case Edit::Add:
            done = model_.Add(text, failing);
            break;
        case Edit::Insert:
            done = model_.Insert(text, failing);
            break;
        case Edit::Change:
            done = model_.Change(text, failing);
            break;
    }
    // Reason is read only after a failed edit, so it describes the parse that just failed.
    if (!done && reason) *reason = parser_.Reason();
    return done;
}

std::vector<std::string> VerseListEditor::Entries() {
    std::vector<std::string> entries;
    // useVersion_ is asked once for the whole list, not once per entry.
    const bool usable = useVersion_();
    entries.reserve(model_.verses().size());
    for (int v : model_.verses()) {
        std::string ref = usable ? ops_.ReferenceOfVerse(v, kNameAbbrev) : std::string();
        // A verse with no reference, or any verse when the version is unusable, is listed by its
        // number: verse 1234 shows as "1234".
        entries.push_back(ref.empty() ? std::to_string(v) : ref);
    }
    return entries;
}

int VerseListEditor::SelectedVerse() const {
    const int i = model_.selected();
    // Guards against no selection (-1) and against an index past the end of the list; both give 0.
    return i >= 0 && i < static_cast<int>(model_.verses().size()) ? model_.verses()[i] : 0;
}

std::string VerseListEditor::Preview() {
    const int verse = SelectedVerse();
    std::string text;
    // A verse of 0 or less means nothing is selected.
    if (verse <= 0 || !useVersion_()) return text;
    // Any status but kVerseTextOk discards whatever text was filled in and returns empty.
    if (ops_.GetVerseText(verse, text, kLabelAbbrev) != kVerseTextOk) return {};
    // Shown as the version's text is: through its map (the verse mark, the
    // accented letters of a DOS version), except for Greek and Hebrew.
    const int charset = ops_.Header().charset();
    if (charset != 1 && charset != 4 && charset != 5) {
        const auto& map0 = ops_.CharacterTables().map0;
        for (char& c : text) c = static_cast<char>(map0[static_cast<uint8_t>(c)]);
    }
    // Leading blanks are dropped, and text made only of blanks returns empty.
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace velmora
