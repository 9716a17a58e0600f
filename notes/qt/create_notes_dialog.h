#pragma once
// TCreateNotes: a new note set's name (Status, cleaned to letters, digits
// and "_" when OK is pressed and shown back), its records per file (the
// radix options under RadixLab), OK to create it and Rebuild to rebuild the
// presence map of the set named. Status shows each file while a map is
// rebuilt.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/message_service.h"
#include "platform/qt/program_dialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

constexpr int kCreateNotesMessage = 450;

class TCreateNotes : public ProgramDialog {
    Q_OBJECT
  public:
    TCreateNotes(QWidget* parent, const DialogLook& look, MessageService& messages);

    QLineEdit* status() const { return status_; }
    QRadioButton* radio(int i) const { return radix_[i]; }  // 0..3: 50, 25, 12, 5
    QPushButton* rebuild() const { return rebuild_; }
    // The radix code of the checked option (0x50 when none is checked).
    uint16_t RadixCode() const;
    // Shows a text in Status at once (the rebuild's file names).
    void ShowStatus(const std::string& text);

    void PressOk();
    void PressRebuild();

    // Creates the set; true closes the dialog.
    std::function<bool(const std::string& name, uint16_t radixCode)> onCreate;
    std::function<void(const std::string& name)> onRebuild;

  private:
    // The name cleaned and shown back.
    std::string TakeName();

    QLineEdit* status_;
    QRadioButton* radix_[4];
    QPushButton* rebuild_;
};

}  // namespace velmora
