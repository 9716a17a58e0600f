// The commands of TMDIForm, the start of the program (FormShow) and its end
// (FormClose).

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>

#include "app/command_table.h"
#include "app/first_start.h"
#include "app/program_version.h"
#include "app/qt/main_window.h"
#include "app/qt/select_version_dialog.h"
#include "app/version_selection.h"
#include "app/window_arrangement.h"
#include "config/desktop_file.h"
#include "config/message_startup.h"
#include "config/program_start.h"
#include "config/qt/desktops_dialog.h"
#include "display/colour_index.h"
#include "display/qt/help_viewer.h"
#include "display/qt/record_kind.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"
#include "engine/fatal.h"
#include "engine/guarded.h"
#include "notes/qt/entry_dialog.h"
#include "output/qt/export_dialog.h"
#include "platform/path_util.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/qt_system_colours.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// Unpacks a colour-table value: red in the low byte, then green, then blue in bits 16 to 23.
QColor ToColour(uint32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The entry dialog's view of the text windows.
class FrameEntryWindows : public EntryWindows {
  public:
    explicit FrameEntryWindows(TMDIForm& frame) : frame_(frame) {}
    int OpenWindowCount() override { return frame_.registry().openCount(); }
    // True only when a window is current, is of the given kind, and its noteType equals the module
    // type.
    bool ActiveWindowMatches(int kind, int moduleType) override {
        TMdiChild* c = frame_.CurrentChild();
        return c && c->kind() == kind && c->state().noteType == moduleType;
    }
    void MoveActiveWindow(int module, int entry) override {
        TMdiChild* c = frame_.CurrentChild();
        if (!c) return;
        // A record window moves to the entry. Any other window is asked to show the module at that
        // entry as a version position.
        if (RecordKind* record = RecordOf(c)) {
            record->ShowEntry(module, entry);
        } else {
            c->ShowVersionAt(module, entry);
        }
    }
    void OpenBibleWindow(int version, int verse) override {
        const MainWindowSettings& w = frame_.services().settings.window;
        frame_.OpenPassageWindow(version, verse,
                                 {w.DefaultStrongs, w.DefaultFootNotes, w.DefaultVariants});
    }
    // Only passage, verse-list and search windows carry a version. Any other kind, or no current
    // window, gives -1.
    int ActiveWindowVersion() override {
        TMdiChild* c = frame_.CurrentChild();
        if (!c) return -1;
        const int kind = c->kind();
        const bool bible =
            kind == kPassageWindow || kind == kVerseListWindow || kind == kSearchWindow;
        return bible ? c->state().versionId : -1;
    }
    void OpenRecordWindow(int type, int module, int entry) override {
        frame_.OpenNoteWindow(type, module, entry);
    }
    void ModuleChosen() override {
        // The desktop is saved at once, so the chosen module is kept, and the named ranges are
        // rebuilt for it.
        frame_.SaveDeskTop();
        frame_.RefreshNamedRanges();
    }
    void DefaultRangeChanged() override {
        frame_.RefreshNamedRanges();
        frame_.RefreshStatus();
    }

  private:
    TMDIForm& frame_;
};

// The search dialog's view of the main window.
class FrameSearchHost : public SearchDialogHost {
  public:
    explicit FrameSearchHost(TMDIForm& frame) : frame_(frame) {}
    // The search range is asked for through the entry dialog in its search-range mode.
    void AskSearchRange() override { frame_.EntryDialog(kEntrySearchRange); }
    void VersionChosen() override {
        frame_.SaveDeskTop();
        frame_.RefreshNamedRanges();
    }
    void ShowHelp(int context) override { frame_.ShowHelp(context); }

  private:
    TMDIForm& frame_;
};

class FrameVersionHost : public VersionSelectionHost {
  public:
    explicit FrameVersionHost(TMDIForm& frame) : frame_(frame) {}
    void ShowNotice(const std::string& path) override { Show(path); }
    void ShowReadMe(const std::string& path) override { Show(path); }
    void SaveDeskTop() override { frame_.SaveDeskTop(); }
    bool RangeHolds(const std::string& range) override {
        bool holds = false;
        // holds stays false unless SetSearchRange completes inside Guarded and reports ok.
        Guarded([&] { holds = frame_.services().search.SetSearchRange(range).ok; });
        return holds;
    }
    // Every window first learns that the versions changed. In the VLR-style arrangement, the first
    // Bible-version window then becomes current. Last, a current passage window showing another
    // version is moved to the default version: the default display flags are applied, and
    // VerseInSlot maps its current verse into the new version.
    void VersionsChanged(int defaultVersion) override {
        WindowRegistry& registry = frame_.registry();
        for (TMdiChild* c : registry.Children()) c->VersionStateChanged();
        if (frame_.services().settings.window.WindowArrangement == kArrangeVlrStyle) {
            for (TMdiChild* c : registry.Children()) {
                if (c->state().noteType == kBibleVersion) {
                    registry.SetCurrent(c);
                    break;
                }
            }
        }
        TMdiChild* c = frame_.CurrentChild();
        if (c && c->kind() == kPassageWindow && c->state().versionId != defaultVersion) {
            const MainWindowSettings& w = frame_.services().settings.window;
            c->SetDisplayFlags({w.DefaultStrongs, w.DefaultFootNotes, w.DefaultVariants});
            const int verse =
                frame_.services().ops.VerseInSlot(c->state().versionId, c->CurrentVerse(), defaultVersion);
            c->ShowVersionAt(defaultVersion, verse);
        }
        frame_.RefreshNamedRanges();
        frame_.RefreshStatus();
    }

  private:
    void Show(const std::string& path) {
        if (frame_.dialogs().pending()) return;  // scripted runs do not stop for files
        ShowTextFile(&frame_, frame_.Look(), path, ToQt(BaseName(path)));
    }
    TMDIForm& frame_;
};

}  // namespace

// The font comes from the settings, else from the language's display font, else "DejaVu Sans", at
// size 10. The colours are the settings' table indexes, resolved with the system colours.
DialogLook TMDIForm::Look() const {
    const ProgramSettings& s = services_.settings;
    DialogLook look;
    look.valid = true;
    std::string font =
        s.DisplayFontName.empty() ? services_.state.language.displayFont : s.DisplayFontName;
    look.font = ProgramFont(font.empty() ? "DejaVu Sans" : font, 10);
    look.background = ToColour(ColourIndexRgb(s.options.BackgroundColour, &s.systemColours));
    look.text = ToColour(ColourIndexRgb(s.options.TextColour, &s.systemColours));
    return look;
}

// Returns false for a code without a menu item, a disabled item, or an entry that opens a menu. A
// checkable item is triggered so that its mark flips before the command runs; any other item is
// dispatched directly.
bool TMDIForm::RunCommand(int code) {
    QAction* a = MenuItem(code);
    if (!a || !a->isEnabled() || Command(code).isMenu) return false;
    if (a->isCheckable()) {
        a->trigger();  // toggles the mark, then runs the command
    } else {
        Dispatch(code);
    }
    return true;
}

QAction* TMDIForm::MenuItem(int code) const {
    // actions_ is indexed by the command code itself; codes outside 1 to kCommandCount give null.
    return code >= 1 && code <= kCommandCount ? actions_[code] : nullptr;
}

QPushButton* TMDIForm::Button(int k) const {
    // Buttons are indexed by key number 1 to 12; any other number gives null.
    return k >= 1 && k <= 12 ? buttons_[k] : nullptr;
}

void TMDIForm::Dispatch(int code) {
    // Each command runs inside Guarded, and the status line is refreshed after any code, including
    // codes that do nothing.
    Guarded([&] {
        switch (code) {
            case 3:
            case 4:
            case 5:
            case 8:
            case 9:
            case 10:
                TransferCommand(code);
                break;
            case 6:
                LoadVerseListFile();
                break;
            case 11:
                ExportSavedVerseList();
                break;
            case 12:
                ExportVerses();
                break;
            case 14:
            case 15:
            case 16:
            case 17:
            case 18:
                // Print codes 14 to 18 become print selectors 0 to 4.
                PrintCommand(code - 14);
                break;
            case 19:
            case 44:
                PrinterOptionsCommand();
                break;
            case 20:
                close();
                break;
            case kEditNoteCommand:
            case kEditTopicCommand:
            case kEditDefinitionCommand:
            case kEditTextFileCommand:
            case kEditConfigurationCommand:
                EditCommand(code);
                break;
            case 26:
                EditVerseList();
                break;
            case 28:
            case 29:
                // Code 28 passes true (phrase search) and code 29 passes false.
                SearchCommand(code == 28);
                break;
            case 30:
                EntryDialog(kEntrySearchRange);
                break;
            case 32:
                EntryDialog(kEntryPassage);
                break;
            case 33:
                ViewVerseList();
                break;
            case 34:
                EntryDialog(kEntryNote);
                break;
            case 35:
                EntryDialog(kEntryDefinition);
                break;
            case 36:
                EntryDialog(kEntryTopic);
                break;
            case 37:
                ViewMaps();
                break;
            case 38:
            case 39:
                // Code 38 steps the current record window one entry forward and code 39 one entry
                // back.
                StepRecord(code == 38 ? 1 : -1);
                break;
            case 40:
                SelectVersions();
                break;
            case 41:
                SelectNotesCommand();
                break;
            case kDisplayFontCommand:
            case kFixedDisplayFontCommand:
            case kPrinterFontCommand:
            case kFixedPrinterFontCommand:
            case kEditorFontCommand:
                FontCommand(code);
                break;
            case kColoursCommand:
                ColoursCommand();
                break;
            case kPreferencesCommand:
                PreferencesCommand();
                break;
            case kSpeedKeysCommand:
                SpeedKeysCommand();
                break;
            case 54:
            case 55:
            case 56:
                ToggleDisplayFlag(code);
                break;
            case 59:
            case 60:
            case 61:
            case 62:
            case 63:
                ArrangementToggle(code);
                break;
            case 64:
                // The action's checked state has already been flipped by trigger() in RunCommand,
                // so the setting takes the new mark.
                services_.settings.window.SyncScrolling = actions_[64]->isChecked();
                break;
            case 65:
                CloseAllWindowsCommand();
                break;
            case 66:
                ArrangeIcons();
                break;
            case 68:
                DeskTopDialog(static_cast<int>(DeskTopsMode::Load));
                break;
            case 69:
                DeskTopDialog(static_cast<int>(DeskTopsMode::Merge));
                break;
            case 70:
                DeskTopDialog(static_cast<int>(DeskTopsMode::Save));
                break;
            case 71:
                DeskTopCreate();
                break;
            case 72:
                DeskTopDialog(static_cast<int>(DeskTopsMode::Delete));
                break;
            case kCopyToDiskCommand:
                CopyToDiskCommand();
                break;
            case kVerifyCdCommand:
                VerifyCdCommand();
                break;
            case kCalendarCommand:
                CalendarCommand();
                break;
            case 74:
                NewNoteSetCommand();
                break;
            case 97:
                ShowManual(kMainWindowHelp);
                break;
            case 98:
                ShowManual(0);
                break;
            case 99:
                ShowManual(1);
                break;
            case 100:
                About();
                break;
            default:
                break;
        }
    });
    RefreshStatus();
}

void TMDIForm::StepRecord(int direction) {
    // RecordOf gives null for a window that is not a record window, or for no window, and then
    // nothing happens.
    if (RecordKind* record = RecordOf(CurrentChild())) record->Step(direction);
}

void TMDIForm::EntryDialog(int mode) {
    // The adapter and the model live on this stack frame only for the length of the dialog, which
    // holds references to them.
    FrameEntryWindows windows(*this);
    EntryDialogModel model(services_.ops, services_.messages, services_.settings, services_.history,
                           windows, mode);
    TDialogBox dialog(this, Look(), model);
    dialog.onHelp = [this, &model] { ShowHelp(model.info().helpContext); };
    // Dialogs opened from inside the entry dialog go through the same runner as the entry dialog
    // itself.
    dialog.runDialog = [this](QDialog& d) { return dialogs_->Run(d); };
    dialogs_->Run(dialog);
}

SearchDialogResult TMDIForm::SearchDialog(bool phrase, SearchEngine& search) {
    FrameSearchHost host(*this);
    SearchDialogServices s{services_.ops, services_.messages, services_.settings, services_.history,
                           search};
    return RunSearchDialog(this, Look(), *dialogs_, s, host, phrase);
}

void TMDIForm::SearchCommand(bool phrase) {
    SearchEngine& search = services_.search;
    const SearchDialogResult r = SearchDialog(phrase, search);
    // Nothing opens unless the dialog reports a search ready; r.newWindow chooses a new window
    // over reusing one.
    if (!r.ready) return;
    const MainWindowSettings& w = services_.settings.window;
    OpenSearchWindow(r.saved, w.SearchText, r.version,
                     {w.DefaultStrongs, w.DefaultFootNotes, w.DefaultVariants},
                     search.state().verifyNow, r.newWindow);
}

void TMDIForm::SelectVersions() {
    FrameVersionHost host(*this);
    VersionSelection model(services_.ops, services_.messages, services_.settings, host);
    TSelectVersion dialog(this, Look(), services_.messages, model);
    dialog.onHelp = [this] { ShowHelp(kSelectVersionsHelp); };
    dialogs_->Run(dialog);
}

void TMDIForm::DeskTopDialog(int mode) {
    // Loading another desktop closes the windows: editors with changes first.
    if (static_cast<DeskTopsMode>(mode) == DeskTopsMode::Load && !ConfirmEditorsClose()) return;
    TDeskTops model(ctx_, static_cast<DeskTopsMode>(mode));
    if (static_cast<DeskTopsMode>(mode) == DeskTopsMode::Save) {
        // Nothing to save into yet (a first start): name a new desktop instead.
        model.Fill();
        if (model.entries().empty()) return DeskTopCreate();
    }
    DeskTopsDialog dialog(this, Look(), services_.messages, model);
    dialog.onHelp = [this] { ShowHelp(kDeskTopsHelp); };
    dialogs_->Run(dialog);
    // Loading or merging can change the note sets, the display flags and the status, so all three
    // are applied again after any mode.
    ApplyNoteSets();
    UpdateDisplayChecks();
    RefreshStatus();
}

void TMDIForm::DeskTopCreate() {
    TNewDeskTop model(ctx_);
    NewDeskTopDialog dialog(this, Look(), services_.messages, model);
    dialog.onHelp = [this] { ShowHelp(kNewDeskTopHelp); };
    dialogs_->Run(dialog);
    RefreshStatus();
}

void TMDIForm::SaveDeskTop() {
    std::string& path = services_.settings.window.DeskTopFileName;
    // path refers to the setting itself, so a name that ResetToDefaultDeskTop stores there is the
    // one that gets written.
    if (path.empty()) ResetToDefaultDeskTop(ctx_);
    WriteDeskTopFile(ctx_, path);
}

void TMDIForm::CloseAllWindowsCommand() {
    if (!ConfirmEditorsClose()) return;
    // Editors with changes are asked about first. The desktop is written before the windows close,
    // so it still lists them.
    SaveDeskTop();
    registry_->CloseAllChildren();
}

void TMDIForm::About() {
    std::string title = services_.messages.MessageTitle(5);
    std::string text = services_.messages.MessageText(5);
    // A missing message title falls back to a fixed one; the version and build date are always
    // shown.
    if (title.empty()) title = "About Velmora Text";
    services_.platform.messages.Show(MessageKind::Information, title,
                                     std::string(kApplicationTitle) + " " + kProgramVersion + " (" +
                                         kProgramBuildDate + ")\n\n" + text);
}

// ---------------------------------------------------------------- start and end

bool TMDIForm::FormShow(StartupUi* ui) {
    MainWindowSettings& w = services_.settings.window;
    // Initialised stays false while start-up runs; StartProgram and the desktop read see it that
    // way.
    w.Initialised = false;
    ctx_.dataDir = services_.state.hdPath;
    // Program defaults before the first read of a desktop.
    w.BookNameMode = 3;
    w.MenuCaptionMode = 1;
    w.ToolBarMode = kTextToolBar;
    w.WordWrap = w.ShowHints = w.ShowToolBar = w.TranslateNotes = true;
    w.NewWindowFlg = false;

    StartupServices s{services_.ops,
                      services_.ctl,
                      services_.messages,
                      services_.settings,
                      services_.state,
                      services_.catalog,
                      ui};
    // The window's steps between Initialise and the full desktop pass.
    class Window : public StartupWindow {
      public:
        explicit Window(TMDIForm& frame) : frame_(frame) {}
        void LayOut() override {
            MainWindowSettings& w = frame_.services_.settings.window;
            // The whole of the screen's usable area: maximised, until a
            // desktop says otherwise.
            const QRect area = frame_.AvailableArea();
            frame_.SetGeometry(FrameRect{0, 0, area.width(), area.height()});
            const QSize a = frame_.ArrangeArea();
            // The VLR-style window sizes are derived from the area left for child windows once the
            // frame has its full size, and are stored as 16-bit settings.
            VlrSizes vlr = DefaultVlrSizes(a.width(), a.height());
            w.VlrStyleHeight = static_cast<uint16_t>(vlr.height);
            w.VlrStyleWidth = static_cast<uint16_t>(vlr.width);
            frame_.LayOutToolBar();
        }
        // Lets StartProgram stop early when a close was requested while it ran.
        bool CloseRequested() override { return frame_.closeRequested_; }

      private:
        TMDIForm& frame_;
    } window(*this);
    const int result = StartProgram(s, ctx_, &window);
    // A failed start (-1) or an unavailable default version closes the window. kStartupEnded, or a
    // close already requested, only stops without another close request.
    if (result == -1 || result == kDefaultVersionUnavailable) {
        RequestClose();
        return false;
    }
    if (result == kStartupEnded || closeRequested_) return false;
    DropUnknownFonts();
    const int version = w.DefaultVersion;
    // A first start (no desktop saved yet) works with every installed version.
    auto& versions = services_.settings.options.Versions;
    const std::string& desk = w.DeskTopFileName;
    const bool firstStart =
        desk.empty() || !services_.platform.fs.Exists(services_.platform.fs.Resolve(desk));
    // Example: a Versions array of 4 slots, 5 installed versions and default version 2. Then count
    // is min(5, 4) = 4, the array is filled with -1, and slot 0 gets 2. Ids 0, 1 and 3 fill slots
    // 1 to 3, and id 2 is skipped, giving {2, 0, 1, 3}.
    if (firstStart) {
        const int count = std::min<int>(services_.settings.modules.Count(kBibleVersion),
                                        static_cast<int>(versions.size()));
        versions.fill(-1);
        versions[0] = version;
        for (int id = 0, slot = 1; id < count && slot < static_cast<int>(versions.size()); ++id) {
            if (id != version) versions[slot++] = id;
        }
    } else if (versions[0] < 0 && services_.settings.modules.Count(kBibleVersion) > 0) {
        versions[0] = version;
    }
    RefreshNamedRanges();
    ApplyNoteSets();
    UpdateCommandStates();
    if (firstStart && services_.state.seedFirstDesktop) SeedFirstStart(version);
    RefreshCaptions();
    ColourButtons();
    CheckArrangement(w.WindowArrangement);
    CheckSyncScrolling(w.SyncScrolling);
    UpdateDisplayChecks();
    // These flags are set only after the window is laid out and its menu checks are applied.
    arrangeOnResize_ = true;
    vlrArrangement_ = w.WindowArrangement == kArrangeVlrStyle;
    // started_ lets FormClose save the desktop and lets closeEvent ask about editors; before this
    // point neither happens.
    started_ = true;
    RefreshStatus();
    return true;
}

void TMDIForm::SeedFirstStart(int version) {
    ::velmora::SeedFirstStart(services_.settings.options, IsDarkPalette(QApplication::palette()));
    ApplyFunctionKeyShortcuts();
    const MainWindowSettings& w = services_.settings.window;
    TMdiChild* bible =
        OpenPassageWindow(version, 1, {w.DefaultStrongs, w.DefaultFootNotes, w.DefaultVariants});
    // The Bible fills the frame; windows opened later cascade over it.
    if (bible && w.WindowArrangement == kArrangeNone) {
        const QSize a = ArrangeArea();
        bible->setGeometry(0, 0, a.width(), a.height());
    }
    // Kept at once, so that what the user changes from here on is theirs.
    SaveDeskTop();
}

void TMDIForm::FormClose() {
    // closeEvent and any other caller can reach this more than once; only the first call does the
    // work.
    if (shutDown_) return;
    shutDown_ = true;
    // A failure while saving or closing windows gives a warning instead of leaving the function,
    // and the help viewer is closed in either case.
    try {
        services_.settings.window.Initialised = false;
        if (started_) SaveDeskTop();
        registry_->CloseAllWindows();
    } catch (...) {
        services_.platform.messages.Show(MessageKind::Warning, kApplicationTitle,
                                         "Forced Shutdown in Progress");
    }
    help_->close();
}

void TMDIForm::closeEvent(QCloseEvent* event) {
    // Editors are asked about only during a normal close of a started program; before start-up or
    // during shutdown the close goes ahead.
    if (!shutDown_ && started_ && !ConfirmEditorsClose()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    QMainWindow::closeEvent(event);
}

void TMDIForm::ExportVerses() {
    // With no display slots there is nothing to export, so the dialog does not open.
    if (services_.ops.DisplaySlotCount() == 0) return;
    TMdiChild* child = CurrentChild();
    // Only window kinds from kPassageWindow to kSearchWindow give a starting verse; any other
    // window, or none, gives 0.
    const int verse = child && child->kind() >= kPassageWindow && child->kind() <= kSearchWindow
                          ? child->CurrentVerse()
                          : 0;
    ExportDialogServices s{services_.ops,      services_.codes,    services_.fonts,
                           services_.messages, services_.settings, services_.history,
                           services_.clipboard};
    ExportDialogModel model(s, verse);
    TExport2ClipBoard dialog(this, Look(), model);
    // The help context is the menu help base plus 12, the code of this command.
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + 12); };
    dialogs_->Run(dialog);
}

}  // namespace velmora
