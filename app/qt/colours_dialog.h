#pragma once
// TSetColours: the text, highlight and background colours of the text
// windows, each an index of the colour table chosen with a scroll bar, with
// two samples (a click on either restores the defaults). The main window
// stores and applies what OK gives back.

#include "engine/message_service.h"
#include "platform/qt/program_dialog.h"
#include "platform/system_colours.h"

class QLabel;
class QScrollBar;

namespace velmora {

constexpr int kColoursMessage = 420;

struct ColourChoice {
    int text = 0;
    int highlight = 2;
    int background = 21;
};

class TSetColours : public ProgramDialog {
    Q_OBJECT
  public:
    TSetColours(QWidget* parent, const DialogLook& look, MessageService& messages,
                const ColourChoice& current, const SystemColours& system);

    ColourChoice choice() const;
    QScrollBar* bar(const char* name) const;
    QLabel* sample(int n) const { return n == 1 ? sample1_ : sample2_; }
    // Restores the default colours (a click on a sample).
    void RestoreDefaults();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void RefreshSamples();

    const SystemColours& system_;
    QScrollBar* text_;
    QScrollBar* highlight_;
    QScrollBar* background_;
    QLabel* sample1_;
    QLabel* sample2_;
};

}  // namespace velmora
