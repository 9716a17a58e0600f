// The note set commands of TMDIForm: New Note Set (with the rebuild of a
// presence map), the import and export of notes, topics and definitions as
// one file per record, and Select Notes, which makes the topics module and
// lexicons current and hands the marked note sets to the note marker.

#include <QDialog>

#include "app/command_table.h"
#include "app/note_set_registrar.h"
#include "app/qt/main_window.h"
#include "display/qt/text_window.h"
#include "display/qt/window_registry.h"
#include "notes/note_sets.h"
#include "notes/note_transfer.h"
#include "notes/qt/create_notes_dialog.h"
#include "notes/qt/import_notes_dialog.h"
#include "notes/qt/select_notes_dialog.h"
#include "notes/select_notes.h"
#include "notes/store_keys.h"
#include "platform/path_util.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/file_dialogs.h"

namespace velmora {
namespace {

// The folder the record files go to and come from when none was chosen yet.
constexpr char kTransferFolder[] = "notefiles";

// One module a transfer can read from or write to: a store kind and the module's index within that
// kind.
struct Target {
    int kind;
    int index;
};

// The modules a transfer of notes (0), topics (1) or definitions (2) can
// target, in the order IN_Name lists them.
std::vector<Target> Targets(const StoreModules& stores, int what) {
    // Definitions list every Greek module before every Hebrew one, so the list index the dialog
    // returns is a position in this combined list, not a module index.
    std::vector<Target> out;
    const std::vector<int> kinds = what == 0   ? std::vector<int>{kStoreNotes}
                                   : what == 1 ? std::vector<int>{kStoreTopics}
                                               : std::vector<int>{kStoreGreek, kStoreHebrew};
    for (int kind : kinds) {
        for (int i = 0; i < stores.Count(kind); ++i) out.push_back({kind, i});
    }
    return out;
}

}  // namespace

// Each child window is redrawn at the verse it already shows, so none of them moves; the status
// line follows.
void TMDIForm::RedisplayNotes() {
    for (TMdiChild* c : registry_->Children()) c->Refresh(c->CurrentVerse());
    RefreshStatus();
}

// Entries of options.Notes outside 0..count-1, such as the -1 that SelectNotesCommand fills unused
// slots with, are dropped. With three note sets and Notes {1, -1, 5} only set 1 is marked. If
// nothing is left while note sets exist, the current note set alone is marked.
void TMDIForm::ApplyNoteSets() {
    const int count = services_.settings.modules.Count(kNoteSet);
    std::vector<int> sets;
    for (int id : services_.settings.options.Notes) {
        if (id >= 0 && id < count) sets.push_back(id);
    }
    if (sets.empty() && count > 0)
        sets.push_back(services_.settings.modules.Range(kNoteSet).current);
    services_.marker.SetNoteSets(sets);
}

// The dialog's callbacks capture fs, files, root and registrar by reference, so they may only run
// while this function is inside dialogs_->Run below.
void TMDIForm::NewNoteSetCommand() {
    FileSystem& fs = services_.platform.fs;
    FileLayer& files = services_.ops.ModuleFiles();
    const std::string root = WithTrailingSlash(services_.state.hdPath);
    ProgramNoteSetRegistrar registrar(services_.ctl, files, services_.ops.RecordStores(),
                                      services_.settings.modules);
    TCreateNotes dialog(this, Look(), services_.messages);
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + 74); };
    // Returns whether the note set was made.
    dialog.onCreate = [&](const std::string& name, uint16_t code) {
        // The name is checked against the existing sets' folders before anything is written.
        const std::string clash = ClashingNoteSet(fs, root, name);
        if (!clash.empty()) {
            services_.messages.ShowNumberedMessage(
                kMessageNoteSetNotCreated,
                name + " - its folders would be those of the note set " + clash);
            return false;
        }
        switch (CreateNoteSet(files, root, name, code, false, &registrar)) {
            case CreateResult::Created:
                UpdateCommandStates();
                RedisplayNotes();
                return true;
            case CreateResult::MapExists:
                services_.messages.ShowNumberedMessage(-kMessageNoteSetExists, name);
                return false;
            case CreateResult::Failed:
                // Failed, and any result the switch does not name, falls through to the general
                // message with the full path.
                break;
        }
        services_.messages.ShowNumberedMessage(kMessageNoteSetNotCreated, root + name);
        return false;
    };
    dialog.onRebuild = [&](const std::string& name) {
        const std::string map =
            FindNoteSetMap(fs, root, WithTrailingSlash(JoinPath(root, "bible")), name);
        if (map.empty()) {
            services_.messages.ShowNumberedMessage(kMessageNoMap, name);
            return;
        }
        // Strips the map file's last four characters, taken as a dot and a three-letter suffix, to
        // get the set's folder: "root/Mine.abc" gives "root/Mine".
        const std::string dir = map.substr(0, map.size() - 4);
        if (fs.Exists(ReadOnlyMarkerName(dir))) {
            services_.messages.ShowNumberedMessage(kMessageReadOnlySet, name);
            return;
        }
        const RebuildResult rebuilt = RebuildPresenceMap(
            services_.ops, map, [&](const std::string& s) { dialog.ShowStatus(s); });
        // A problem is only reported; the cached maps are still dropped and the windows redrawn,
        // so whatever the rebuild wrote shows.
        if (!rebuilt.problem.empty()) {
            services_.platform.messages.Show(MessageKind::Warning, name, rebuilt.problem);
        }
        services_.notes.ForgetNoteMaps();
        RedisplayNotes();
    };
    dialogs_->Run(dialog);
}

// Codes up to 5 import and the others export; the subtraction maps import codes 3, 4, 5 and export
// codes 8, 9, 10 to notes, topics and definitions. For example, code 9 exports topics (what 1).
void TMDIForm::TransferCommand(int code) {
    const bool import = code <= 5;
    const int what = import ? code - 3 : code - 8;  // notes, topics, definitions
    StoreModules& stores = services_.ops.RecordStores();
    const std::vector<Target> targets = Targets(stores, what);
    // With no module of the wanted kind there is nothing to choose, and no dialog opens.
    if (targets.empty()) return;
    std::vector<std::string> names;
    for (const Target& t : targets) names.push_back(stores.Get(t.kind, t.index)->shortName);
    const ModuleNameTable& modules = services_.settings.modules;
    // The entry first selected is the current module of its type. For definitions only the current
    // Greek lexicon counts. With no match, the first entry is selected.
    int selected = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        const int type = targets[i].kind;  // store kinds 0..4 are module types 0..4
        if (targets[i].index == modules.Range(type).current && (what != 2 || type == kStoreGreek)) {
            selected = static_cast<int>(i);
            break;
        }
    }
    MainWindowSettings& w = services_.settings.window;
    std::string& remembered = import ? w.SourcePath : w.DestinationPath;
    const std::string folder =
        remembered.empty() ? JoinPath(services_.state.hdPath, kTransferFolder) : remembered;
    // The dialog's message block is chosen by direction and offset by what.
    const int block = (import ? kImportNotesMessage : kExportNotesMessage) + what;
    TImportNotes dialog(this, Look(), services_.messages, *fileDialogs_, import, block, names,
                        selected, transferRanges_[what], folder);
    dialog.onHelp = [this, code] { ShowHelp(kMenuHelpBase + code); };
    dialog.onOk = [&](const TransferChoice& choice) {
        // choice.item must be a valid index into targets, in the order of names.
        const Target& t = targets[static_cast<size_t>(choice.item)];
        // The range text is kept for the next transfer of this kind even if this one fails.
        transferRanges_[what] = choice.range;
        // Verse ranges and the files' names are read in the version of the
        // current window.
        UseVerseListVersion(VerseListVersion());
        // An export creates the chosen folder, with any missing parents, before anything is
        // written.
        if (!import && !services_.ops.ModuleFiles().ForceDirectories(choice.folder)) {
            services_.messages.ShowNumberedMessage(kMessageExportFailed, choice.folder);
            return false;
        }
        TransferRequest request;
        request.kind = t.kind;
        request.index = t.index;
        request.rangeText = choice.range;
        request.folder = choice.folder;
        request.import = import;
        request.append = choice.append;
        request.charset = StoreCharset(services_.notes, t.kind, t.index, w.TranslateNotes);
        // Captures the dialog by reference; it is only valid while TransferRange runs inside onOk.
        request.status = [&](const std::string& s) { dialog.ShowStatus(s); };
        const RangeRun run = TransferRange(services_.notes, request);
        // The redraw comes before the error check, so records imported before a stop are shown.
        if (import && run.done > 0) RedisplayNotes();
        if (run.message != 0) {
            services_.messages.ShowRefusedEntry(run.message, run.detail, run.reason);
            return false;
        }
        remembered = choice.folder;
        return true;
    };
    dialogs_->Run(dialog);
}

void TMDIForm::SelectNotesCommand() {
    ModuleNameTable& modules = services_.settings.modules;
    UserOptions& o = services_.settings.options;
    CurrentModules current;
    current.topics = modules.Range(kTopics).current;
    current.greek = modules.Range(kGreekLexicon).current;
    current.hebrew = modules.Range(kHebrewLexicon).current;
    current.noteSets = services_.marker.noteSets();
    SelectNotesModel model(services_.ops.RecordStores(), current);
    TSelectNotes dialog(this, Look(), services_.messages, model);
    dialog.onHelp = [this] { ShowHelp(kMenuHelpBase + 41); };
    if (dialogs_->Run(dialog) != QDialog::Accepted) return;
    const CurrentModules chosen = model.Result();
    // Each choice becomes both the current module and the desktop's default.
    modules.Range(kTopics).current = o.DefaultNotes[kTopics] = chosen.topics;
    modules.Range(kGreekLexicon).current = o.DefaultNotes[kGreekLexicon] = chosen.greek;
    modules.Range(kHebrewLexicon).current = o.DefaultNotes[kHebrewLexicon] = chosen.hebrew;
    o.Notes.fill(-1);
    for (size_t i = 0; i < chosen.noteSets.size() && i < o.Notes.size(); ++i) {
        o.Notes[i] = chosen.noteSets[i];
    }
    // With no set chosen, the current note set stays as it was.
    if (!chosen.noteSets.empty()) {
        modules.Range(kNoteSet).current = o.DefaultNotes[kNoteSet] = chosen.noteSets.front();
    }
    services_.marker.SetNoteSets(chosen.noteSets);
    SaveDeskTop();
    RedisplayNotes();
}

}  // namespace velmora
