#pragma once
// TShortCut, the speed-key dialog: the commands of the main menu ("Main ...")
// and of the text window's pop-up ("Popup ..."), and the key combination last
// typed shown as its shortcut text. Add gives the chosen main-menu command
// the typed keys; Remove takes the typed keys, or else the chosen command's
// keys, away. The main window carries out what the dialog gives back.

#include <QKeySequence>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "config/user_options.h"
#include "platform/qt/program_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace velmora {

enum class SpeedKeyAction { None, Add, Remove };

class TShortCut : public ProgramDialog {
    Q_OBJECT
  public:
    TShortCut(QWidget* parent, const DialogLook& look,
              const std::vector<CommandEntry>& mainCommands,
              const std::vector<std::string>& popupCommands,
              const std::vector<SpeedKey>& current);

    QListWidget* list() const { return list_; }
    QLabel* keyText() const { return keyText_; }
    QPushButton* removeButton() const { return remove_; }

    // What Add or Remove decided: the command (0: none chosen) and the keys
    // in portable text (empty: none typed).
    SpeedKeyAction action() const { return action_; }
    int chosenCode() const { return chosenCode_; }
    const std::string& keys() const { return keys_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Chosen();
    void Close(SpeedKeyAction action);
    void EnableButtons();

    std::vector<SpeedKey> current_;
    QListWidget* list_;
    QLabel* keyText_;
    QPushButton* remove_;
    SpeedKeyAction action_ = SpeedKeyAction::None;
    int chosenCode_ = 0;
    std::string keys_;
};

}  // namespace velmora
