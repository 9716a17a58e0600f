#pragma once
// TWordWheel, the word wheel: offers the dictionary words that sound like the
// query word a search did not find; the word picked (or typed) takes its
// place in the query.

#include "platform/qt/program_dialog.h"
#include "search/word_wheel_model.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace velmora {

class TWordWheel : public ProgramDialog {
    Q_OBJECT
  public:
    TWordWheel(QWidget* parent, const DialogLook& look, WordWheelModel& model);

    QLabel* prompt() const { return prompt_; }
    QLineEdit* text() const { return text_; }
    QListWidget* list() const { return list_; }
    // Picks entry row of the list, as a click does.
    void Pick(int row);
    // OK as the button does it.
    void PressOk();
    // Whether OK replaced the word in the query.
    bool replaced() const { return replaced_; }

  private:
    WordWheelModel& model_;
    QLabel* prompt_;
    QLineEdit* text_;
    QListWidget* list_;
    bool replaced_ = false;
};

}  // namespace velmora
