#pragma once
// The two desktop dialogs: TDeskTops (load, merge, delete or save a desktop,
// chosen from the list of desktop files) and TNewDeskTop (save under a new
// name). The work is done by the models of desktop_list.h and desktop_new.h.

#include <functional>

#include "config/desktop_list.h"
#include "config/desktop_new.h"
#include "engine/message_service.h"
#include "platform/qt/program_dialog.h"

class QLineEdit;
class QListWidget;
class QLabel;

namespace velmora {

constexpr int kDeskTopsHelp = 572;
constexpr int kNewDeskTopHelp = 578;

class DeskTopsDialog : public ProgramDialog {
    Q_OBJECT
  public:
    DeskTopsDialog(QWidget* parent, const DialogLook& look, MessageService& messages,
                   TDeskTops& model);
    QListWidget* list() const { return list_; }
    void PressOk();

  private:
    TDeskTops& model_;
    QListWidget* list_;
};

class NewDeskTopDialog : public ProgramDialog {
    Q_OBJECT
  public:
    NewDeskTopDialog(QWidget* parent, const DialogLook& look, MessageService& messages,
                     TNewDeskTop& model);
    QLineEdit* name() const { return name_; }
    void PressOk();
    const std::string& written() const { return written_; }

  private:
    TNewDeskTop& model_;
    QLineEdit* name_;
    std::string written_;
};

}  // namespace velmora
