// The era lines, the era words of typed years and their inverses, and the
// three calculations of the calculator with message 998.

#include <gtest/gtest.h>

#include <vector>

#include "calendar/calendar_calculator.h"

namespace velmora {
namespace {

// Keeps the number of each shown message in order and drops its detail text; every message line it
// is asked for comes back as an empty string.
class RecordingMessages : public MessageService {
  public:
    void ShowNumberedMessage(int number, const std::string& detail) override {
        shown.push_back(number);
    }
    std::string GetMessageLine(int, int) override { return {}; }
    std::vector<int> shown;
};

// messages is declared before calc, so it is built before calc takes its address and destroyed
// after calc.
struct Calculator : public ::testing::Test {
    RecordingMessages messages;
    CalendarCalculator calc{DefaultCalendarTexts(), &messages};

    // Fills only the four typed fields, as a user would enter them; time defaults to "PM" and
    // every other field keeps its default.
    CalendarFields Typed(const std::string& month, const std::string& day, const std::string& year,
                         const std::string& time = "PM") {
        CalendarFields f;
        f.month = month;
        f.day = day;
        f.year = year;
        f.time = time;
        return f;
    }
};

// JP 6711 is 1998 AD (6711 - 4713), so all seven era lines are present, in this order, on 1 July.
TEST(CalendarEras, LinesOf1July1998) {
    std::vector<std::string> expected = {
        "Julian Period - 6711 JP",    "Calendar Year - 1998 AD", "Anno Mundi - 6001 AM",
        "Olympiad - 694.2",           "Ab Urbe Condita - 2746",  "Jubilee Year - 2035 AD",
        "Sabbatical Year - 2000 AD",
    };
    EXPECT_EQ(EraLines(6711, 7, 1, DefaultEraLabels()), expected);
}

TEST(CalendarEras, YearBoundariesOfTheEras) {
    // The Anno Mundi year turns between September and October, the olympiad year between June and
    // July, and the year from JP 3965 between 9 and 10 April.
    EXPECT_EQ(AnnoMundi(6711, 9), 6001);
    EXPECT_EQ(AnnoMundi(6711, 10), 6002);
    EXPECT_EQ(OlympiadOf(6711, 6)->year, 1);
    EXPECT_EQ(OlympiadOf(6711, 7)->year, 2);
    EXPECT_EQ(YearFrom3965(6711, 4, 9), 2745);
    EXPECT_EQ(YearFrom3965(6711, 4, 10), 2746);
    // The olympiads begin in July of JP 3938, the era of JP 3965 on 10 April
    // of JP 3966: before that their lines are left out.
    EXPECT_FALSE(OlympiadOf(3938, 6).has_value());
    EXPECT_EQ(OlympiadOf(3938, 7)->number, 1);
    // On 30 June 3938 neither the olympiad line nor the line from 3965 exists yet, leaving 5 of 7;
    // on 9 April 3966 only the second is still missing.
    EXPECT_EQ(EraLines(3938, 6, 30, DefaultEraLabels()).size(), 5u);
    EXPECT_EQ(EraLines(3966, 4, 9, DefaultEraLabels()).size(), 6u);
    EXPECT_EQ(EraLines(3966, 4, 10, DefaultEraLabels()).size(), 7u);
    // The cycles begin at JP 3269 and 3318.
    EXPECT_EQ(EraLines(3268, 1, 1, DefaultEraLabels()).size(), 3u);
    EXPECT_EQ(SevenYearCycle(3269), 3269);
    // Each cycle function gives the cycle year at or after the given one, so 3319 gives 3367 =
    // 3318 + 49, while 3317, before the first, gives 0.
    EXPECT_EQ(FortyNineYearCycle(3317), 0);
    EXPECT_EQ(FortyNineYearCycle(3318), 3318);
    EXPECT_EQ(FortyNineYearCycle(3319), 3367);
    // A seven-year year that is also the forty-nine-year one gives way.
    int64_t both = 3318 + 49 * 3;  // 3465 = 3269 + 7 x 28
    EXPECT_EQ(FortyNineYearCycle(both), both);
    // The seven-year line then moves on to 3472 = 3269 + 7 x 29.
    EXPECT_EQ(SevenYearCycle(both), both + 7);
    // There is no year 0: JP 4713 is 1 BC and the next, JP 4714, is 1 AD.
    EXPECT_EQ(CalendarYearText(1), "4713 BC");
    EXPECT_EQ(CalendarYearText(4714), "1 AD");
}

// For each month, each of the days 1, 9, 10 and 28 and years 3000 to 6200 in steps of 37, a typed
// AM, AUC or olympiad year must parse to a date whose era year is the typed one again; days 9 and
// 10 sit on each side of the April turn.
TEST(CalendarEras, TypedEraYearsShowAgainAsTyped) {
    CalendarCalculator calc(DefaultCalendarTexts());
    const int days[] = {1, 9, 10, 28};
    for (int month = 1; month <= 12; ++month) {
        for (int day : days) {
            for (int64_t year = 3000; year <= 6200; year += 37) {
                const std::string m = std::to_string(month), d = std::to_string(day);
                auto am = calc.ParseDate(m, d, std::to_string(year) + " am");
                ASSERT_TRUE(am.has_value());
                // ParseDate gives a calendar year such as 1998, so it is turned back into a Julian
                // Period year before the era year is taken.
                EXPECT_EQ(AnnoMundi(JulianPeriodYear(am->year), month), year);

                int64_t auc = year - 2900;
                auto a = calc.ParseDate(m, d, std::to_string(auc) + " AUC");
                ASSERT_TRUE(a.has_value());
                EXPECT_EQ(YearFrom3965(JulianPeriodYear(a->year), month, day), auc);

                // For example, year 3000 gives "300.1 op" and "100 AUC".
                int64_t number = year / 10;
                int inYear = static_cast<int>(year % 4) + 1;
                auto o = calc.ParseDate(
                    m, d, std::to_string(number) + "." + std::to_string(inYear) + " op");
                ASSERT_TRUE(o.has_value());
                auto shown = OlympiadOf(JulianPeriodYear(o->year), month);
                ASSERT_TRUE(shown.has_value());
                EXPECT_EQ(shown->number, number);
                EXPECT_EQ(shown->year, inYear);
            }
        }
    }
}

// The day is always "1". Month names are matched without regard to case, and blanks around the
// year are ignored. An AM year turns in October, so 6001 in July and 6002 in October are both
// 1998. Olympiad 694.2 runs from July 1998, so its June falls in 1999. Year 0, unknown words, a
// fifth olympiad year and an olympiad with no "op" are all rejected.
TEST(CalendarEras, ParsingTypedYears) {
    CalendarCalculator calc(DefaultCalendarTexts());
    struct Case {
        const char* month;
        const char* year;
        int64_t expected;  // 0: not a date
    };
    const Case cases[] = {
        {"July", "1998", 1998},  {"july", "1998 AD", 1998},
        {"7", " 1998 ", 1998},   {"JULY", "4 BC", -4},
        {"7", "4 bc", -4},       {"7", "6001 am", 1998},
        {"10", "6002 AM", 1998}, {"7", "2746 auc", 1998},
        {"7", "694.2 op", 1998}, {"6", "694.2 op", 1999},
        {"7", "0", 0},           {"7", "0 bc", 0},
        {"7", "abc", 0},         {"7", "12 xyz", 0},
        {"7", "694.5 op", 0},    {"7", "694.2", 0},
        {"13", "1998", 0},       {"Juli", "1998", 0},
        {"0", "1998", 0},        {"7x", "1998", 0},
    };
    for (const auto& c : cases) {
        auto d = calc.ParseDate(c.month, "1", c.year);
        // 0 can mark a failure because no year 0 exists.
        if (c.expected == 0) {
            EXPECT_FALSE(d.has_value()) << c.month << " / " << c.year;
        } else {
            ASSERT_TRUE(d.has_value()) << c.month << " / " << c.year;
            EXPECT_EQ(d->year, c.expected) << c.month << " / " << c.year;
        }
    }
}

TEST_F(Calculator, FromTheCalendar) {
    // Returns 0 and fills the Julian Day, weekday, the three cycles and seven era lines, and
    // writes month and year back in their full form, with no message shown.
    CalendarFields f = Typed("july", "1", "1998");
    EXPECT_EQ(calc.CalculateFromCalendar(f), 0);
    EXPECT_EQ(f.julianDay, "2450996");
    EXPECT_EQ(f.dayOfWeek, "Wednesday");
    EXPECT_EQ(f.month, "July");
    EXPECT_EQ(f.year, "1998 AD");
    EXPECT_EQ(f.time, "PM");
    EXPECT_EQ(f.lunar, "4");
    EXPECT_EQ(f.solar, "19");
    EXPECT_EQ(f.indiction, "6");
    EXPECT_EQ(f.timePeriods.size(), 7u);
    EXPECT_TRUE(messages.shown.empty());

    // A morning belongs to the Julian Day before; it is still a Wednesday.
    f = Typed("7", "1", "1998", "am");
    EXPECT_EQ(calc.CalculateFromCalendar(f), 0);
    EXPECT_EQ(f.julianDay, "2450995");
    // The typed "am" is written back in capitals.
    EXPECT_EQ(f.time, "AM");
    EXPECT_EQ(f.dayOfWeek, "Wednesday");

    // The year written back reads again.
    EXPECT_EQ(calc.CalculateFromCalendar(f), 0);
    EXPECT_EQ(f.julianDay, "2450995");
}

// February 29 of 1900 (not a Gregorian leap year), 5 September 1752 (between the last Julian day,
// 2 September, and the first Gregorian one, 14 September), 31 April, an unknown month and a day in
// words each return kNoSuchDateMessage.
TEST_F(Calculator, ImpossibleDatesShowMessage998) {
    for (auto [month, day, year] :
         {std::tuple{"February", "29", "1900"}, std::tuple{"September", "5", "1752"},
          std::tuple{"April", "31", "2001"}, std::tuple{"Smarch", "1", "2001"},
          std::tuple{"May", "first", "2001"}}) {
        CalendarFields f = Typed(month, day, year);
        CalendarFields before = f;
        EXPECT_EQ(calc.CalculateFromCalendar(f), kNoSuchDateMessage) << month << day << year;
        // The failed calculation leaves julianDay exactly as it was.
        EXPECT_EQ(f.julianDay, before.julianDay);
    }
    // Each of the five failures shows the message once.
    EXPECT_EQ(messages.shown, std::vector<int>(5, kNoSuchDateMessage));
    // 2000 is a leap year because it divides by 400.
    CalendarFields leap = Typed("February", "29", "2000");
    EXPECT_EQ(calc.CalculateFromCalendar(leap), 0);
    // Without a message service the result alone tells.
    CalendarCalculator quiet(DefaultCalendarTexts());
    CalendarFields f = Typed("2", "29", "1900");
    EXPECT_EQ(quiet.CalculateFromCalendar(f), kNoSuchDateMessage);
}

// A typed Julian Day is trimmed and clamped: a negative one becomes 0, one too large becomes
// 2488069 (31 December 2099), and unreadable text becomes 1721424 (1 January 1 AD); 2361221 and
// 2361222 are consecutive days across the 1752 change.
TEST_F(Calculator, FromTheJulianDay) {
    struct Case {
        const char* typed;
        const char* julianDay;
        const char* month;
        const char* day;
        const char* year;
        const char* weekday;
    };
    const Case cases[] = {
        {"0", "0", "January", "1", "4713 BC", "Monday"},
        {"-40", "0", "January", "1", "4713 BC", "Monday"},
        {"2361222", "2361222", "September", "14", "1752 AD", "Thursday"},
        {"2361221", "2361221", "September", "2", "1752 AD", "Wednesday"},
        {"99999999999999999999", "2488069", "December", "31", "2099 AD", "Thursday"},
        {"nonsense", "1721424", "January", "1", "1 AD", "Saturday"},
        {" 2450996 ", "2450996", "July", "1", "1998 AD", "Wednesday"},
    };
    for (const auto& c : cases) {
        CalendarFields f;
        f.julianDay = c.typed;
        f.time = "AM";
        calc.CalculateFromJulianDay(f);
        EXPECT_EQ(f.julianDay, c.julianDay) << c.typed;
        EXPECT_EQ(f.month, c.month) << c.typed;
        EXPECT_EQ(f.day, c.day) << c.typed;
        EXPECT_EQ(f.year, c.year) << c.typed;
        EXPECT_EQ(f.dayOfWeek, c.weekday) << c.typed;
        // Whatever time was set, "AM" here, each case ends with "PM".
        EXPECT_EQ(f.time, "PM");
    }
    CalendarFields f;
    f.julianDay = "0";
    calc.CalculateFromJulianDay(f);
    // Julian Day 0 lies in JP year 1, where each cycle stands at 1.
    EXPECT_EQ(f.lunar + "/" + f.solar + "/" + f.indiction, "1/1/1");
}

TEST_F(Calculator, FromTheCycles) {
    // The cycles 1, 1, 1 lead to JP 1. The typed day 17 becomes 1 and julianDay becomes "0", so
    // the date is 1 January 4713 BC.
    CalendarFields f = Typed("January", "17", "2000", "AM");
    f.lunar = "1";
    f.solar = "1";
    f.indiction = "1";
    EXPECT_EQ(calc.CalculateFromCycles(f), 0);
    EXPECT_EQ(f.year, "4713 BC");
    EXPECT_EQ(f.day, "1");
    EXPECT_EQ(f.time, "PM");
    EXPECT_EQ(f.julianDay, "0");

    // JP 28 has the cycles 9, 28, 13; the solar entry is clamped to 28.
    f = Typed("July", "5", "1");
    // Only the leading number of "9 golden" is read. JP 28 gives 28 mod 19 = 9, a solar 28 and 28
    // mod 15 = 13, and 4714 - 28 = 4686 BC.
    f.lunar = "9 golden";
    f.solar = "99";
    f.indiction = "13";
    EXPECT_EQ(calc.CalculateFromCycles(f), 0);
    EXPECT_EQ(f.year, "4686 BC");
    EXPECT_EQ(f.lunar + "/" + f.solar + "/" + f.indiction, "9/28/13");
    // JP 16: 16, 16, 1; an unreadable entry counts as 1.
    f.lunar = "16";
    f.solar = "16";
    f.indiction = "";
    EXPECT_EQ(calc.CalculateFromCycles(f), 0);
    // 4714 - 16 = 4698 BC.
    EXPECT_EQ(f.year, "4698 BC");
    // A combination that first comes at JP 6812 or later gives JP 6812.
    f.lunar = "4";
    f.solar = "28";
    f.indiction = "1";
    EXPECT_EQ(calc.CalculateFromCycles(f), 0);
    // JP 6812 - 4713 = 2099 AD, the last year in range.
    EXPECT_EQ(f.year, "2099 AD");
}

// Each line comes back as " w<line> " with blanks that are trimmed, so month i is "w(16 + i)". The
// missing line, kCalendarMonthLine + 11, makes the twelfth month fall back to the English word.
// Days take the next seven lines and eras the seven after those.
TEST(CalendarTexts, WordsOfMessage587InTheirLines) {
    // A message file in another language: every word from its line, and
    // the English word where a line is missing.
    class Words : public MessageService {
      public:
        void ShowNumberedMessage(int, const std::string&) override {}
        std::string GetMessageLine(int number, int line) override {
            if (number != kCalendarMessage || line == kCalendarMonthLine + 11) return {};
            return " w" + std::to_string(line) + " ";
        }
    } words;
    CalendarTexts t = LoadCalendarTexts(words);
    EXPECT_EQ(t.months[0], "w16");
    EXPECT_EQ(t.months[10], "w26");
    EXPECT_EQ(t.months[11], "December");
    EXPECT_EQ(t.days[0], "w28");
    EXPECT_EQ(t.days[6], "w34");
    EXPECT_EQ(t.eras[0], "w35");
    EXPECT_EQ(t.eras[6], "w41");
    // Typed month names are those of the message file.
    CalendarCalculator calc(t);
    // Matching ignores case, so "W17" is the second month, while the English name is no longer
    // known.
    EXPECT_EQ(calc.ParseMonth("W17"), 2);
    EXPECT_EQ(calc.ParseMonth("February"), std::nullopt);
}

// At 11:59 on 1 July 1998 the time is AM and belongs to Julian Day 2450995; from 12:00 it is PM
// and the day is 2450996.
TEST_F(Calculator, StartsFromNow) {
    CalendarFields f;
    LocalTime morning{1998, 7, 1, 11, 59, 0, 3};
    EXPECT_EQ(calc.StartFrom(morning, f), 0);
    EXPECT_EQ(f.time, "AM");
    EXPECT_EQ(f.julianDay, "2450995");
    LocalTime noon{1998, 7, 1, 12, 0, 0, 3};
    EXPECT_EQ(calc.StartFrom(noon, f), 0);
    EXPECT_EQ(f.time, "PM");
    EXPECT_EQ(f.julianDay, "2450996");
}

}  // namespace
}  // namespace velmora
