// The Options commands of the main window: preferences, colours, the five
// fonts, the function keys (the Configure Button dialog) and speed keys; the
// system colours taken from the desktop's theme.

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/command_table.h"
#include "app/qt/colours_dialog.h"
#include "app/qt/configure_button_dialog.h"
#include "app/qt/main_window.h"
#include "app/qt/preferences_dialog.h"
#include "app/qt/speed_keys_dialog.h"
#include "display/colour_index.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/font_chooser.h"
#include "platform/qt/qt_system_colours.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

// The low byte is red, the next green and the third blue: 0x0000FF gives pure red and 0xFF0000
// pure blue. The top byte is ignored.
QColor ToColour(uint32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The font command's target fields in the options record.
struct FontTarget {
    // Pointers into the options record; they are valid only while that record lives and are
    // written through after the chooser returns.
    std::string* name;
    int32_t* size;
    uint8_t* style;
};

// The fixed display font shares FontStyle with the display font, and the fixed printer font shares
// size and style with the printer font. Any other code selects the display font's fields.
FontTarget TargetOf(int code, UserOptions& o) {
    switch (code) {
        case kFixedDisplayFontCommand:
            return {&o.FixedFontName, &o.FixedFontSize, &o.FontStyle};
        case kPrinterFontCommand:
            return {&o.PrinterFontName, &o.PrinterFontSize, &o.PrinterFontStyle};
        case kFixedPrinterFontCommand:
            return {&o.PrinterFixedFontName, &o.PrinterFontSize, &o.PrinterFontStyle};
        case kEditorFontCommand:
            return {&o.EditorFontName, &o.EditorFontSize, &o.EditorFontStyle};
        default:
            return {&o.FontName, &o.FontSize, &o.FontStyle};
    }
}

}  // namespace

// Display codes are reloaded first, following the bold bit of the display font style, so the
// refreshed windows use them.
void TMDIForm::RedisplayAll() {
    services_.codes.LoadDisplayCodes(services_.settings.options.FontStyle & kFontBold);
    for (TMdiChild* c : registry_->Children()) c->Refresh(c->CurrentVerse());
}

void TMDIForm::PreferencesCommand() {
    MainWindowSettings& w = services_.settings.window;
    PreferenceChoices current;
    current.wrap = w.WordWrap;
    current.hints = w.ShowHints;
    current.toolBar = w.ShowToolBar;
    current.iconToolBar = w.ToolBarMode == kIconToolBar;
    current.translateNotes = w.TranslateNotes;
    // Each mode is stored as a number; only MenuCaptionMode 2 and BookNameMode 3 count as checked.
    current.menuCaptions = w.MenuCaptionMode == 2;
    current.bookNames = w.BookNameMode == 3;
    TPreferences dialog(this, Look(), services_.messages, current, true);
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + kPreferencesCommand); };
    if (dialogs_->Run(dialog) != QDialog::Accepted) return;
    const PreferenceChoices c = dialog.choices();

    // Only windows whose noteType is kNoteSet are redrawn when wrapping changes.
    if (c.wrap != w.WordWrap) {
        w.WordWrap = c.wrap;
        for (TMdiChild* child : registry_->Children()) {
            if (child->state().noteType == kNoteSet) child->Refresh(child->CurrentVerse());
        }
    }
    w.ShowHints = c.hints;
    // The tool bar is laid out again only when its mode really changes.
    if (c.iconToolBar != (w.ToolBarMode == kIconToolBar)) {
        w.ToolBarMode = c.iconToolBar ? kIconToolBar : kTextToolBar;
        LayOutToolBar();
    }
    if (c.toolBar != w.ShowToolBar) {
        w.ShowToolBar = c.toolBar;
        SetToolBarVisible(c.toolBar);
        // Windows are arranged again because showing or hiding the bar changes the space left for
        // them.
        ArrangeWindows();
    }
    w.BookNameMode = c.bookNames ? 3 : 1;
    // Without menu captions, MenuCaptionMode follows the book name mode: book names on and menu
    // captions off give 3 for both.
    w.MenuCaptionMode = c.menuCaptions ? 2 : w.BookNameMode;
    SetHints(w.ShowHints);
    RefreshCaptions();
    // This is set before RedisplayAll so the redrawn notes use the new setting.
    w.TranslateNotes = c.translateNotes;
    RedisplayAll();
    RefreshStatus();
}

void TMDIForm::ColoursCommand() {
    UserOptions& o = services_.settings.options;
    const ColourChoice current{o.TextColour, o.HighlightColour, o.BackgroundColour};
    TSetColours dialog(this, Look(), services_.messages, current,
                       services_.settings.systemColours);
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + kColoursCommand); };
    if (dialogs_->Run(dialog) != QDialog::Accepted) return;
    const ColourChoice c = dialog.choice();
    // Indices from the dialog are clamped before they are stored.
    o.TextColour = ClampColourIndex(c.text);
    o.HighlightColour = ClampColourIndex(c.highlight);
    o.BackgroundColour = ClampColourIndex(c.background);
    SaveDeskTop();
    RedisplayAll();
    ColourButtons();
}

// Buttons 1 to 12 take the text colour, resolved against the desktop's system colours; buttons_
// must hold entries up to index 12.
void TMDIForm::ColourButtons() {
    const ProgramSettings& s = services_.settings;
    const QColor text = ToColour(ColourIndexRgb(s.options.TextColour, &s.systemColours));
    for (int k = 1; k <= 12; ++k) {
        QPalette p = buttons_[k]->palette();
        // A disabled button keeps the theme's grey.
        p.setColor(QPalette::Active, QPalette::ButtonText, text);
        p.setColor(QPalette::Inactive, QPalette::ButtonText, text);
        buttons_[k]->setPalette(p);
    }
}

void TMDIForm::FontCommand(int code) {
    ProgramSettings& s = services_.settings;
    FontTarget t = TargetOf(code, s.options);
    FontChoice current{*t.name, *t.size, *t.style};
    // An empty name falls back to the saved display font, then the language's display font, then
    // "DejaVu Sans".
    if (current.name.empty()) {
        current.name = !s.DisplayFontName.empty()                 ? s.DisplayFontName
                       : !services_.state.language.displayFont.empty() ? services_.state.language.displayFont
                                                                        : "DejaVu Sans";
    }
    const std::optional<FontChoice> chosen =
        fontChooser_->Choose(this, CommandCaption(code), current);
    if (!chosen) return;
    *t.name = chosen->name.substr(0, kFontNameCapacity);
    *t.size = FontSizeInRange(chosen->size);
    *t.style = chosen->style;
    // DisplayFontName keeps a copy of the display font, which DropUnknownFonts checks together
    // with FontName.
    if (code == kDisplayFontCommand) s.DisplayFontName = *t.name;
    SaveDeskTop();
    // Printer fonts change nothing on screen, so only the two display fonts cause a redraw.
    if (code == kDisplayFontCommand || code == kFixedDisplayFontCommand) RedisplayAll();
    if (code == kEditorFontCommand) {
        // Open editors take the font at once and keep their text.
        const QFont font = ProgramFont(*t.name, *t.size, *t.style);
        for (TMdiChild* c : registry_->Children()) {
            if (c->kind() != kEditorWindow) continue;
            // Editors are found through their text box's object name; an editor without a
            // "MemoBox" child is skipped.
            if (auto* memo = c->findChild<QPlainTextEdit*>("MemoBox")) memo->setFont(font);
        }
    }
}

// ---------------------------------------------------------------- function keys

std::vector<CommandEntry> TMDIForm::MenuCommands() const {
    // actions_ is indexed by command code. Codes without an action, menu headings and hidden
    // actions are left out, so only visible commands can be chosen.
    std::vector<CommandEntry> out;
    const auto caption = [this](int code) { return CommandCaption(code); };
    for (int code = 1; code <= kCommandCount; ++code) {
        if (!actions_[code] || Command(code).isMenu || !actions_[code]->isVisible()) continue;
        out.push_back({CommandPath(code, caption), code});
    }
    return out;
}

void TMDIForm::ConfigureButton(int k) {
    // Buttons are numbered 1 to 12 and map to FunctionKey[k - 1].
    if (k < 1 || k > 12) return;
    const std::vector<CommandEntry> commands = MenuCommands();
    // The flag keeps a second dialog from opening while one runs, and is cleared once Run returns.
    if (buttonDialogOpen_) return;  // one at a time
    buttonDialogOpen_ = true;
    TToolBar dialog(this, Look(), services_.messages, services_.platform.messages, k,
                    services_.settings.options.FunctionKey[k - 1], commands);
    dialog.onHelp = [this] { ShowHelp(kConfigureButtonMessage); };
    dialogs_->Run(dialog);
    buttonDialogOpen_ = false;
    if (dialog.action() == ButtonAction::Assign) {
        AssignFunctionKey(k, dialog.chosenCode());
    } else if (dialog.action() == ButtonAction::Clear) {
        ClearFunctionKey(k);
    }
}

// Button k is F-key k (k = 3 gives F3). The key is first taken from every action that holds it, so
// at most one action answers it.
void TMDIForm::AssignFunctionKey(int k, int code) {
    services_.settings.options.FunctionKey[k - 1] = static_cast<uint8_t>(code);
    const QKeySequence key(Qt::Key_F1 + (k - 1));
    for (QAction* a : actions_) {
        if (a && a->shortcut() == key) a->setShortcut(QKeySequence());
    }
    // A menu heading, a missing item and command 20 keep the code in FunctionKey but get no
    // shortcut.
    if (QAction* a = MenuItem(code); a && !Command(code).isMenu && code != 20) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    RefreshToolBar();
    SaveDeskTop();
}

void TMDIForm::ClearFunctionKey(int k) {
    // The same key is taken from every action before the slot is emptied.
    const QKeySequence key(Qt::Key_F1 + (k - 1));
    for (QAction* a : actions_) {
        if (a && a->shortcut() == key) a->setShortcut(QKeySequence());
    }
    services_.settings.options.FunctionKey[k - 1] = 0;
    RefreshToolBar();
    SaveDeskTop();
}

// ---------------------------------------------------------------- speed keys

void TMDIForm::SpeedKeysCommand() {
    const std::vector<CommandEntry> mainCommands = MenuCommands();
    std::vector<std::string> popupCommands;
    if (TMdiChild* c = CurrentChild(); c && c->popupMenu()) {
        // A std::function lets the lambda call itself on submenus; each non-empty leaf caption is
        // added in plain form.
        std::function<void(QMenu*)> walk = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                if (a->isSeparator()) continue;
                if (a->menu()) {
                    walk(a->menu());
                } else if (!a->text().isEmpty()) {
                    popupCommands.push_back(PlainCaption(FromQt(a->text())));
                }
            }
        };
        walk(c->popupMenu());
    }
    std::vector<velmora::SpeedKey>& keys = services_.settings.options.SpeedKeys;
    TShortCut dialog(this, Look(), mainCommands, popupCommands, keys);
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + kSpeedKeysCommand); };
    dialogs_->Run(dialog);
    // Both results are read after the dialog closes, whichever button ended it.
    const std::string typed = dialog.keys();
    const int code = dialog.chosenCode();
    if (dialog.action() == SpeedKeyAction::Add) {
        // A key combination runs one command: the new one.
        std::erase_if(keys, [&](const velmora::SpeedKey& k) { return k.keys == typed; });
        if (keys.size() >= kSpeedKeyLimit) keys.erase(keys.begin());
        keys.push_back({typed, static_cast<uint8_t>(code)});
    } else if (dialog.action() == SpeedKeyAction::Remove) {
        // If any entry uses the typed keys, only those entries are removed; otherwise every entry
        // for the chosen command is.
        const bool byKeys =
            std::ranges::any_of(keys, [&](const velmora::SpeedKey& k) { return k.keys == typed; });
        std::erase_if(keys, [&](const velmora::SpeedKey& k) {
            return byKeys ? k.keys == typed : k.code == code;
        });
    } else {
        // Any other ending leaves the keys and the desktop untouched.
        return;
    }
    ApplySpeedKeys();
    SaveDeskTop();
}

// The previous shortcut actions are deleted first, so each call rebuilds the full set from the
// settings.
void TMDIForm::ApplySpeedKeys() {
    for (QAction* a : speedKeys_) delete a;
    speedKeys_.clear();
    for (const velmora::SpeedKey& k : services_.settings.options.SpeedKeys) {
        const QKeySequence keys(ToQt(k.keys), QKeySequence::PortableText);
        // Entries whose keys do not parse, or whose code lies outside 1..kCommandCount, get no
        // action but stay in the settings.
        if (keys.isEmpty() || k.code < 1 || k.code > kCommandCount) continue;
        auto* a = new QAction(this);
        a->setObjectName("SpeedKey");
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        const int code = k.code;
        connect(a, &QAction::triggered, this, [this, code] { RunCommand(code); });
        addAction(a);
        speedKeys_.push_back(a);
    }
}

// ---------------------------------------------------------------- theme

void TMDIForm::DropUnknownFonts() {
    ProgramSettings& s = services_.settings;
    // An empty name counts as known, since it means the fallback chain in FontCommand applies.
    const auto known = [](const std::string& name) {
        return name.empty() || QFontDatabase::hasFamily(ToQt(name));
    };
    // A font this system does not have (a desktop from elsewhere, a typing
    // error) gives way to the language's display font.
    if (!known(s.DisplayFontName) || !known(s.options.FontName)) {
        // The two display font fields are cleared together, so neither keeps a name the other
        // dropped.
        s.DisplayFontName.clear();
        s.options.FontName.clear();
    }
    for (std::string* name : {&s.options.FixedFontName, &s.options.PrinterFontName,
                              &s.options.PrinterFixedFontName, &s.options.EditorFontName}) {
        if (!known(*name)) name->clear();
    }
}

// The colours come from the application's current palette; ColourButtons and the Colours dialog
// resolve colour indices against them.
void TMDIForm::TakeSystemColours() {
    services_.settings.systemColours = SystemColoursFromPalette(QApplication::palette());
}

}  // namespace velmora
