#pragma once
// The calendar calculator without its window: the fields the dialog shows and
// the three calculations behind its buttons (from the calendar date, from the
// Julian Day, from the three cycles). The dialog copies its controls into a
// CalendarFields, calls one of these and copies the fields back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar_date.h"
#include "calendar/calendar_eras.h"
#include "engine/message_service.h"
#include "platform/clock.h"

namespace velmora {

// Shown when a typed date does not exist.
constexpr int kNoSuchDateMessage = 998;
// The calculator's words: line 0 the caption, 1 to 15 the captions of its
// controls, then the twelve month names, the seven day names (Monday first)
// and the seven era labels.
constexpr int kCalendarMessage = 587;
constexpr int kCalendarMonthLine = 16;
constexpr int kCalendarDayLine = kCalendarMonthLine + 12;
constexpr int kCalendarEraLine = kCalendarDayLine + 7;

// The words of the calculator; the dialog fills them from the message file.
struct CalendarTexts {
    std::array<std::string, 12> months;
    std::array<std::string, 7> days;  // Monday first
    EraLabels eras;
};
CalendarTexts DefaultCalendarTexts();
// The words of message 587; a line the message file lacks keeps its English word.
CalendarTexts LoadCalendarTexts(MessageService& messages);

// The dialog's fields as text.
struct CalendarFields {
    std::string month;  // CCMonth: a month name or number
    std::string day;    // CCDay
    std::string year;   // CCYear: a number and an optional era word
    std::string time;   // CCTime: "AM" or "PM"
    std::string dayOfWeek;
    std::string julianDay;
    std::string lunar, solar, indiction;
    std::vector<std::string> timePeriods;  // CCTimePeriods, one line per era
};

class CalendarCalculator {
  public:
    // With a message service, message 998 is shown through it when a typed
    // date does not exist.
    explicit CalendarCalculator(CalendarTexts texts, MessageService* messages = nullptr);

    // CalculateFromCalendar: 0, or 998 when the typed date does not exist or
    // cannot be read (the fields then stay as they were).
    int CalculateFromCalendar(CalendarFields& fields);
    // CalculateFromJulianDay: the Julian Day clamped to 0 .. 31 Dec 2099; an
    // unreadable one counts as 1 January AD 1.
    void CalculateFromJulianDay(CalendarFields& fields);
    // CalculateFromCycles: the year with those cycles, on day 1 of the month
    // shown, in the afternoon; 0 or 998 as for the calendar date.
    int CalculateFromCycles(CalendarFields& fields);
    // The fields for the moment given (before noon "AM"), calculated.
    int StartFrom(const LocalTime& now, CalendarFields& fields);

    // The typed date with its era word applied; nothing when it is no date.
    std::optional<CalendarDate> ParseDate(const std::string& month, const std::string& day,
                                          const std::string& year) const;
    std::optional<int> ParseMonth(const std::string& text) const;

    const CalendarTexts& texts() const { return texts_; }

  private:
    int Fail();
    void Fill(const CalendarDate& date, int64_t shownJulianDay, int64_t dayJulianDay,
              CalendarFields& fields) const;

    CalendarTexts texts_;
    MessageService* messages_;
};

}  // namespace velmora
