#pragma once
// TWordWheel, the word wheel: offers the dictionary words that sound like the
// query word a search did not find; the word picked (or typed) takes its
// place in the query.

#include "platform/qt/look_alike_dialog.h"
#include "search/word_wheel_model.h"

namespace velmora {

class TWordWheel : public LookAlikeDialog {
    Q_OBJECT
  public:
    TWordWheel(QWidget* parent, const DialogLook& look, WordWheelModel& model);

    // OK as the button does it.
    void PressOk() override;
    // Whether OK replaced the word in the query.
    bool replaced() const { return replaced_; }

  private:
    WordWheelModel& model_;
    bool replaced_ = false;
};

}  // namespace velmora
