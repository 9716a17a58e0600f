#pragma once
// Kind 4, a record window: one record of a keyed record store at a time (a
// Greek or Hebrew lexicon entry, a topic, a verse note), put through the
// record's rich-text conversion and the topic output form of the formatting
// table, with Greek and Hebrew words in their own letters. Right and Left
// (and the View menu's Next and Previous) step to the next and previous
// record; a double click or Enter follows the reference under the caret; a
// topics window keeps the topics it came from on its topic stack, and Escape
// goes back through them. The text scrolls by itself (the window's verse
// scroll bar is hidden).

#include <string>
#include <vector>

#include "display/qt/text_window_kind.h"
#include "notes/record_charset.h"

namespace velmora {

struct FollowOutcome;

class RecordKind : public TextWindowKind {
  public:
    explicit RecordKind(TMdiChild& window);

    // Shows record item of the window's store kind and module.
    void Refresh(int item) override;
    // A verse-notes window follows the verse; the other stores are not keyed by verses.
    bool FollowVerse(int verse) override;
    bool Activate() override { return Follow(); }
    bool Key(int key, Qt::KeyboardModifiers modifiers) override;
    void Wheel(int steps) override;
    // The same entry in the next module of the store kind (the note sets in turn).
    bool RotateModule() override;

    // Another entry of the window's store kind, in module `module` of it.
    void ShowEntry(int module, int key);
    // Next (direction > 0) or previous record by the store's stepping rules.
    void Step(int direction);
    // Follows the reference at the caret (or the selection); false when
    // there was nothing to follow.
    bool Follow();
    // Back to the topic on top of the topic stack; false when it is empty.
    bool Back();

    // The store kind (0 Greek, 1 Hebrew, 2 topics, 4 verse notes), the
    // module within it and the record shown; the lines the record gave.
    int storeKind() const { return state_.noteType; }
    int module() const { return state_.notePtr; }
    int key() const { return state_.noteNmbr; }
    int lines() const { return lines_; }
    // The record's lines before formatting (what the copy commands take).
    const std::vector<std::string>& recordLines() const { return recordLines_; }

  private:
    void Show(int key);
    // Moves this window to another entry of its store kind; a topic left
    // for another topic goes on the topic stack.
    void MoveTo(int kind, int module, int key);
    void Open(const FollowOutcome& outcome);
    // Whether the window shows its text translated from the DOS character set.
    bool Translated() const;
    // The character set of the records shown.
    RecordCharset Charset() const;
    std::string ShortName() const;
    void ScrollBy(int lines);
    int LineHeight() const;

    int lines_ = 0;
    std::vector<std::string> recordLines_;
};

// The record behaviour of a window; null for the other kinds.
RecordKind* RecordOf(TMdiChild* window);

}  // namespace velmora
