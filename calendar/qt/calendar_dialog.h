#pragma once
// TCalendarCalculator: a date, its Julian Day, the three cycles of the
// Julian Period and the year in the eras of Bible chronology. Each of the
// three buttons calculates from its own fields (the date, the Julian Day, the
// cycles) and fills in all the others; Enter calculates from the fields that
// have the focus. Every word comes from message 587.

#include <QString>

#include "calendar/calendar_calculator.h"
#include "engine/message_service.h"
#include "platform/clock.h"
#include "platform/qt/program_dialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmora {

class TCalendarCalculator : public ProgramDialog {
    Q_OBJECT
  public:
    // The fields start from now (before noon "AM").
    TCalendarCalculator(QWidget* parent, const DialogLook& look, MessageService& messages,
                        const LocalTime& now);

    // The three calculations behind the buttons.
    void CalculateFromCalendar();
    void CalculateFromJulianDay();
    void CalculateFromCycles();

    // The dialog's fields as they stand.
    CalendarFields fields() const;
    QLineEdit* field(const char* name) const;
    QComboBox* month() const { return month_; }
    QComboBox* time() const { return time_; }
    QListWidget* timePeriods() const { return timePeriods_; }
    QPushButton* button(const char* name) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Show(const CalendarFields& f);

    CalendarCalculator calc_;
    QComboBox* month_;
    QLineEdit* day_;
    QLineEdit* year_;
    QComboBox* time_;
    QLineEdit* dayOfWeek_;
    QLineEdit* julianDay_;
    QLineEdit* lunar_;
    QLineEdit* solar_;
    QLineEdit* indiction_;
    QListWidget* timePeriods_;
};

}  // namespace velmora
