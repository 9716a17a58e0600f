/*
 * Builds the calendar calculator window and moves text between its controls and a
 * CalendarCalculator. Each calculation follows one path: fields() copies every control into a
 * CalendarFields, the calculator rewrites it, and Show copies it back. A failed calculation skips
 * Show, so the typed entries remain, except for the cycle fields, which are always written back.
 * Captions come from lines of message 587 and month names from the loaded texts. The constructor
 * ends by calculating from the given local time, and Enter is routed by focus to the calculation
 * for that group.
 */
#include "calendar/qt/calendar_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/entry_controls.h"
#include "platform/qt/qt_text.h"

namespace velmora {

TCalendarCalculator::TCalendarCalculator(QWidget* parent, const DialogLook& look,
                                         MessageService& messages, const LocalTime& now)
    : ProgramDialog(parent, look), calc_(LoadCalendarTexts(messages), &messages) {
    setObjectName("CalendarCalculator");
    // Captions are line n of message 587 with a placeholder: 0 the title, 1 to 10 labels, 11 to 13
    // the calculation buttons, 14 and 15 Close and Help.
    const auto line = [&](int n, const char* placeholder) {
        return CaptionLine(messages.GetMessageLine(kCalendarMessage, n), placeholder);
    };
    setWindowTitle(line(0, "Calendar*"));

    const auto edit = [&](const char* name, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMinimumWidth(width);
        return e;
    };
    const auto combo = [&](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        // Editable, so a month can be typed as a name or a number; NoInsert keeps typed text out
        // of the item list.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    const auto button = [&](const char* name, int n, const char* placeholder) {
        auto* b = new QPushButton(line(n, placeholder), this);
        b->setObjectName(name);
        // Without auto-default, a focused button does not take Enter on its own; keyPressEvent
        // decides what Enter does.
        b->setAutoDefault(false);
        return b;
    };
    const auto row = [&](QGridLayout* grid, int r, int n, const char* placeholder, QWidget* w) {
        auto* label = new QLabel(line(n, placeholder), this);
        // The buddy lets the label's mnemonic move the focus to its control.
        label->setBuddy(w);
        grid->addWidget(label, r, 0);
        grid->addWidget(w, r, 1);
    };

    // The object names match the CalendarFields comments, and field() and button() find controls
    // by them, so renaming one breaks those lookups.
    month_ = combo("CCMonth");
    for (const std::string& m : calc_.texts().months) month_->addItem(ToQt(m));
    day_ = edit("CCDay", 60);
    year_ = edit("CCYear", 110);
    time_ = combo("CCTime");
    time_->addItems({"AM", "PM"});
    dayOfWeek_ = edit("CCDayOfWeek", 110);
    dayOfWeek_->setReadOnly(true);
    // The day of the week is output only; with no focus, Enter is never routed from it.
    dayOfWeek_->setFocusPolicy(Qt::NoFocus);
    julianDay_ = edit("ccJulianDay", 110);
    lunar_ = edit("CCLunar", 50);
    solar_ = edit("CCSolar", 50);
    indiction_ = edit("CCInterdiction", 50);

    auto* dateBox = new QGroupBox(this);
    auto* dateGrid = new QGridLayout(dateBox);
    row(dateGrid, 0, 1, "Month*", month_);
    row(dateGrid, 1, 2, "Day*", day_);
    row(dateGrid, 2, 3, "Year*", year_);
    row(dateGrid, 3, 4, "Time*", time_);
    row(dateGrid, 4, 5, "Day of the week*", dayOfWeek_);
    auto* fromDate = button("CalculateFromCalendar", 11, "From Date*");
    dateGrid->addWidget(fromDate, 5, 0, 1, 2);

    auto* dayBox = new QGroupBox(this);
    auto* dayGrid = new QGridLayout(dayBox);
    row(dayGrid, 0, 6, "Julian Day*", julianDay_);
    auto* fromDay = button("CalculateFromJulianDay", 12, "From Julian Day*");
    dayGrid->addWidget(fromDay, 1, 0, 1, 2);

    auto* cycleBox = new QGroupBox(this);
    auto* cycleGrid = new QGridLayout(cycleBox);
    row(cycleGrid, 0, 7, "Lunar*", lunar_);
    row(cycleGrid, 1, 8, "Solar*", solar_);
    row(cycleGrid, 2, 9, "Indiction*", indiction_);
    auto* fromCycles = button("CalculateFromCycles", 13, "From Cycles*");
    cycleGrid->addWidget(fromCycles, 3, 0, 1, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(dayBox);
    right->addWidget(cycleBox);
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(dateBox, 1);
    top->addLayout(right, 1);

    auto* erasLabel = new QLabel(line(10, "Eras*"), this);
    timePeriods_ = new QListWidget(this);
    timePeriods_->setObjectName("CCTimePeriods");
    erasLabel->setBuddy(timePeriods_);
    // The list is at least eight text lines tall.
    timePeriods_->setMinimumHeight(timePeriods_->fontMetrics().height() * 8);

    auto* close = new QPushButton(line(14, "Close*"), this);
    close->setObjectName("CmdCancel");
    auto* help = new QPushButton(line(15, "Help*"), this);
    help->setObjectName("CmdHelp");
    for (QPushButton* b : {close, help}) b->setAutoDefault(false);
    SetButtons(nullptr, close, help);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(erasLabel);
    layout->addWidget(timePeriods_, 1);
    layout->addLayout(buttons);

    connect(fromDate, &QPushButton::clicked, this, [this] { CalculateFromCalendar(); });
    connect(fromDay, &QPushButton::clicked, this, [this] { CalculateFromJulianDay(); });
    connect(fromCycles, &QPushButton::clicked, this, [this] { CalculateFromCycles(); });

    CalendarFields f;
    // StartFrom's result is not checked, so Show runs either way.
    calc_.StartFrom(now, f);
    Show(f);
}

CalendarFields TCalendarCalculator::fields() const {
    CalendarFields f;
    // For an editable combo, currentText is the text in its edit field, which may be a typed
    // number.
    f.month = FromQt(month_->currentText());
    f.day = FromQt(day_->text());
    f.year = FromQt(year_->text());
    f.time = FromQt(time_->currentText());
    f.dayOfWeek = FromQt(dayOfWeek_->text());
    f.julianDay = FromQt(julianDay_->text());
    f.lunar = FromQt(lunar_->text());
    f.solar = FromQt(solar_->text());
    f.indiction = FromQt(indiction_->text());
    for (int i = 0; i < timePeriods_->count(); ++i) {
        f.timePeriods.push_back(FromQt(timePeriods_->item(i)->text()));
    }
    return f;
}

void TCalendarCalculator::Show(const CalendarFields& f) {
    month_->setEditText(ToQt(f.month));
    day_->setText(ToQt(f.day));
    year_->setText(ToQt(f.year));
    time_->setEditText(ToQt(f.time));
    dayOfWeek_->setText(ToQt(f.dayOfWeek));
    julianDay_->setText(ToQt(f.julianDay));
    lunar_->setText(ToQt(f.lunar));
    solar_->setText(ToQt(f.solar));
    indiction_->setText(ToQt(f.indiction));
    // The list is cleared first so it holds only the new era lines.
    timePeriods_->clear();
    for (const std::string& era : f.timePeriods) timePeriods_->addItem(ToQt(era));
}

// A date that does not exist leaves the fields as they were (message 998
// has been shown).
void TCalendarCalculator::CalculateFromCalendar() {
    CalendarFields f = fields();
    // Only a result of 0 is shown, so after 998 the dialog keeps what was typed.
    if (calc_.CalculateFromCalendar(f) == 0) Show(f);
}

void TCalendarCalculator::CalculateFromJulianDay() {
    CalendarFields f = fields();
    calc_.CalculateFromJulianDay(f);
    Show(f);
}

void TCalendarCalculator::CalculateFromCycles() {
    CalendarFields f = fields();
    const int result = calc_.CalculateFromCycles(f);
    // The cycles as read (clamped) stay, whatever the date.
    lunar_->setText(ToQt(f.lunar));
    solar_->setText(ToQt(f.solar));
    indiction_->setText(ToQt(f.indiction));
    // The date, weekday, Julian Day and eras change only when the calendar calculation succeeded.
    if (result == 0) Show(f);
}

QLineEdit* TCalendarCalculator::field(const char* name) const {
    // findChild gives nullptr when no child of that type has the name, so field("CCMonth") is
    // nullptr because that control is a QComboBox.
    return findChild<QLineEdit*>(name);
}

QPushButton* TCalendarCalculator::button(const char* name) const {
    return findChild<QPushButton*>(name);
}

void TCalendarCalculator::keyPressEvent(QKeyEvent* event) {
    // Return and keypad Enter count only with no modifier or the keypad one; any other combination
    // goes to ProgramDialog.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter &&
        (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        QWidget* focus = focusWidget();
        // The focused control picks the group, so Enter calculates from the fields being edited.
        if (focus == julianDay_) {
            CalculateFromJulianDay();
        } else if (focus == lunar_ || focus == solar_ || focus == indiction_) {
            CalculateFromCycles();
        } else if (qobject_cast<QPushButton*>(focus)) {
            // A focused button, such as Close or Help, is clicked as if pressed.
            static_cast<QPushButton*>(focus)->click();
        } else {
            // Every other focus, such as the month, day, year, time or the era list, calculates
            // from the date.
            CalculateFromCalendar();
        }
        // Returning here keeps ProgramDialog from also acting on this Enter.
        return;
    }
    ProgramDialog::keyPressEvent(event);
}

}  // namespace velmora
