// Julian Days, dates, days of the week and cycles: the fixed points of the
// calendar, every day of its range back and forth, and a reference formula.

#include <gtest/gtest.h>

#include "calendar/calendar_date.h"

namespace velmora {
namespace {

// Julian Day Numbers by the well-known integer formulas (Fliegel and Van
// Flandern), for astronomical years (1 BC = 0).
int64_t ReferenceGregorian(int64_t y, int64_t m, int64_t d) {
    int64_t a = (14 - m) / 12;
    int64_t yy = y + 4800 - a;
    int64_t mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}
int64_t ReferenceJulian(int64_t y, int64_t m, int64_t d) {
    int64_t a = (14 - m) / 12;
    int64_t yy = y + 4800 - a;
    int64_t mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
}

TEST(CalendarDate, FixedPoints) {
    struct Case {
        CalendarDate date;
        int64_t jd;
        int dayOfWeek;
    };
    const Case cases[] = {
        {{-4713, 1, 1}, 0, 0},          // Monday
        {{1998, 7, 1}, 2450996, 2},     // Wednesday
        {{1752, 9, 2}, 2361221, 2},     // the last Julian-calendar day
        {{1752, 9, 14}, 2361222, 3},    // the first Gregorian one
        {{1, 1, 1}, kJulianDayAD1, 5},  // Saturday
        {{-1, 12, 31}, kJulianDayAD1 - 1, 4},
        {{2000, 2, 29}, 2451604, 1},
        {{1800, 2, 28}, 2378555, 4},
        {{1800, 3, 1}, 2378556, 5},
        {{1900, 3, 1}, 2415080, 3},
        {{2099, 12, 31}, kLastJulianDay, 3},
        {{2100, 2, 28}, 2488128, 6},
    };
    for (const auto& c : cases) {
        auto jd = DateToJulianDay(c.date);
        ASSERT_TRUE(jd.has_value()) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(*jd, c.jd) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(JulianDayToDate(c.jd), c.date) << c.jd;
        EXPECT_EQ(DayOfWeek(c.jd), c.dayOfWeek) << c.jd;
    }
}

TEST(CalendarDate, DatesThatDoNotExist) {
    const CalendarDate cases[] = {
        {1900, 2, 29}, {1800, 2, 29}, {1752, 9, 3},    {1752, 9, 13},   {1998, 4, 31},
        {1998, 2, 30}, {1997, 2, 29}, {0, 1, 1},       {1998, 13, 1},   {1998, 0, 1},
        {1998, 1, 0},  {1998, 1, 32}, {-4714, 12, 31}, {2000000, 1, 1},
    };
    for (const auto& d : cases) {
        EXPECT_FALSE(DateToJulianDay(d).has_value()) << d.year << "-" << d.month << "-" << d.day;
    }
    // Leap days of the Julian calendar before the change exist.
    EXPECT_TRUE(DateToJulianDay({1700, 2, 29}).has_value());
    EXPECT_TRUE(DateToJulianDay({-5, 2, 29}).has_value());  // 5 BC: JP 4709
}

TEST(CalendarDate, EveryDayOfTheRangeGoesBackAndForth) {
    CalendarDate previous = JulianDayToDate(0);
    for (int64_t jd = 0; jd <= kLastJulianDay; ++jd) {
        CalendarDate d = JulianDayToDate(jd);
        auto back = DateToJulianDay(d);
        ASSERT_TRUE(back.has_value()) << jd;
        ASSERT_EQ(*back, jd);
        int64_t astronomical = d.year < 0 ? d.year + 1 : d.year;
        int64_t reference = jd >= kFirstGregorianDay
                                ? ReferenceGregorian(astronomical, d.month, d.day)
                                : ReferenceJulian(astronomical, d.month, d.day);
        ASSERT_EQ(reference, jd) << d.year << "-" << d.month << "-" << d.day;
        if (jd > 0 && jd != kFirstGregorianDay) {
            bool nextDay = d.day == previous.day + 1 && d.month == previous.month;
            bool nextMonth = d.day == 1 && (d.month == previous.month + 1 ||
                                            (d.month == 1 && previous.month == 12));
            ASSERT_TRUE(nextDay || nextMonth) << jd;
        }
        previous = d;
    }
}

TEST(CalendarDate, BeyondTheCorrectionTableDatesAreJulianAgain) {
    // The last range of the table runs two days past 28 February 2100 (with
    // the correction of 13, read in the Julian leap year 2100); later Julian
    // Days read as Julian-calendar dates. None of these can be typed.
    EXPECT_EQ(JulianDayToDate(2488129), (CalendarDate{2100, 2, 29}));
    EXPECT_EQ(JulianDayToDate(2488130), (CalendarDate{2100, 3, 1}));
    EXPECT_EQ(JulianDayToDate(2488131), (CalendarDate{2100, 2, 18}));
    EXPECT_EQ(GregorianCorrection(kFirstGregorianDay - 1), 0);
    EXPECT_EQ(GregorianCorrection(kFirstGregorianDay), 11);
    EXPECT_EQ(GregorianCorrection(2488131), 0);
}

TEST(CalendarDate, JulianPeriodYears) {
    EXPECT_EQ(JulianPeriodYear(-4713), 1);
    EXPECT_EQ(JulianPeriodYear(-1), 4713);
    EXPECT_EQ(JulianPeriodYear(1), 4714);
    EXPECT_EQ(JulianPeriodYear(1998), 6711);
    EXPECT_EQ(YearOfJulianPeriod(1), -4713);
    EXPECT_EQ(YearOfJulianPeriod(4713), -1);
    EXPECT_EQ(YearOfJulianPeriod(4714), 1);
}

TEST(CalendarDate, Cycles) {
    EXPECT_EQ(CyclesOf(1), (CalendarCycles{1, 1, 1}));
    EXPECT_EQ(CyclesOf(6711), (CalendarCycles{4, 19, 6}));  // 1998
    EXPECT_EQ(CyclesOf(19 * 28 * 15), (CalendarCycles{19, 28, 15}));
    EXPECT_EQ(YearFromCycles(1, 1, 1), 1);
    EXPECT_EQ(YearFromCycles(4, 19, 6), 6711);
    // Every year below 6812 is found again from its cycles.
    for (int64_t y = 1; y < 6812; ++y) {
        CalendarCycles c = CyclesOf(y);
        ASSERT_EQ(YearFromCycles(c.lunar, c.solar, c.indiction), y);
    }
    // A combination that first comes later gives 6812; entries are clamped.
    CalendarCycles late = CyclesOf(7000);
    EXPECT_EQ(YearFromCycles(late.lunar, late.solar, late.indiction), 6812);
    EXPECT_EQ(YearFromCycles(0, 99, -3), YearFromCycles(1, 28, 1));
}

}  // namespace
}  // namespace velmora
