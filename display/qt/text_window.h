#pragma once
// TMdiChild, the text window: one child of the main window's multiple-
// document area. Every view the user opens is one, told apart by its kind
// (FormId): 5 is a passage of a Bible version. The window owns what every
// kind shares: its display state, the rich-text control MWPBox, the plain
// MemoBox of the debug state, a scroll bar, its pop-up menu, its display
// timer and the display flags. What a kind does on its own (showing its item,
// its keys, its scroll bar's meaning, its caption) is its TextWindowKind
// (text_window_kind.h), to which the window hands those steps.

#include <QMdiSubWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <string>

#include "config/desktop_window.h"
#include "display/qt/text_window_host.h"
#include "display/qt/text_window_services.h"
#include "display/text_box.h"

class QMenu;
class QAction;
class QPlainTextEdit;
class QScrollBar;

namespace velmora {

class MwpBox;
class TextWindowKind;

// Help contexts of the window kinds.
constexpr int kHelpPassage = 92;
constexpr int kHelpVerseList = 91;
constexpr int kHelpSearch = 90;
constexpr int kHelpRecord = 93;
constexpr int kHelpPicture = 99;
constexpr int kHelpEditor = 39;
constexpr int kHelpHomeKey = 1019;

class TMdiChild : public QMdiSubWindow {
    Q_OBJECT
  public:
    TMdiChild(TextWindowServices& services, TextWindowHost& host, int windowNumber, int kind,
              QWidget* parent = nullptr);
    ~TMdiChild() override;

    // Fills the state of a new window and loads its content.
    void InitChild(int kind, int helpId, const std::string& noteLang, int noteType, int noteSet,
                   int item, const std::string& fileName, int version);
    // Sets the current verse or item and shows it again.
    void Refresh(int item);
    // The same, leaving the active window where it is (another window changed
    // what this one shows: a note was saved).
    void RefreshInBackground(int item);
    // Moves to the verse: within the loaded text when it is there.
    void MoveToVerse(int verse);
    // Another window moved to the verse (synchronised scrolling); false when
    // this window's kind does not follow.
    bool FollowVerse(int verse);
    // Synchronises the other windows, then moves to the verse.
    void GoToVerse(int verse);
    // Shows the verse in another version (or moves, when it is the same).
    void ShowVersionAt(int version, int verse);
    // Opens the current verse (a list window: its verses) in another version.
    void OpenInVersion(int version);
    // A verse of another version (display slot) as this window's version
    // numbers the same reference.
    int VerseFrom(int version, int verse);
    // A verse of this window as the current Bible version numbers it.
    int VerseInCurrentBible(int verse);
    // The version-dependent state (flags the version lacks, the pop-up) again.
    void VersionStateChanged();
    // The verse (or item) at the top of the window.
    int CurrentVerse() const;
    // Keys of every window, before the kind's own handler; true when taken.
    bool FormKeyDown(QKeyEvent* event);
    // Copy (Ctrl+C) and Select All (Ctrl+A) in the text box; true when taken.
    bool SelectionKey(QKeyEvent* event);
    // Puts the selection on the clipboard as plain text, rich text and HTML
    // (nothing when nothing is selected).
    void CopySelection();

    // Display flags: each toggle stores the new value as the default for new
    // windows too and shows the window again at the same verse.
    void ToggleStrongs();
    void ToggleFootNotes();
    void ToggleVariants();
    void ToggleWordWrap();
    void SetDisplayFlags(const DisplayFlags& flags);
    DisplayFlags displayFlags() const;
    // Opens a verse-list window on the cross references of the verse under
    // the caret.
    void ShowCrossReferences();
    // Opens a passage window at the verse under the caret with this window's flags.
    void ShowContext();
    // Adds the verse under the caret to the saved verse list.
    void AddCaretVerseToList();
    // The verse of the paragraph that holds the caret (the top one by default).
    int CaretVerse();
    // Asked before the window closes (see TextWindowKind::ConfirmClose).
    bool ConfirmClose(bool withCancel);
    // Kinds 5 to 7: on to the next chosen version with as many verses.
    void RotateCarousel();
    // Version features that the toggles need (the current version's).
    bool StrongsAvailable();
    bool FootNotesAvailable();
    bool VariantsAvailable();

    // The state as a desktop file stores it (with the window's rectangle).
    WindowDescription Describe() const;
    const WindowDescription& state() const { return state_; }
    WindowDescription& state() { return state_; }
    int windowNumber() const { return windowNumber_; }
    int kind() const { return state_.formId; }
    // What the window's kind does on its own.
    const TextWindowKind& behaviour() const { return *kind_; }
    TextWindowKind& behaviour() { return *kind_; }
    bool busy() const { return busy_; }
    QString caption() const { return caption_; }
    const TextBox& textBox() const { return box_; }
    MwpBox* mwpBox() const { return mwp_; }
    QScrollBar* verseScrollBar() const { return scroll_; }
    QMenu* popupMenu() const { return popup_; }

    // The display timer: after a synchronised move, and after every display.
    void StartDisplayTimer(int ms = 300);
    void StopDisplayTimer();
    // Runs what the display timer does, now (the timer is stopped).
    void FireDisplayTimer();

    // Set while the window closes as part of closing all windows.
    bool closingAll = false;
    // Set once the window is being destroyed; the registry skips it.
    bool destroying = false;

    // Makes the window's version current with its flags (engine call group).
    int UseVersion();
    // Prepares the pop-up menu again (captions, visibility, submenus).
    void PreparePopup();
    // Ticks the note sets of the pop-up that have a note on the current verse.
    void TickNotedSets();
    // The scroll position of a text that scrolls by itself (a record window),
    // as a desktop keeps it.
    int TextScroll() const;
    void SetTextScroll(int position);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    friend class TextWindowKind;  // the kinds work with the window's parts

    void SetKind(int kind);
    void BuildWidgets();
    void BuildPopup();
    void OnPopup(int tag);
    // The pop-up's copy commands (Copy, Append, Copy Window, Copy as Rich Text).
    void CopyCommand(int tag);
    void OnScrollChanged(int value);
    void OnSliderMoved(int value);
    void OnWheel(int steps);
    void OnDisplayTimer();
    void ClearUnsupportedFlags();
    void RedrawAtSameVerse();
    void TellOtherNumbering();
    // Flips a display flag, stores it as the default of new windows, shows again.
    void ToggleFlag(bool& flag, bool& newWindowDefault);

    // Showing the text box (text_window_display.cpp).
    std::string Header();
    void ShowDocument();
    // Shows a source of the window's own instead of the text box's.
    void ShowText(const std::string& source);
    void ScrollToParagraph(int index);
    void SetCaptionText(const std::string& caption);
    void MoveScroll(int newPosition);
    void SetScrollBarRange(int maximum);
    void SetScrollPosition(int position);

    TextWindowServices& services_;
    TextWindowHost& host_;
    const int windowNumber_;
    WindowDescription state_;
    TextBox box_;
    std::unique_ptr<TextWindowKind> kind_;
    MwpBox* mwp_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QMenu* popup_ = nullptr;
    QMenu* versionMenu_ = nullptr;
    QMenu* noteMenu_ = nullptr;
    std::array<QAction*, 22> popupActions_{};
    QTimer displayTimer_;
    bool busy_ = true;
    bool inBackground_ = false;  // the next display does not raise the window
    int lastScroll_ = -1;
    bool updatingScroll_ = false;  // the window itself moves the scroll bar
    bool tracking_ = false;
    int topParagraph_ = 1;
    QString caption_;
};

}  // namespace velmora
