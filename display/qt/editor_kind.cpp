/*
 * Drives the note editor window. Refresh loads a record's working file, or a plain file, into the
 * plain text control through NoteEditorDocument. The PopEdit menu and the Ctrl keys then run the
 * save, search, check and text commands on the control's lines. doc_ holds what is being edited
 * and is set only by Refresh; SaveAs writes to another target without changing it. The document's
 * modified flag, closeConfirmed_ and unreadable_ together decide whether a save or a close goes
 * ahead: a file that failed to load is read-only and never saved over, and a confirmed close is
 * not asked about again.
 */
#include "display/qt/editor_kind.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "config/settings_program.h"
#include "engine/guarded.h"
#include "notes/note_editor_text.h"
#include "notes/note_sets.h"
#include "platform/path_util.h"
#include "platform/qt/qt_text.h"

namespace velmora {
namespace {

constexpr WindowKindTraits kEditorTraits{.formId = kEditorWindow, .closesOnEscape = false};

// The editor's messages.
constexpr int kDiscardMessage = 311;
constexpr int kSearchTextMessage = 312;
constexpr int kSaveChangesMessage = 313;
constexpr int kReplacementMessage = 314;
constexpr int kReplaceFileMessage = 315;
constexpr int kUnstorableMessage = 316;
constexpr int kNotWrittenMessage = 317;
constexpr int kNotStoredMessage = 318;
constexpr int kCountMessage = 319;
constexpr int kNotFoundMessage = 320;
constexpr int kClearMessage = 321;
constexpr int kCheckedMessage = 322;
// Caption messages for the key prompt in SaveAs, picked by the record type.
constexpr int kNoteEntryMessage = 250;
constexpr int kDefinitionEntryMessage = 260;
constexpr int kTopicEntryMessage = 270;

// The lines of a message joined as one text.
std::string MessageText(MessageService& m, int number) {
    std::string text;
    for (int line = 1;; ++line) {
        std::string l = m.GetMessageLine(number, line);
        if (l.empty()) break;
        text += (text.empty() ? "" : " ") + l;
    }
    return text;
}

std::string Utf8(const QString& s) {
    // QString::toStdString encodes the text as UTF-8.
    return s.toStdString();
}

}  // namespace

EditorKind::EditorKind(TMdiChild& window)
    : TextWindowKind(window, kEditorTraits), document_(services_.notes) {
    // The menu is built first because it is the context object of the three connections below, and
    // they end when the destructor deletes it.
    BuildMenu();
    memo().setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&memo(), &QPlainTextEdit::customContextMenuRequested, menu_,
                     [this](const QPoint& at) { menu_->popup(memo().mapToGlobal(at)); });
    QObject::connect(&memo(), &QPlainTextEdit::cursorPositionChanged, menu_,
                     [this] { UpdateCaption(); });
    // Any change of the modified flag, whether an edit or a save clearing it, drops an earlier
    // close confirmation, so a later close asks again.
    QObject::connect(&memo(), &QPlainTextEdit::modificationChanged, menu_,
                     [this](bool) { closeConfirmed_ = false; });
}

EditorKind::~EditorKind() {
    // BuildMenu creates the menu with no parent, so this kind owns it and deletes it.
    delete menu_;
}

void EditorKind::Refresh(int item) {
    // The document: the window's module type, note set, key and file.
    doc_.type = state_.noteType;
    doc_.set = state_.notePtr;
    doc_.key = item;
    doc_.file = state_.fileName;
    // A plain file is read and written as Windows text; a record takes its store's character set,
    // which is computed with the TranslateNotes setting passed in.
    doc_.charset = doc_.type == kEditPlainFile
                       ? RecordCharset::Windows
                       : StoreCharset(services_.notes, doc_.type, doc_.set,
                                      services_.settings.window.TranslateNotes);
    ShowMemoForEditing();
    memo().setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const EditorLoad loaded = document_.Load(doc_);
    // SetLines clears the modified flag, so freshly loaded text counts as unchanged and closing
    // asks nothing.
    SetLines(loaded.lines);
    // Cleared on each load, so a window whose earlier load failed can save again once a load
    // succeeds.
    unreadable_.clear();
    if (!loaded.problem.empty()) {
        // Nothing half-read may be saved over the file: the window shows
        // nothing and cannot save.
        unreadable_ = loaded.problem;
        memo().setReadOnly(true);
        ShowProblem(unreadable_);
    }
    const UserOptions& o = services_.settings.options;
    memo().setFont(ProgramFont(o.EditorFontName.empty() ? o.FixedFontName : o.EditorFontName,
                               o.EditorFontSize, o.EditorFontStyle));
    // The entry's reference or key, then the file's name.
    const std::string name(BaseName(doc_.file));
    std::string entry;
    // Caption examples: a note shows its verse reference, and a type 1 record with key 42 shows
    // "042 (file)", matching the leading '0' that SaveAs reads as type 1. A plain file shows only
    // its name.
    if (doc_.type == kNoteSet) {
        entry = services_.ops.ReferenceOfVerse(doc_.key, 3);
    } else if (doc_.type != kEditPlainFile) {
        entry = (doc_.type == 1 ? "0" : "") + std::to_string(doc_.key);
    }
    baseCaption_ = entry.empty() ? name : entry + " (" + name + ")";
    UpdateCaption();
}

void EditorKind::SetLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& l : lines) text << QString::fromStdString(l);
    // One block per line: Lines reads the blocks back, so an empty vector comes back as one empty
    // line.
    memo().setPlainText(text.join('\n'));
    memo().document()->setModified(false);
    closeConfirmed_ = false;
}

std::vector<std::string> EditorKind::Lines() const {
    std::vector<std::string> lines;
    for (QTextBlock b = memo().document()->begin(); b.isValid(); b = b.next()) {
        lines.push_back(Utf8(b.text()));
    }
    return lines;
}

bool EditorKind::modified() const {
    return memo().document()->isModified();
}

void EditorKind::UpdateCaption() {
    const QTextCursor c = memo().textCursor();
    // The position goes after the base caption; Qt counts blocks and columns from 0, so the cursor
    // at the start of the third line shows <3,1>.
    SetCaptionText(baseCaption_);
    window_.setWindowTitle(window_.caption() + QString(" <%1,%2>")
                                                   .arg(c.blockNumber() + 1)
                                                   .arg(c.positionInBlock() + 1));
}

void EditorKind::Show(int message, const std::string& detail) {
    services_.messages.ShowNumberedMessage(message, detail);
}

void EditorKind::ShowProblem(const std::string& problem) {
    services_.platform.messages.Show(MessageKind::Warning, Utf8(window_.caption()), problem + ".");
}

bool EditorKind::Ask(int message, const std::string& detail) {
    const std::string title = services_.messages.GetMessageLine(message, 0);
    std::string text = MessageText(services_.messages, message);
    if (!detail.empty()) text += " " + detail;
    return services_.platform.messages.Show(MessageKind::Question, title, text,
                                            MessageButtons::YesNo) == MessageAnswer::Yes;
}

bool EditorKind::Report(const EditorSave& result, const std::string& file) {
    switch (result.failure) {
        case SaveFailure::None:
            return true;
        case SaveFailure::Unstorable:
            // Tells where the text could not be stored, as "line, column: refused text".
            Show(kUnstorableMessage, std::to_string(result.line) + ", " +
                                         std::to_string(result.column) + ": " + result.refused);
            return false;
        case SaveFailure::FileWrite:
            Show(kNotWrittenMessage, file);
            return false;
        case SaveFailure::WriteBack:
            // The store's own problem text is preferred; without one, its numeric code is shown.
            Show(kNotStoredMessage, result.problem.empty()
                                        ? std::to_string(result.code) + ": " + file
                                        : result.problem + ": " + file);
            return false;
    }
    // Reached only for a failure value outside the cases above, which counts as not saved.
    return false;
}

// ---------------------------------------------------------------- saving

bool EditorKind::Save() {
    // A window whose file failed to load never writes, even after Clear has made its text
    // editable.
    if (!unreadable_.empty()) {
        ShowProblem(unreadable_ + "; it is not saved over");
        return false;
    }
    // A note's key is a verse of this window's version.
    window_.UseVersion();
    // The text is locked while it is written and unlocked whatever the result, so an edit cannot
    // change it mid-save.
    memo().setReadOnly(true);
    const EditorSave r = document_.Save(doc_, Lines(), true);
    memo().setReadOnly(false);
    if (!Report(r, doc_.file)) return false;
    // The flag is cleared and the host told only after a save that went through; a failed one
    // leaves the text marked as changed.
    memo().document()->setModified(false);
    saved_ = true;
    host().EditorSaved(doc_.type, doc_.set, doc_.key, r.configuration);
    return true;
}

void EditorKind::SaveAs(int type) {
    // Saving elsewhere leaves doc_ and the modified flag alone: the window goes on editing its own
    // document.
    if (type == kEditPlainFile) {
        const std::string file = host().ChooseSaveFile(doc_.file);
        if (file.empty()) return;
        // An existing file is replaced only after the person agrees.
        if (services_.platform.fs.Exists(services_.platform.fs.Resolve(file)) &&
            !Ask(kReplaceFileMessage, file)) {
            return;
        }
        const EditorSave r = document_.Save(doc_, Lines(), false, file);
        if (Report(r, file)) host().EditorSaved(kEditPlainFile, 0, -1, r.configuration);
        return;
    }
    // Types 0 and 1 both ask with the definition caption.
    const int captions = type == 2   ? kTopicEntryMessage
                         : type == 4 ? kNoteEntryMessage
                                     : kDefinitionEntryMessage;
    std::string keyText;
    if (!host().AskText(captions, keyText)) return;
    // A definition key typed with a leading '0', such as "0123", is stored as a type 1 record.
    const int storeKind = type == 0 && !keyText.empty() && keyText[0] == '0' ? 1 : type;
    // The note set is kept only when saving to this window's own type; any other type uses set 0.
    const int set = storeKind == doc_.type ? doc_.set : 0;
    // As in Save, this comes before the key text is read as a key.
    window_.UseVersion();
    const int key = ParseRecordKey(services_.notes, storeKind, keyText);
    // A negative key means the text could not be read as a key.
    if (key < 0 || !services_.notes.ValidKey(storeKind, set, key)) {
        Show(RangeErrorMessage(storeKind), keyText);
        return;
    }
    EditorDocument target;
    target.type = storeKind;
    target.set = set;
    target.key = key;
    target.charset =
        StoreCharset(services_.notes, storeKind, set, services_.settings.window.TranslateNotes);
    // The interchange file lies beside the current file and is named for the target record.
    target.file = JoinPath(std::string(DirName(doc_.file)),
                           InterchangeName(services_.notes, storeKind, key));
    const EditorSave r = document_.SaveAsRecord(target, Lines());
    if (!Report(r, target.file)) return;
    // The target's interchange file is removed only after a successful store.
    services_.platform.fs.Remove(services_.platform.fs.Resolve(target.file));
    host().EditorSaved(storeKind, set, key, false);
}

void EditorKind::SaveAndExit() {
    if (!Save()) return;  // the text stays: nothing is lost
    // A record's working file is removed once it is saved; a plain file is the document itself and
    // stays.
    if (doc_.type != kEditPlainFile) services_.platform.fs.Remove(services_.platform.fs.Resolve(doc_.file));
    // Set before close so that ConfirmClose lets the window go without asking.
    closeConfirmed_ = true;
    window_.close();
}

void EditorKind::CancelEditing() {
    // Unchanged text closes without a question, and clearing the flag keeps ConfirmClose from
    // asking again.
    if (modified() && !Ask(kDiscardMessage, "")) return;
    memo().document()->setModified(false);
    if (doc_.type != kEditPlainFile) services_.platform.fs.Remove(services_.platform.fs.Resolve(doc_.file));
    closeConfirmed_ = true;
    window_.close();
}

bool EditorKind::ConfirmClose(bool withCancel) {
    // No question is asked when a close was already confirmed, nothing changed, or the text is
    // read-only, as for a file that could not be read.
    if (closeConfirmed_ || !modified() || memo().isReadOnly()) return true;
    const std::string title = services_.messages.GetMessageLine(kSaveChangesMessage, 0);
    const std::string text = MessageText(services_.messages, kSaveChangesMessage) + " " +
                             Utf8(window_.caption());
    const MessageAnswer a = services_.platform.messages.Show(
        MessageKind::Question, title, text,
        withCancel ? MessageButtons::YesNoCancel : MessageButtons::YesNo);
    if (a == MessageAnswer::Cancel) return false;
    if (a == MessageAnswer::No) {
        if (!withCancel) return false;  // "No" keeps this editor open
        memo().document()->setModified(false);  // the person chose to discard
        closeConfirmed_ = true;
        return true;
    }
    if (!Save()) return false;  // a failed save keeps the window and its text
    // Same cleanup as SaveAndExit after a successful save.
    if (doc_.type != kEditPlainFile) services_.platform.fs.Remove(services_.platform.fs.Resolve(doc_.file));
    closeConfirmed_ = true;
    return true;
}

// ---------------------------------------------------------------- text

void EditorKind::Clear() {
    if (!Ask(kClearMessage, "")) return;
    // Clearing makes even an unreadable window editable, but unreadable_ stays set, so Save still
    // refuses; the search and replacement texts are dropped too.
    memo().clear();
    memo().setReadOnly(false);
    memo().document()->setModified(false);
    search_.clear();
    replacement_.clear();
}

void EditorKind::LoadFile(bool open) {
    // With text already in the window, Open starts another editor on the chosen file; on an empty
    // window it loads the file here, as Load does.
    if (open && !memo().document()->isEmpty()) {
        // Open: another editor on the file.
        const std::string file = host().ChooseOpenFile(std::string(DirName(doc_.file)));
        if (!file.empty()) host().OpenEditor(kEditPlainFile, 0, -1, file);
        return;
    }
    const std::string file = host().ChooseOpenFile(std::string(DirName(doc_.file)));
    if (file.empty()) return;
    EditorDocument other;
    other.file = file;
    const EditorLoad loaded = document_.Load(other);
    if (!loaded.problem.empty()) {
        ShowProblem(loaded.problem);
        return;
    }
    QStringList text;
    for (const std::string& l : loaded.lines) text << QString::fromStdString(l);
    // The file goes in at the start of the cursor's line. The trailing newline keeps that line's
    // own text after the inserted lines, and an empty file inserts nothing.
    QTextCursor c = memo().textCursor();
    c.movePosition(QTextCursor::StartOfBlock);
    c.insertText(text.join('\n') + (text.isEmpty() ? "" : "\n"));
}

void EditorKind::Check() {
    EngineInterface& ops = services_.ops;
    // A reference or a range: its first verse must be read in the version.
    const auto readable = [&](const std::string& reference) {
        // Only the part before the first '-' is looked up, so "a-b" checks "a"; without a '-',
        // find gives npos and the whole text is used.
        return ops.ReferenceToVerse(reference.substr(0, reference.find('-'))) > 0;
    };
    const std::vector<EditorProblem> problems = CheckText(Lines(), readable);
    if (problems.empty()) {
        services_.messages.ShowNumberedMessage(-kCheckedMessage, "");
        return;
    }
    // Only the first problem is shown, and its line is used as a 0-based block number for the
    // cursor.
    const EditorProblem& p = problems.front();
    QTextCursor c(memo().document()->findBlockByNumber(p.line));
    memo().setTextCursor(c);
    Show(p.message, p.detail);
}

void EditorKind::Format() {
    std::vector<std::string> lines = FormatText(Lines());
    QStringList text;
    for (const std::string& l : lines) text << QString::fromStdString(l);
    QTextCursor c(memo().document());
    c.select(QTextCursor::Document);
    c.insertText(text.join('\n'));  // one step to undo
}

void EditorKind::ShiftText(bool right) {
    QTextCursor c = memo().textCursor();
    // These are the lines touched by the selection, or the cursor's line alone when nothing is
    // selected.
    const int first = memo().document()->findBlock(c.selectionStart()).blockNumber();
    const int last = memo().document()->findBlock(c.selectionEnd()).blockNumber();
    std::vector<std::string> lines = Lines();
    ShiftLines(lines, first, last, right);
    QTextCursor edit(memo().document()->findBlockByNumber(first));
    // One edit block makes the whole shift a single undo step.
    edit.beginEditBlock();
    // The second bound guards against ShiftLines leaving fewer lines than the document has.
    for (int n = first; n <= last && n < static_cast<int>(lines.size()); ++n) {
        edit.movePosition(QTextCursor::StartOfBlock);
        edit.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        edit.insertText(QString::fromStdString(lines[n]));
        edit.movePosition(QTextCursor::NextBlock);
    }
    edit.endEditBlock();
}

// ---------------------------------------------------------------- search

void EditorKind::AskSearchText() {
    std::string text = search_;
    if (host().AskText(kSearchTextMessage, text)) search_ = text;
}

void EditorKind::AskReplacement() {
    std::string text = replacement_;
    if (host().AskText(kReplacementMessage, text)) replacement_ = text;
}

bool EditorKind::FindNext(bool forward) {
    // An empty pattern asks for one; if it is still empty, the prompt gave none and nothing is
    // searched.
    if (search_.empty()) AskSearchText();
    if (search_.empty()) return false;
    QTextDocument::FindFlags flags;
    if (!forward) flags |= QTextDocument::FindBackward;
    // Searches from the cursor without case sensitivity and selects the match, so Fix can test the
    // selection.
    if (memo().find(QString::fromStdString(search_), flags)) return true;
    Show(kNotFoundMessage, search_);
    return false;
}

void EditorKind::Count() {
    if (search_.empty()) AskSearchText();
    if (search_.empty()) return;
    services_.messages.ShowNumberedMessage(-kCountMessage,
                                           std::to_string(CountText(Lines(), search_)));
}

bool EditorKind::Fix() {
    QTextCursor c = memo().textCursor();
    // The selection is replaced only when it equals the pattern, compared without case like the
    // search, so a first Fix only finds.
    if (search_.empty() || !c.hasSelection() ||
        c.selectedText().compare(QString::fromStdString(search_), Qt::CaseInsensitive) != 0) {
        // Nothing found to replace yet: find it first.
        return FindNext(true);
    }
    c.insertText(QString::fromStdString(replacement_));
    return FindNext(true);
}

void EditorKind::Global() {
    if (search_.empty()) AskSearchText();
    if (search_.empty()) return;
    std::vector<std::string> lines = Lines();
    // The whole text is replaced in one insert, and only when something matched, so one undo
    // restores it.
    const int n = ReplaceAll(lines, search_, replacement_);
    if (n == 0) {
        Show(kNotFoundMessage, search_);
        return;
    }
    QStringList text;
    for (const std::string& l : lines) text << QString::fromStdString(l);
    QTextCursor c(memo().document());
    c.select(QTextCursor::Document);
    c.insertText(text.join('\n'));
    services_.messages.ShowNumberedMessage(-kCountMessage, std::to_string(n));
}

void EditorKind::Print() {
    std::string source = Header();
    for (const std::string& line : Lines()) {
        std::string escaped;
        // Backslashes and braces are escaped with a backslash, each line ends with \par, and the
        // closing brace ends the source that Header() begins.
        for (char c : FromQt(QString::fromStdString(line))) {
            if (c == '\\' || c == '{' || c == '}') escaped += '\\';
            escaped += c;
        }
        source += escaped + "\\par\n";
    }
    source += "}";
    host().PrintSource(&window_, source);
}

// ---------------------------------------------------------------- menu and keys

void EditorKind::BuildMenu() {
    menu_ = new QMenu;
    menu_->setObjectName("PopEdit");
    const auto item = [&](QMenu* m, const char* name, const char* text, const char* keys,
                          std::function<void()> run) {
        QAction* a = m->addAction(QString::fromLatin1(text));
        a->setObjectName(name);
        if (keys) a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        a->setShortcutContext(Qt::WidgetShortcut);  // shown; the keys are taken in Key()
        // Each item runs its command under Guarded, so an engine abort ends only that command.
        QObject::connect(a, &QAction::triggered, menu_, [this, run] { Guarded(run); });
        return a;
    };
    item(menu_, "PopEditSave", "&Save", "Ctrl+U", [this] { Save(); });
    QMenu* saveAs = menu_->addMenu("Save &As");
    saveAs->setObjectName("PopEditSaveAs");
    item(saveAs, "PopEditNote", "&Note", nullptr, [this] { SaveAs(4); });
    item(saveAs, "PopEditTopic", "&Topic", nullptr, [this] { SaveAs(2); });
    item(saveAs, "PopEditDefinition", "&Definition", nullptr, [this] { SaveAs(0); });
    item(saveAs, "PopEditFile", "&File", nullptr, [this] { SaveAs(kEditPlainFile); });
    item(menu_, "PopEditSaveExit", "Save and E&xit", "Ctrl+Shift+U", [this] { SaveAndExit(); });
    item(menu_, "PopEditCancel", "Ca&ncel", nullptr, [this] { CancelEditing(); });
    item(menu_, "PopEditClose", "C&lose", nullptr, [this] { window_.close(); });
    item(menu_, "PopEditClear", "Cl&ear", nullptr, [this] { Clear(); });
    menu_->addSeparator();
    item(menu_, "PopEditLoad", "L&oad File", "Ctrl+L", [this] { LoadFile(false); });
    item(menu_, "PopEditOpen", "O&pen File", nullptr, [this] { LoadFile(true); });
    menu_->addSeparator();
    item(menu_, "PopEditUndo", "&Undo", "Ctrl+Z", [this] { memo().undo(); });
    item(menu_, "PopEditRedo", "&Redo", "Ctrl+Shift+Z", [this] { memo().redo(); });
    item(menu_, "PopEditCopy", "&Copy", nullptr, [this] { memo().copy(); });
    item(menu_, "PopEditCut", "Cu&t", nullptr, [this] { memo().cut(); });
    item(menu_, "PopEditPaste", "Pas&te", nullptr, [this] { memo().paste(); });
    item(menu_, "PopEditPrint", "&Print", nullptr, [this] { Print(); });
    menu_->addSeparator();
    item(menu_, "PopEditCheck", "Chec&k", nullptr, [this] { Check(); });
    item(menu_, "PopEditFormat", "&Format", "Ctrl+F", [this] { Format(); });
    QMenu* search = menu_->addMenu("Sea&rch");
    search->setObjectName("PopEditSearch");
    item(search, "PopEditPattern", "&Pattern", "Ctrl+S", [this] { AskSearchText(); });
    item(search, "PopEditReplace", "&Replace", "Ctrl+R", [this] { AskReplacement(); });
    item(search, "PopEditNext", "&Next", "Ctrl+PgDown", [this] { FindNext(true); });
    item(search, "PopEditPrevious", "Pre&vious", "Ctrl+PgUp", [this] { FindNext(false); });
    item(search, "PopEditCount", "&Count", nullptr, [this] { Count(); });
    item(search, "PopEditFix", "&Fix", "Ctrl+Ins", [this] { Fix(); });
    item(search, "PopEditGlobal", "&Global", "Ctrl+T", [this] { Global(); });
    item(menu_, "PopEditShiftText", "S&hift Text", "Ctrl+]", [this] { ShiftText(true); });
    item(menu_, "PopEditHelp", "&Help", "F1", [this] { host().ShowHelp(kHelpEditor); });
}

bool EditorKind::Key(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    // Only Ctrl combinations are taken; false leaves the key unhandled.
    if (!ctrl) return false;
    // Shift is looked at only for U, so Ctrl+Shift+F formats just like Ctrl+F.
    switch (key) {
        case Qt::Key_U:
            // Ctrl+Z and Ctrl+Y stay the text's own Undo and Redo.
            if (modifiers & Qt::ShiftModifier) {
                SaveAndExit();
            } else {
                Save();
            }
            return true;
        case Qt::Key_L:
            LoadFile(false);
            return true;
        case Qt::Key_F:
            Format();
            return true;
        case Qt::Key_S:
            AskSearchText();
            return true;
        case Qt::Key_R:
            AskReplacement();
            return true;
        case Qt::Key_PageDown:
            FindNext(true);
            return true;
        case Qt::Key_PageUp:
            FindNext(false);
            return true;
        case Qt::Key_Insert:
            Fix();
            return true;
        case Qt::Key_T:
            Global();
            return true;
        case Qt::Key_BracketRight:
        // Ctrl+[ shifts left, a key that has no menu item.
        case Qt::Key_BracketLeft:
            ShiftText(key == Qt::Key_BracketRight);
            return true;
        default:
            return false;
    }
}

}  // namespace velmora
