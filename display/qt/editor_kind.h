#pragma once
// Kind 9, the note editor: a record (a verse note, a topic, a lexicon
// definition) exported to its working file, or a plain text file, edited in
// the window's plain text control with the editing menu PopEdit, and saved
// back as the record or the file. The document itself (reading, the
// character set, the crash-safe save) is NoteEditorDocument; the text rules
// (check, count, replace, format, shift) are in notes/note_editor_text.h.

#include <QString>
#include <string>
#include <vector>

#include "display/qt/text_window_kind.h"
#include "notes/note_editor.h"

class QAction;
class QMenu;

namespace velmora {

class EditorKind : public TextWindowKind {
  public:
    explicit EditorKind(TMdiChild& window);
    ~EditorKind() override;

    void Refresh(int item) override;
    bool Key(int key, Qt::KeyboardModifiers modifiers) override;
    bool ConfirmClose(bool withCancel) override;

    // The commands of PopEdit (also for tests).
    bool Save();
    void SaveAs(int type);  // 0, 1, 2, 4 a record of that type; 8 a file
    void SaveAndExit();
    void CancelEditing();
    void Clear();
    void LoadFile(bool open);
    void Check();
    void Format();
    void ShiftText(bool right);
    void AskSearchText();
    void AskReplacement();
    bool FindNext(bool forward);
    void Count();
    bool Fix();
    void Global();
    void Print();

    bool modified() const;
    const EditorDocument& document() const { return doc_; }
    QMenu* menu() const { return menu_; }
    std::vector<std::string> Lines() const;
    void SetSearchText(const std::string& text) { search_ = text; }
    void SetReplacement(const std::string& text) { replacement_ = text; }

  private:
    void BuildMenu();
    void SetLines(const std::vector<std::string>& lines);
    void UpdateCaption();
    // Shows the failure of a save; true when the save went through.
    bool Report(const EditorSave& result, const std::string& file);
    void Show(int message, const std::string& detail);
    // A sentence in a warning box titled by the window.
    void ShowProblem(const std::string& problem);
    bool Ask(int message, const std::string& detail);

    EditorDocument doc_;
    NoteEditorDocument document_;
    QMenu* menu_ = nullptr;
    std::string baseCaption_;
    std::string search_;
    std::string replacement_;
    bool saved_ = false;
    bool closeConfirmed_ = false;
    // Why the file could not be read when the window opened (it is then
    // never saved over).
    std::string unreadable_;
};

}  // namespace velmora
