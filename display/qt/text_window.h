#pragma once
// TMdiChild, the text window: one child of the main window's multiple-
// document area. Every view the user opens is one, told apart by its kind
// (FormId): 5 is a passage of a Bible version. The window owns its display
// state, the rich-text control MWPBox, the plain MemoBox of the debug state, a
// scroll bar that counts verses, its pop-up menu and its display timer.

#include <QMdiSubWindow>
#include <QTimer>
#include <array>
#include <string>

#include "config/desktop_window.h"
#include "display/passage_navigation.h"
#include "display/qt/text_window_host.h"
#include "display/qt/text_window_services.h"
#include "display/text_box.h"

class QMenu;
class QAction;
class QPlainTextEdit;
class QScrollBar;

namespace velmora {

class MwpBox;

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
    TMdiChild(TextWindowServices& services, TextWindowHost& host, int windowNumber,
              QWidget* parent = nullptr);
    ~TMdiChild() override;

    // Fills the state of a new window and loads its content.
    void InitChild(int kind, int helpId, const std::string& noteLang, int noteType, int noteSet,
                   int item, const std::string& fileName, int version);
    // Sets the current verse or item and shows it again.
    void Refresh(int item);
    // Kind 5: makes the verse current, loading blocks as needed.
    void ShowPassageAt(int verse);
    // Moves to the verse: within the loaded blocks when it is there.
    void MoveToVerse(int verse);
    // Synchronises the other windows, then moves to the verse.
    void GoToVerse(int verse);
    // Shows the verse in another version (or moves, when it is the same).
    void ShowVersionAt(int version, int verse);
    // The version-dependent state (flags the version lacks, the pop-up) again.
    void VersionStateChanged();
    // The verse (or item) at the top of the window.
    int CurrentVerse() const;
    // Keys of a passage window; true when taken.
    bool PassageKey(int key, Qt::KeyboardModifiers modifiers);
    // Keys of every window, before the kind's own handler; true when taken.
    bool FormKeyDown(QKeyEvent* event);

    // Display flags: each toggle stores the new value as the default for new
    // windows too and shows the window again at the same verse.
    void ToggleStrongs();
    void ToggleFootNotes();
    void ToggleVariants();
    void ToggleWordWrap();
    void SetDisplayFlags(const DisplayFlags& flags);
    DisplayFlags displayFlags() const;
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
    bool busy() const { return busy_; }
    QString caption() const { return caption_; }
    // The two loaded blocks.
    const std::array<PassageBlock, 2>& blocks() const { return slots_; }
    int blockMode() const { return blockMode_; }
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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void BuildWidgets();
    void BuildPopup();
    void OnPopup(int tag);
    void OnScrollChanged(int value);
    void OnSliderMoved(int value);
    void OnWheel(int steps);
    void OnDisplayTimer();
    void MoveScroll(int newPosition);
    void ClearUnsupportedFlags();
    void RedrawAtSameVerse();
    void ApplyWordWrap();

    // Passage display (passage_view.cpp).
    void LoadBlock(int slot, PassageBlock block, int insertAt);
    bool VerseLoaded(int verse) const;
    int FirstLoaded() const;
    int LoadedCount() const;
    void ShowDocument();
    void ScrollToVerse(int verse);
    void ScrollToParagraph(int index);
    void SetCaption();
    void SetScrollRange();
    void SetScrollPosition(int position);
    std::string Header();

    TextWindowServices& services_;
    TextWindowHost& host_;
    const int windowNumber_;
    WindowDescription state_;
    TextBox box_;
    MwpBox* mwp_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QMenu* popup_ = nullptr;
    QMenu* versionMenu_ = nullptr;
    std::array<QAction*, 22> popupActions_{};
    QTimer displayTimer_;
    bool busy_ = true;
    int lastScroll_ = -1;
    bool updatingScroll_ = false;  // the window itself moves the scroll bar
    bool tracking_ = false;
    std::array<PassageBlock, 2> slots_{};
    int blockMode_ = kBlockChapters;
    int topParagraph_ = 1;
    QString caption_;
};

}  // namespace velmora
