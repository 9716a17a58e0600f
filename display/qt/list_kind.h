#pragma once
// What the windows of verse lists (kind 6: cross references, verse lists)
// and of search results (kind 7) share: a page of the list's verses from the
// entry at the top, each with its reference, under a header line; a scroll
// bar that counts entries; keys that move by entry and by page; Enter or a
// double click opening the verse in a passage window. The list is the
// window's verse list (WindowDescription::verseList, element 0 the count).

#include <string>

#include "display/qt/text_window_kind.h"
#include "display/verse_list_page.h"

namespace velmora {

class ListKind : public TextWindowKind {
  public:
    ListKind(TMdiChild& window, const WindowKindTraits& traits);

    // Shows the list with the verse's entry at the top (where it was when
    // the verse is not in the list).
    void Refresh(int verse) override;
    bool FollowVerse(int verse) override;
    int CurrentVerse() const override;
    int CaretVerse() override;
    bool Activate() override;
    bool Key(int key, Qt::KeyboardModifiers modifiers) override;
    void ScrollMoved(int value) override;
    void SliderMoved(int value) override;
    void Wheel(int steps) override;

    // The entry at the top, the entries of the list, the page shown.
    int top() const { return top_; }
    int count() const { return ListCount(state_.verseList); }
    const ListPage& page() const { return page_; }
    // The verse of an entry (0 outside the list).
    int VerseAt(int entry) const;
    // Shows the page that starts at entry top.
    void ShowFrom(int top);

  protected:
    // Before a page is shown: the entries up to last are settled (search
    // results check them against the text).
    virtual void Settle(int last) {}
    // The line of one verse of the list (a status of GetVerseText).
    virtual int VerseLine(int verse, std::string& line);
    // The header line above the verses, and the caption with an entry at the top.
    virtual std::string HeaderText() = 0;
    virtual std::string Caption(int entry) = 0;
    // The short name of the window's version.
    std::string VersionName();
    // The name form of references chosen in the preferences.
    int ReferenceForm() const;

  private:
    // Moves the top by delta entries, the other windows following.
    void MoveBy(int delta);
    void MoveTo(int entry);

    int top_ = 1;
    ListPage page_;
};

// The list behaviour of a window; null for the other kinds.
const ListKind* ListOf(const TMdiChild* window);

}  // namespace velmora
