#pragma once
// TSelectVersion: the installed Bible versions to mark for use, each with
// a check box; a click or Space on an entry marks or unmarks it.

#include "app/version_selection.h"
#include "platform/qt/program_dialog.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace velmora {

class TSelectVersion : public ProgramDialog {
    Q_OBJECT
  public:
    TSelectVersion(QWidget* parent, const DialogLook& look, MessageService& messages,
                   VersionSelection& model);
    QListWidget* list() const { return list_; }
    // A click on an entry (the list's own clicks come here).
    void ClickEntry(int row);
    void PressOk();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowMarks();

    VersionSelection& model_;
    QListWidget* list_;
    QString caption_;
};

// A file of text shown read-only (notice and read-me files).
void ShowTextFile(QWidget* parent, const DialogLook& look, const std::string& path,
                  const QString& title);

}  // namespace velmora
