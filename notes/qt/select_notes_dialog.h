#pragma once
// TSelectNotes: the note sets (NtsList, several may be marked, at most 26),
// the topics module (TpcList), the Greek (GrkList) and the Hebrew lexicon
// (HebList), each list by short name with the current ones selected; OK
// leaves the choice in the model for the main window to make current.

#include "engine/message_service.h"
#include "notes/select_notes.h"
#include "platform/qt/program_dialog.h"

class QListWidget;

namespace velmora {

constexpr int kSelectNotesMessage = 400;

class TSelectNotes : public ProgramDialog {
    Q_OBJECT
  public:
    TSelectNotes(QWidget* parent, const DialogLook& look, MessageService& messages,
                 SelectNotesModel& model);

    QListWidget* notes() const { return lists_[0]; }
    QListWidget* topics() const { return lists_[1]; }
    QListWidget* greek() const { return lists_[2]; }
    QListWidget* hebrew() const { return lists_[3]; }

  private:
    void Fill(QListWidget* list, const ModuleList& modules);
    // The marks of NtsList follow the model (a 27th mark is taken back).
    void NoteSetsChanged();

    SelectNotesModel& model_;
    QListWidget* lists_[4];
    bool filling_ = false;
};

}  // namespace velmora
