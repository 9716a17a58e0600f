// The main window's side of the note editor: the Edit commands (a note, a
// topic, a definition, a text file, the configuration), opening editor
// windows, what they ask of the frame (a line of text, a file, printing), and
// what follows a save; editors with changes are asked about before the
// program, all windows or a desktop close.

#include <QAction>

#include "app/command_table.h"
#include "app/qt/main_window.h"
#include "app/qt/text_entry_dialog.h"
#include "config/bible_ctl.h"
#include "display/qt/text_window.h"
#include "display/qt/text_window_kind.h"
#include "display/qt/window_registry.h"
#include "engine/guarded.h"
#include "notes/note_editor.h"
#include "notes/note_sets.h"
#include "platform/path_util.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_dialogs.h"
#include "platform/qt/qt_text.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

// The store kind and the entry dialog's captions of each Edit command.
struct EditTarget {
    int kind;
    int captions;
};

EditTarget TargetOf(int code) {
    switch (code) {
        case kEditTopicCommand:
            return {2, 270};
        case kEditDefinitionCommand:
            return {0, 260};
        default:
            return {4, 250};
    }
}

constexpr int kReadOnlySetMessage = 323;
constexpr int kFileMissingMessage = 324;

}  // namespace

TMdiChild* TMDIForm::OpenEditor(int type, int set, int key, const std::string& file) {
    TMdiChild* c = nullptr;
    Guarded([&] { c = registry_->OpenEditorWindow(type, set, key, file); });
    if (c) MakeCurrent(c);
    return c;
}

void TMDIForm::EditCommand(int code) {
    if (code == kEditTextFileCommand || code == kEditConfigurationCommand) {
        std::string file;
        if (code == kEditConfigurationCommand) {
            file = JoinPath(services_.state.hdPath, "Davuv.Ira");
        } else {
            file = ChooseOpenFile(JoinPath(services_.state.hdPath, "TextFile.Dat"));
            if (file.empty()) return;
        }
        if (!services_.platform.fs.Exists(services_.platform.fs.Resolve(file))) {
            services_.messages.ShowNumberedMessage(kFileMissingMessage, file);
            return;
        }
        OpenEditor(kEditPlainFile, 0, -1, file);
        return;
    }
    const EditTarget t = TargetOf(code);
    int set = services_.settings.modules.Range(t.kind).current;
    std::string keyText;
    // A note starts from the verse under the caret of the current Bible window.
    if (TMdiChild* c = CurrentChild(); c && t.kind == 4 && c->kind() == kPassageWindow) {
        if (c->UseVersion() == kUseOk) {
            keyText = services_.ops.ShownText(services_.ops.ReferenceOfVerse(c->CaretVerse(), 3));
        }
    }
    keyText = Cp1252ToUtf8(keyText);
    if (!AskText(t.captions, keyText)) return;
    int kind = t.kind;
    std::string typed = Utf8ToCp1252(keyText);
    if (kind == 0 && !typed.empty() && typed[0] == '0') {
        kind = 1;  // a Hebrew number is written with a leading 0
        set = services_.settings.modules.Range(kHebrewLexicon).current;
    }
    if (set < 0) set = 0;
    if (services_.notes.ReadOnly(kind, set)) {
        services_.messages.ShowNumberedMessage(kReadOnlySetMessage, typed);
        return;
    }
    // The key is read as the editor's window will hold it: a verse of the
    // current Bible version.
    const int version = services_.settings.modules.Range(kBibleVersion).current;
    if (version >= 0 && version < services_.ops.DisplaySlotCount()) {
        services_.ops.SetVOpt(version, false, false, false);
    }
    const EditorFile f = ExportForEditing(services_.notes, kind, set, typed, services_.state.hdPath);
    if (f.message != 0) {
        services_.messages.ShowNumberedMessage(f.message, typed);
        return;
    }
    OpenEditor(kind, set, f.key, f.path);
}

bool TMDIForm::AskText(int captionMessage, std::string& text) {
    TextEntryDialog dialog(this, Look(), services_.messages, captionMessage, text);
    dialog.onHelp = [this, captionMessage] { ShowHelp(captionMessage); };
    if (dialogs_->Run(dialog) != QDialog::Accepted) return false;
    text = dialog.typed();
    return true;
}

std::string TMDIForm::ChooseSaveFile(const std::string& suggested) {
    return fileDialogs_->SaveFile(this, "Save As", suggested, "Text files (*.txt *.dat);;All files (*)");
}

std::string TMDIForm::ChooseOpenFile(const std::string& suggested) {
    return fileDialogs_->OpenFile(this, "Open", suggested, "Text files (*.txt *.dat);;All files (*)");
}

void TMDIForm::EditorSaved(int type, int set, int key, bool configuration) {
    if (configuration) {
        // The configuration is read again: its language line's fonts apply.
        TBibleCtl& ctl = services_.ctl;
        if (ctl.Read(services_.ops.ModuleFiles(), services_.state.hdPath, ctl.DisplayFont(),
                     ctl.FixedFont())) {
            services_.state.language.displayFont = ctl.DisplayFont();
            services_.state.language.fixedFont = ctl.FixedFont();
        }
    }
    // Note markers and record windows show what was written.
    services_.notes.ForgetNoteMaps();
    for (TMdiChild* c : registry_->Children()) {
        if (c->kind() == kRecordWindow && c->state().noteType == type &&
            c->state().notePtr == set && c->state().noteNmbr == key) {
            c->RefreshInBackground(key);
        } else if (c->kind() == kPassageWindow) {
            c->RefreshInBackground(c->CurrentVerse());
        }
    }
}

bool TMDIForm::ConfirmEditorsClose() {
    for (TMdiChild* c : registry_->Children()) {
        if (c->kind() != kEditorWindow) continue;
        bool closes = true;
        Guarded([&] { closes = c->ConfirmClose(true); });
        if (!closes) {
            MakeCurrent(c);
            return false;
        }
    }
    return true;
}

}  // namespace velmora
