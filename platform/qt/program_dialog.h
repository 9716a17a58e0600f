#pragma once
// The common behaviour of the program's dialogs: when shown, every control
// takes the language's display font and the user's colours; with no
// modifier held, Enter presses OK, Esc presses Cancel and F1 presses Help.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <functional>

class QHBoxLayout;
class QPushButton;

namespace velmora {

struct DialogLook {
    bool valid = false;  // false: the platform's own look
    QFont font;
    QColor background;
    QColor text;
};

class ProgramDialog : public QDialog {
    Q_OBJECT
  public:
    ProgramDialog(QWidget* parent, const DialogLook& look);

    // The three standard buttons (any may be null).
    void SetButtons(QPushButton* ok, QPushButton* cancel, QPushButton* help);
    // Makes the three standard buttons (CmdOK, CmdCancel, CmdHelp) with their
    // captions, sets them as SetButtons does, and gives back their row.
    QHBoxLayout* MakeButtons(const QString& ok, const QString& cancel, const QString& help);
    // Called by Help (button or F1).
    std::function<void()> onHelp;

    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Applies the look to every control.
    void ApplyLook();

  private:
    DialogLook look_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace velmora
