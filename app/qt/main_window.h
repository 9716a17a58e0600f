#pragma once
// TMDIForm, the program's frame: a multiple-document main window whose
// children are the text windows. It carries the main menu with the command
// table (codes 1 to 100), the tool bar of the twelve function-key buttons,
// the status line and the arrangement of the windows, runs the start and end
// of the program, and dispatches every command.

#include <QMainWindow>
#include <QRect>
#include <QTimer>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "app/program_services.h"
#include "config/path_discovery.h"
#include "config/settings_context.h"
#include "config/settings_host.h"
#include "config/startup.h"
#include "display/qt/text_window_host.h"
#include "display/qt/text_window_services.h"
#include "search/qt/search_dialog_run.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QWidget;

namespace velmora {

class HelpViewer;
class TMdiChild;
class WindowRegistry;
class FileDialogs;
class FontChooser;
class DialogRunner;
struct DialogLook;

class TMDIForm : public QMainWindow,
                 public TextWindowHost,
                 public ScreenMetrics,
                 public MainWindowGeometry,
                 public MenuCheckMarks,
                 public FrameControls,
                 public SettingsDefaults,
                 public CloseRequest {
    Q_OBJECT
  public:
    explicit TMDIForm(ProgramServices& services, QWidget* parent = nullptr);
    ~TMDIForm() override;

    // The start of the program (FormShow): the early desktop pass,
    // initialisation, the full desktop pass, the default version. False when
    // the program cannot go on (the frame is then closing).
    bool FormShow(StartupUi* ui = nullptr);

    // Runs the command of a code (a menu item's click); false when the code
    // has no command or its item is disabled.
    bool RunCommand(int code);
    QAction* MenuItem(int code) const;
    QPushButton* Button(int k) const;  // 1..12
    QLabel* StatusLine() const { return statusLine_; }
    QWidget* ToolBarArea() const { return toolBar_; }
    QMdiArea* MdiArea() const { return area_; }
    WindowRegistry& registry() { return *registry_; }
    HelpViewer* helpViewer() const { return help_.get(); }
    SettingsContext& settingsContext() { return ctx_; }
    ProgramServices& services() { return services_; }
    FileDialogs& fileDialogs() { return *fileDialogs_; }
    DialogRunner& dialogs() { return *dialogs_; }
    // The look of the dialogs: the language's display font, the user's colours.
    DialogLook Look() const;
    // Opens the entry dialog in a mode (230 search range, 240 passage).
    void EntryDialog(int mode);
    // The search dialog (phrase or word search) over the search engine; a
    // search that found verses is left in its workspace and handed back.
    SearchDialogResult SearchDialog(bool phrase, SearchEngine& search);
    // Commands 28 and 29: the search dialog, then its results in a search window.
    void SearchCommand(bool phrase);

    // Arrangements.
    void ArrangeWindows();
    void ArrangeNewWindow(TMdiChild* child);
    // The height and width the arrangements share out (H and W).
    QSize ArrangeArea() const;
    // The tool-bar layout (FormResize); only once initialised.
    void FormResize();
    // Menu captions, tool-bar captions and the title from the message file.
    void RefreshCaptions() override;
    // Saves the current desktop file.
    void SaveDeskTop();

    // TextWindowHost.
    void RefreshStatus() override;
    void SyncWindows(TMdiChild* source, int verse) override;
    bool FirstToldOfNumbering(int version) override { return toldNumbering_.insert(version).second; }
    void ShowHelp(int helpId) override;
    // Keeps the help window off the menu bar.
    void PlaceHelp();
    void ChildActivated(TMdiChild* child) override;
    void ChildClosing(TMdiChild* child) override;
    bool SpeedKey(QKeyEvent* event) override;
    TMdiChild* OpenPassageWindow(int version, int verse, const DisplayFlags& flags) override;
    TMdiChild* OpenListWindow(const std::vector<int16_t>& list, int version, int verse,
                              const DisplayFlags& flags, int xrefVerse) override;
    TMdiChild* OpenNoteWindow(int type, int module, int item) override;
    TMdiChild* OpenPictureWindow(int module, int key) override;
    std::string DataDirectory() const override;
    // Opens the results of a search (see WindowRegistry::OpenSearchWindow)
    // and makes the window current; null when none could be made.
    TMdiChild* OpenSearchWindow(const std::vector<int16_t>& saved, const std::string& query,
                                int version, const DisplayFlags& flags, bool checking,
                                bool newWindow);
    void DisplayFlagsChanged(TMdiChild* child) override;
    // Appends the verse to the saved verse list (a text window's Ctrl+F9).
    void AddToVerseList(int verse) override;
    bool Initialised() const override { return services_.settings.window.Initialised; }
    void PrintWindow(TMdiChild* child) override;
    void PrintPicture(const QImage& picture, const std::string& title, bool asIs) override;
    // View > Maps: the topic that lists the maps.
    void ViewMaps();
    // The print dialog in a mode (PrintWhat, output/print_composer.h) and
    // the printer options dialog (main_print.cpp).
    void PrintCommand(int what);
    void PrinterOptionsCommand();

    // The note editor (main_editor.cpp): the Edit commands (22 to 25 and 57
    // the configuration), and what an editor asks of the frame.
    void EditCommand(int code);
    TMdiChild* OpenEditor(int type, int set, int key, const std::string& file) override;
    bool AskText(int captionMessage, std::string& text) override;
    std::string ChooseSaveFile(const std::string& suggested) override;
    std::string ChooseOpenFile(const std::string& suggested) override;
    void PrintSource(TMdiChild* child, const std::string& source) override;
    void EditorSaved(int type, int set, int key, bool configuration) override;
    // Every editor with changes is asked about (Yes saves, No discards,
    // Cancel keeps all open); false when one is to stay open.
    bool ConfirmEditorsClose();

    // The Options commands (main_options.cpp).
    void PreferencesCommand();
    void ColoursCommand();
    // Commands 46 to 50: a font through the font dialog.
    void FontCommand(int code);
    void SpeedKeysCommand();
    // The speed keys of the settings as shortcuts of the frame.
    void ApplySpeedKeys();

    // The Utilities commands (main_utilities.cpp): the calendar calculator,
    // the check of the module source, the copy of collections to the disk.
    void CalendarCommand();
    void VerifyCdCommand();
    void CopyToDiskCommand();
    // The Configure Button dialog of key k (1..12), and what it decides:
    // F k moves to the command's menu item, or leaves every item.
    void ConfigureButton(int k);
    void AssignFunctionKey(int k, int code);
    void ClearFunctionKey(int k);
    FontChooser& fontChooser() { return *fontChooser_; }

    // Opens the manual at a context (0: its contents).
    void ShowManual(int context);
    // The text window the commands act on (null when none is open).
    TMdiChild* CurrentChild() const;

    // ScreenMetrics, MainWindowGeometry.
    int ScreenWidth() override;
    int ScreenHeight() override;
    FrameRect Geometry() override;
    // The screen's area for windows (without panels and docks).
    QRect AvailableArea() const;
    void SetGeometry(const FrameRect& rect) override;
    // MenuCheckMarks.
    void CheckArrangement(int arrangement) override;
    void CheckSyncScrolling(bool on) override;
    void CheckDebug(bool on) override;
    // FrameControls.
    void SetHints(bool on) override;
    void SetToolBarVisible(bool on) override;
    void LayOutToolBar() override;
    void RefreshToolBar() override;
    void SetBusy(bool busy) override;
    // SettingsDefaults.
    void ApplyDefaultVersion(int version, bool footNotes, bool variants, bool strongs) override;
    void SetDefaultRange(const std::string& range) override;
    // Hands the default range to the search engine.
    void ApplySearchRange();
    void RefreshNamedRanges() override;
    // CloseRequest (after a fatal message).
    void RequestClose() override;

    // Set when the program has been asked to end (a fatal message, a failed start).
    bool closing() const { return closeRequested_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildMenus();
    void BuildToolBar();
    void BuildCommandTable();
    void UpdateCommandStates();
    bool CommandBuilt(int code) const;
    void ApplyFunctionKeyShortcuts();
    void ButtonClicked(int k);
    // The buttons' enabled state follows their commands' menu items.
    void EnableButtons();
    // The twelve buttons' text in the text colour.
    void ColourButtons();
    // The display code table rebuilt and every text window shown again.
    void RedisplayAll();
    // The colour table's system colours from the desktop's palette.
    void TakeSystemColours();
    // Font names this system does not know are dropped for the defaults.
    void DropUnknownFonts();
    // A first start (no desktop of the user's): a Bible at its beginning and
    // the function keys bound.
    void SeedFirstStart(int version);
    void ArrangementToggle(int code);
    void ToggleDisplayFlag(int code);
    void UpdateDisplayChecks();
    // A window just opened becomes the current and active one.
    void MakeCurrent(TMdiChild* child);
    void EnsureDisplaySlots();
    void FormClose();
    void Dispatch(int code);
    std::string CommandCaption(int code) const;
    // The commands of the menus as the menus name them, in menu order.
    std::vector<CommandEntry> MenuCommands() const;

    // Commands with dialogs (main_commands.cpp).
    void ViewPassage();
    void SearchSetRange();
    // View Next / View Previous: the current record window's next or previous record.
    void StepRecord(int direction);
    void SelectVersions();
    // File > Export > Verses to Clipboard.
    void ExportVerses();
    void DeskTopDialog(int mode);
    void DeskTopCreate();
    void CloseAllWindowsCommand();
    void ArrangeIcons();
    void About();

    // Note sets (main_note_sets.cpp): New Note Set, the import and export
    // of notes, topics and definitions (codes 3 to 5 and 8 to 10), Select
    // Notes; the note marker follows the chosen note sets.
    void NewNoteSetCommand();
    void TransferCommand(int code);
    void SelectNotesCommand();
    void ApplyNoteSets();
    void RedisplayNotes();

    // Verse lists (main_verse_lists.cpp): the editor, the file import and
    // export, the saved list in a list window.
    void EditVerseList();
    void LoadVerseListFile();
    void SaveVerseListFile(const std::vector<int>& verses, int version);
    void ExportSavedVerseList();
    void ViewVerseList();
    void ShowVerseList(int version);
    // The version verse lists are read and shown in: the current window's, else the default.
    int VerseListVersion() const;
    // Makes the version current with plain-text output; false when it cannot be used.
    bool UseVerseListVersion(int version);
    // The verses of the current list (the last list or search result).
    std::vector<int> CurrentVerseList() const;
    std::string QueryTitleFor(const std::vector<int>& verses) const;
    // The verse list file last read or written ("verse.lst" in the data folder at first).
    std::string VerseListPath() const;

    ProgramServices& services_;
    TextWindowServices windowServices_;
    SettingsContext ctx_;
    std::unique_ptr<WindowRegistry> registry_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<FileDialogs> fileDialogs_;
    std::unique_ptr<DialogRunner> dialogs_;
    std::unique_ptr<FontChooser> fontChooser_;
    QMdiArea* area_ = nullptr;
    QWidget* toolBar_ = nullptr;
    QWidget* statusArea_ = nullptr;
    QLabel* statusLine_ = nullptr;
    std::array<QPushButton*, 13> buttons_{};
    std::array<QAction*, kCommandCount + 1> actions_{};
    std::array<QMenu*, kCommandCount + 1> menus_{};
    std::vector<QAction*> speedKeys_;
    FrameRect asked_, placed_;  // the frame's place as asked for, and as given
    QAction* debugState_ = nullptr;
    QTimer timer_;        // arranges the windows once, a moment after a change
    QTimer searchTimer_;  // opens search results (not used yet)
    QTimer helpTestTimer_;
    bool vlrArrangement_ = false;
    bool arrangeOnResize_ = false;
    bool closeRequested_ = false;
    bool shutDown_ = false;
    bool started_ = false;  // the start ran to its end
    bool buttonDialogOpen_ = false;
    std::string verseListPath_;
    std::set<int> toldNumbering_;  // versions already named as numbered otherwise
    std::array<std::string, 3> transferRanges_;  // the last range of notes, topics, definitions
};

}  // namespace velmora
