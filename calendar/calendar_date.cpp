#include "calendar/calendar_date.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kLeapMonthStart[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr int kCommonMonthStart[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kCycleYearStart[4] = {0, 366, 731, 1096};
constexpr int kCycleDays = 1461;

struct CorrectionRange {
    int64_t first, last;
    int days;
};
// Gregorian dates: 14 Sep 1752 .. 28 Feb 1800, 1 Mar 1800 .. 28 Feb 1900,
// 1 Mar 1900 .. 28 Feb 2100 and the two days after it.
constexpr CorrectionRange kCorrections[] = {
    {kFirstGregorianDay, 2378555, 11},
    {2378556, 2415079, 12},
    {2415080, 2488130, 13},
};

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t FloorMod(int64_t a, int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// Remainder in 1..length (0 becomes the full cycle).
int CyclePosition(int64_t jp, int length) {
    int r = static_cast<int>(FloorMod(jp, length));
    return r == 0 ? length : r;
}

// Days from Julian Day 0 by the Julian-calendar count, except that 1800 and
// 1900 count as common years.
int64_t DayCount(const CalendarDate& date) {
    int64_t y = JulianPeriodYear(date.year);
    int64_t q = FloorDiv(y - 1, 4);
    int k = static_cast<int>(FloorMod(y - 1, 4));
    bool leapTable = k == 0 && date.year != 1800 && date.year != 1900;
    const int* months = leapTable ? kLeapMonthStart : kCommonMonthStart;
    return q * kCycleDays + kCycleYearStart[k] + months[date.month - 1] + date.day - 1;
}

}  // namespace

int64_t JulianPeriodYear(int64_t year) {
    return year < 0 ? 4714 + year : year + 4713;
}

int64_t YearOfJulianPeriod(int64_t jp) {
    return jp >= 4714 ? jp - 4713 : jp - 4714;
}

int GregorianCorrection(int64_t julianDay) {
    for (const auto& r : kCorrections) {
        if (julianDay >= r.first && julianDay <= r.last) return r.days;
    }
    return 0;
}

CalendarDate JulianDayToDate(int64_t julianDay) {
    int64_t j = julianDay + GregorianCorrection(julianDay);
    int64_t r = FloorMod(j, kCycleDays);
    int k = 3;
    while (r < kCycleYearStart[k]) --k;
    r -= kCycleYearStart[k];
    const int* months = k == 0 ? kLeapMonthStart : kCommonMonthStart;
    int m = 12;
    while (months[m - 1] > r) --m;
    CalendarDate date;
    date.month = m;
    date.day = static_cast<int>(r - months[m - 1] + 1);
    date.year = YearOfJulianPeriod(FloorDiv(j, kCycleDays) * 4 + k + 1);
    return date;
}

std::optional<int64_t> DateToJulianDay(const CalendarDate& date) {
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || date.year == 0) {
        return std::nullopt;
    }
    // Keeps the arithmetic far from overflow; no such year converts anyway.
    if (date.year < -1000000 || date.year > 1000000) return std::nullopt;
    int64_t count = DayCount(date);
    // The correction that brings the count back to the typed date: none for
    // the Julian calendar, else the one of the Gregorian range it lands in
    // (the count already left out 29 February 1800 and 1900). Beyond the
    // table, dates read as Julian-calendar dates again.
    bool gregorian = date.year > 1752 ||
                     (date.year == 1752 && (date.month > 9 || (date.month == 9 && date.day >= 14)));
    const int julianOnly[] = {0};
    const int candidates[] = {11, 12, 13, 0};
    const int* begin = gregorian ? candidates : julianOnly;
    const int* end = gregorian ? candidates + 4 : julianOnly + 1;
    for (const int* c = begin; c != end; ++c) {
        int64_t jd = count - *c;
        if (jd < 0) continue;
        if (JulianDayToDate(jd) == date) return jd;
    }
    return std::nullopt;
}

int DayOfWeek(int64_t julianDay) {
    return static_cast<int>(FloorMod(julianDay, 7));
}

CalendarCycles CyclesOf(int64_t jp) {
    return {CyclePosition(jp, 19), CyclePosition(jp, 28), CyclePosition(jp, 15)};
}

int64_t YearFromCycles(int lunar, int solar, int indiction) {
    CalendarCycles wanted{std::clamp(lunar, 1, 19), std::clamp(solar, 1, 28),
                          std::clamp(indiction, 1, 15)};
    for (int64_t y = 1; y < 6812; ++y) {
        if (CyclesOf(y) == wanted) return y;
    }
    return 6812;
}

}  // namespace velmora
