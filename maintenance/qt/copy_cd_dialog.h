#pragma once
// TCopyCD, "Copy to Hard Disk": copies one kind of module collection (a
// version, a note set, the lexicons, the topics or the pictures) from the
// module source into the data directory and points its line in Davuv.Ira at
// the copy (CopyToDisk). The copy runs in slices on a timer, so the window
// stays responsive: the progress bar moves, Cancel stops the copy (dropping a
// file half copied), Close ends the dialog (stopping a copy first). Words
// from message 460.

#include <QTimer>
#include <vector>

#include "maintenance/copy_to_disk.h"
#include "platform/qt/program_dialog.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QRadioButton;

namespace velmora {

class TCopyCD : public ProgramDialog, public CopyToDiskView {
    Q_OBJECT
  public:
    TCopyCD(QWidget* parent, const DialogLook& look, FileLayer& files, TBibleCtl& ctl,
            MessageService& messages);
    ~TCopyCD() override;

    // CmdCopy: starts the copy of the chosen option; CmdCancel: stops it.
    void StartCopy();
    void CancelCopy();
    bool running() const { return copy_.running(); }
    CopyOutcome outcome() const { return copy_.outcome(); }
    // Slices run so far (for tests).
    int slices() const { return slices_; }

    QRadioButton* option(CopyOption o) const;
    QListWidget* versions() const { return versions_; }
    QListWidget* noteSets() const { return noteSets_; }
    QProgressBar* progress() const { return progress_; }
    QLabel* status() const { return status_; }
    QLabel* freeSpace() const { return freeSpace_; }

    // CopyToDiskView.
    void ShowFreeSpace(const std::string& text) override;
    void ShowStatus(const std::string& text) override;

  public Q_SLOTS:
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void RunSlice();
    void Finished();
    // Lists, options and CmdCopy by what is left to copy.
    void Refresh();
    CopyOption Chosen() const;

    CopyToDisk copy_;
    QTimer timer_;
    int slices_ = 0;
    std::vector<QRadioButton*> options_;  // in CopyOption order
    QListWidget* versions_;
    QListWidget* noteSets_;
    QLabel* freeSpace_;
    QLabel* status_;
    QProgressBar* progress_;
    QPushButton* copyButton_;
    QPushButton* cancelButton_;
    QPushButton* exitButton_;
    std::string freeSpaceCaption_;
    bool haveSource_;  // a module source was found
    bool cursorSet_ = false;
};

}  // namespace velmora
