#pragma once
// The calendar model of the calendar calculator: Julian-calendar dates before
// 14 September 1752 (counted back to 1 January 4713 BC, Julian Day 0),
// Gregorian dates from then on. Years are signed, with no year 0: AD positive,
// BC negative (1 BC = -1). The Julian Period year (JP) counts from 4713 BC =
// JP 1; AD 1 = JP 4714.

#include <cstdint>
#include <optional>

namespace velmora {

struct CalendarDate {
    int64_t year = 1;  // signed, no 0
    int month = 1;     // 1..12
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
};

struct CalendarCycles {
    int lunar = 1;      // golden number, 1..19
    int solar = 1;      // 1..28
    int indiction = 1;  // 1..15
    bool operator==(const CalendarCycles&) const = default;
};

// 1 January AD 1 and 31 December 2099, the ends of what the calculator takes
// as a typed Julian Day.
constexpr int64_t kJulianDayAD1 = 1721424;
constexpr int64_t kLastJulianDay = 2488069;
// The first Gregorian day, 14 September 1752.
constexpr int64_t kFirstGregorianDay = 2361222;

int64_t JulianPeriodYear(int64_t year);
int64_t YearOfJulianPeriod(int64_t jp);

// Days to add to a Julian Day before reading it as a Julian-calendar date.
int GregorianCorrection(int64_t julianDay);

CalendarDate JulianDayToDate(int64_t julianDay);
// The Julian Day of a date; nothing when the date does not exist (29 February
// 1900, 5 September 1752, 31 April, a day before Julian Day 0...).
std::optional<int64_t> DateToJulianDay(const CalendarDate& date);

// 0 = Monday .. 6 = Sunday.
int DayOfWeek(int64_t julianDay);

CalendarCycles CyclesOf(int64_t jp);
// The first JP year from 1 on (below 6812) with these cycles, else 6812. The
// numbers are clamped to their ranges first.
int64_t YearFromCycles(int lunar, int solar, int indiction);

}  // namespace velmora
