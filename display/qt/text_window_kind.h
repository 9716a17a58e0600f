#pragma once
// What one kind of text window (one FormId) does on its own: how it shows its
// item and moves to a verse, its keys and scroll bar, and a few yes-or-no
// facts. TMdiChild keeps what every kind shares (widgets, state, scroll bar,
// timer, pop-up, display flags) and hands each kind-dependent step to the
// window's kind object. A new kind is a class derived from this one in a
// file of its own, and one line in MakeWindowKind (window_kinds.cpp).

#include <QScrollBar>
#include <memory>
#include <string>

#include "config/desktop_window.h"
#include "display/qt/text_window.h"

namespace velmora {

// The facts of a kind that need no code of their own.
struct WindowKindTraits {
    int formId = 0;
    bool itemIsVerse = false;         // the item number (NoteNmbr) is the verse shown
    bool followsSync = false;         // moves with the other windows (synchronised scrolling)
    bool closesOnEscape = true;       // Escape closes the window
    bool homeKeyHelp = false;         // Home shows the help page of the Home key
    bool rotatesVersions = false;     // Next Version steps through the chosen versions
    bool popupSeparator = true;       // the separator after Word Wrap is shown
    bool textScrolls = false;         // the text scrolls by itself (no verse scroll bar)
    bool hebrewReadingOrder = false;  // Hebrew words come in reading order (records)
};

class TextWindowKind {
  public:
    TextWindowKind(TMdiChild& window, const WindowKindTraits& traits);
    virtual ~TextWindowKind() = default;
    TextWindowKind(const TextWindowKind&) = delete;
    TextWindowKind& operator=(const TextWindowKind&) = delete;

    const WindowKindTraits& traits() const { return traits_; }

    // Shows the item (a passage: the verse), loading what it needs.
    virtual void Refresh(int item) = 0;
    // Moves to the verse: a passage stays within its loaded text when it can.
    virtual void MoveToVerse(int verse) { Refresh(verse); }
    // Another window moved to the verse with synchronised scrolling on;
    // false when this kind does not follow.
    virtual bool FollowVerse(int verse);
    // The verse (or item) at the top of the window.
    virtual int CurrentVerse() const { return traits_.itemIsVerse ? state_.noteNmbr : 0; }
    // The verse of the paragraph that holds the caret (the top one by default).
    virtual int CaretVerse() { return CurrentVerse(); }
    // Enter or a double click on the text; false when the kind has no use for it.
    virtual bool Activate() { return false; }
    // Next Version in a kind that steps through modules of its own instead
    // (a record window: the next module of its store kind); false otherwise.
    virtual bool RotateModule() { return false; }
    // Forgets the loaded text, so that the next Refresh loads it afresh.
    virtual void Clear() {}
    // The kind's own keys, after the keys every window knows; true when taken.
    virtual bool Key(int key, Qt::KeyboardModifiers modifiers) { return false; }
    // The scroll bar: set to a value (by a click, a key or a released thumb),
    // its thumb dragged to a value, the mouse wheel turned by steps.
    virtual void ScrollMoved(int value) {}
    virtual void SliderMoved(int value) {}
    virtual void Wheel(int steps) {}
    // Asked before the window closes (withCancel: the program, all windows or
    // a desktop is closing, and Cancel keeps everything open); false keeps
    // the window open. An editor with changes asks the person here.
    virtual bool ConfirmClose(bool withCancel) { return true; }
    // A kind that shows something else than the text box: the widget that
    // takes the focus once the window is shown (null: the text box).
    virtual QWidget* View() { return nullptr; }

  protected:
    // The window's parts a kind works with.
    int UseVersion() { return window_.UseVersion(); }
    void GoToVerse(int verse) { window_.GoToVerse(verse); }
    bool busy() const { return window_.busy(); }
    QScrollBar& scrollBar() { return *window_.scroll_; }
    void MoveScroll(int position) { window_.MoveScroll(position); }
    void SetScrollBarRange(int maximum) { window_.SetScrollBarRange(maximum); }
    void SetScrollPosition(int position) { window_.SetScrollPosition(position); }
    std::string Header() { return window_.Header(); }
    void ShowDocument() { window_.ShowDocument(); }
    void ShowText(const std::string& source) { window_.ShowText(source); }
    void ScrollToParagraph(int index) { window_.ScrollToParagraph(index); }
    void SetCaptionText(const std::string& caption) { window_.SetCaptionText(caption); }
    TextWindowHost& host() { return window_.host_; }
    // The plain text control (the debug display's, and the editor's).
    QPlainTextEdit& memo() { return *window_.memo_; }
    const QPlainTextEdit& memo() const { return *window_.memo_; }
    // The window shows its plain text control alone, editable.
    void ShowMemoForEditing();
    // The text box's paragraph at the control's caret (0: none).
    int CaretParagraph();

    TMdiChild& window_;
    TextWindowServices& services_;
    WindowDescription& state_;
    TextBox& box_;

  private:
    const WindowKindTraits traits_;
};

// The behaviour of a window of kind formId (kinds without their own class
// yet keep their item number and show nothing).
std::unique_ptr<TextWindowKind> MakeWindowKind(TMdiChild& window, int formId);

}  // namespace velmora
