#pragma once
// TShortCut, the speed-key dialog: the commands of the main menu ("Main ...")
// and of the text window's pop-up ("Popup ..."), and the key combination last
// typed shown as its shortcut text. Add, Remove and Cancel close it; no
// speed key is stored besides the function keys.

#include <QKeySequence>
#include <string>
#include <vector>

#include "platform/qt/program_dialog.h"

class QLabel;
class QListWidget;

namespace velmora {

class TShortCut : public ProgramDialog {
    Q_OBJECT
  public:
    TShortCut(QWidget* parent, const DialogLook& look, const std::vector<std::string>& mainCommands,
              const std::vector<std::string>& popupCommands);

    QListWidget* list() const { return list_; }
    QLabel* keyText() const { return keyText_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QListWidget* list_;
    QLabel* keyText_;
};

}  // namespace velmora
