#pragma once
// TPrintOptions, the printer options dialog: page size, line size and the two
// margins on scroll bars with their values in edit fields beside them, the
// printer port, and the English and Metric sets. Captions are message 290
// and its lines; the port list is message 292 and the messages after it.

#include <array>

#include "output/printer_options.h"
#include "platform/qt/program_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollBar;

namespace velmora {

class MessageFile;

class TPrintOptions : public ProgramDialog {
    Q_OBJECT
  public:
    TPrintOptions(QWidget* parent, const DialogLook& look, MessageFile& messages,
                  const PrinterOptionValues& values);

    const PrinterOptionValues& values() const { return values_; }
    QScrollBar* bar(int option) const { return bars_[option]; }
    QLineEdit* field(int option) const { return fields_[option]; }
    QComboBox* port() const { return port_; }
    QCheckBox* english() const { return english_; }
    QCheckBox* metric() const { return metric_; }
    // OK as the button does it: the port is taken and the dialog accepted.
    void PressOk();

  private:
    void Show();
    void Change(int option, int value);
    // Ticking English or Metric sets its values; unticking leaves them.
    void ChooseSet(PrinterOptionValues set, bool on);

    PrinterOptionValues values_;
    std::array<QScrollBar*, kPrinterOptionCount> bars_{};
    std::array<QLineEdit*, kPrinterOptionCount> fields_{};
    QComboBox* port_;
    QCheckBox* english_;
    QCheckBox* metric_;
    bool showing_ = false;
};

}  // namespace velmora
