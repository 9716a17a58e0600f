#pragma once
// TToolBar, the "Configure Button" dialog of one function key: the list of
// the menus' commands, as the menus name them, with the key's command selected; Assign and Clear
// each ask for confirmation. The main window carries out what it gives back.

#include <string>
#include <vector>

#include "app/command_table.h"
#include "engine/message_service.h"
#include "platform/message_box.h"
#include "platform/qt/program_dialog.h"

class QListWidget;

namespace velmora {

constexpr int kConfigureButtonMessage = 583;
constexpr int kUnassignedButtonMessage = 582;
constexpr int kChangeButtonMessage = 854;

enum class ButtonAction { None, Assign, Clear };

class TToolBar : public ProgramDialog {
    Q_OBJECT
  public:
    // commands: the commands offered, in list order.
    TToolBar(QWidget* parent, const DialogLook& look, MessageService& messages, MessageBox& boxes,
             int key, int currentCode, const std::vector<CommandEntry>& commands);

    QListWidget* list() const { return list_; }
    QPushButton* clearButton() const { return clear_; }
    // What OK or Clear decided (None after Cancel or a "No").
    ButtonAction action() const { return action_; }
    int chosenCode() const { return chosenCode_; }
    void PressOk();
    void PressClear();

  private:
    bool Confirmed();

    MessageService& messages_;
    MessageBox& boxes_;
    int key_;
    QListWidget* list_;
    QPushButton* clear_;
    ButtonAction action_ = ButtonAction::None;
    int chosenCode_ = 0;
};

}  // namespace velmora
