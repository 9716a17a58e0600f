/*
 * Turns the dialog's text fields into a date, a Julian Day or a cycle triple, and writes every
 * other field back from the result. Each calculation reads only its own fields and ends in Fill,
 * which derives the month name, year text, Julian Day, weekday, cycles and era lines.
 * CalculateFromCycles and StartFrom set the date fields and then run CalculateFromCalendar. The
 * words come from CalendarTexts, where lines of message 587 replace the English defaults.
 * CalculateFromCalendar stops before writing any field when the date cannot be read, going through
 * Fail, which shows message 998 only when a MessageService was given.
 */
#include "calendar/calendar_calculator.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/path_util.h"
#include "platform/string_util.h"

namespace velmora {
namespace {

// Blanks and tabs around what is typed.
constexpr std::string_view kPadding = " \t";

// A leading whole number (optional sign) of the trimmed text; *rest gets
// what follows it. Large values saturate.
std::optional<int64_t> LeadingNumber(const std::string& text, std::string* rest = nullptr) {
    // Trimming first lets blanks before the number or sign pass.
    std::string t(Trim(text, kPadding));
    size_t i = 0;
    bool negative = false;
    // At most one sign is taken, so "-" or "+" alone reaches the digit check with no digits and
    // reads as no number.
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    size_t digits = i;
    int64_t value = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        // Saturating at 2^40 keeps value * 10 from overflowing int64_t, so a thirty-digit entry
        // reads as 2^40 and not as garbage.
        value = std::min<int64_t>(value * 10 + (t[i] - '0'), int64_t{1} << 40);
        ++i;
    }
    // digits marks where the digits should begin; no digit there means no number, as for "abc" or
    // "+".
    if (i == digits) return std::nullopt;
    // rest is written only on success and holds everything after the last digit, for example " bc"
    // from "44 bc".
    if (rest) *rest = t.substr(i);
    return negative ? -value : value;
}

}  // namespace

CalendarTexts DefaultCalendarTexts() {
    return {{"January", "February", "March", "April", "May", "June", "July", "August", "September",
             "October", "November", "December"},
            {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
            DefaultEraLabels()};
}

CalendarTexts LoadCalendarTexts(MessageService& messages) {
    CalendarTexts texts = DefaultCalendarTexts();
    // A blank or absent message line keeps the default word, so a partial message file still
    // yields twelve months, seven days and seven era labels.
    auto take = [&](std::string& word, int line) {
        std::string text(Trim(messages.GetMessageLine(kCalendarMessage, line), kPadding));
        if (!text.empty()) word = text;
    };
    for (size_t i = 0; i < texts.months.size(); ++i) {
        take(texts.months[i], kCalendarMonthLine + static_cast<int>(i));
    }
    for (size_t i = 0; i < texts.days.size(); ++i) {
        take(texts.days[i], kCalendarDayLine + static_cast<int>(i));
    }
    for (size_t i = 0; i < texts.eras.size(); ++i) {
        take(texts.eras[i], kCalendarEraLine + static_cast<int>(i));
    }
    return texts;
}

CalendarCalculator::CalendarCalculator(CalendarTexts texts, MessageService* messages)
    : texts_(std::move(texts)), messages_(messages) {}

// The return value equals the message number, which callers compare with 0.
int CalendarCalculator::Fail() {
    if (messages_) messages_->ShowNumberedMessage(kNoSuchDateMessage, "");
    return kNoSuchDateMessage;
}

std::optional<int> CalendarCalculator::ParseMonth(const std::string& text) const {
    std::string lower = AsciiLower(Trim(text, kPadding));
    for (size_t i = 0; i < texts_.months.size(); ++i) {
        // Names match without regard to ASCII case, and an empty entry never matches any name.
        if (!lower.empty() && lower == AsciiLower(texts_.months[i])) return static_cast<int>(i) + 1;
    }
    std::string rest;
    auto n = LeadingNumber(lower, &rest);
    // A number must stand alone and lie in 1..12: "3" gives March, while "3rd", "0" and "13" give
    // nothing.
    if (!n || !Trim(rest, kPadding).empty() || *n < 1 || *n > 12) return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<CalendarDate> CalendarCalculator::ParseDate(const std::string& monthText,
                                                          const std::string& dayText,
                                                          const std::string& yearText) const {
    auto month = ParseMonth(monthText);
    auto day = LeadingNumber(dayText);
    // Only the range 1..31 is checked here; whether the day exists in that month (31 April) is
    // left to DateToJulianDay. Text after the day's number is ignored, so "12th" reads as 12.
    if (!month || !day || *day < 1 || *day > 31) return std::nullopt;
    CalendarDate date;
    date.month = *month;
    date.day = static_cast<int>(*day);

    std::string rest;
    auto number = LeadingNumber(yearText, &rest);
    if (!number) return std::nullopt;
    // An olympiad is typed as olympiad "." year.
    int olympiadYear = 1;
    // For "45.2 op", number is 45 and rest is ".2 op"; the olympiad year becomes 2 and rest
    // becomes " op".
    bool hasYearInOlympiad = !rest.empty() && rest[0] == '.';
    if (hasYearInOlympiad) {
        std::string after;
        auto y = LeadingNumber(rest.substr(1), &after);
        if (!y || *y < 1 || *y > 4) return std::nullopt;
        olympiadYear = static_cast<int>(*y);
        rest = after;
    }
    std::string word = AsciiLower(Trim(rest, kPadding));
    // The dotted form is accepted only with "op", so "45.2 ad" is rejected; "45 op" without a dot
    // means the first year of olympiad 45.
    if (word != "op" && hasYearInOlympiad) return std::nullopt;
    int64_t n = *number;
    if (word.empty() || word == "ad") {
        date.year = n;
    } else if (word == "bc") {
        // "44 bc" gives -44. A signed entry with no word passes as it is, so "-5" is also 5 BC.
        date.year = -n;
    } else if (word == "am") {
        // The era conversions take the typed month (and, for "auc", the day) so that EraLines
        // shows the same era year again.
        date.year = YearOfJulianPeriod(JulianPeriodFromAnnoMundi(n, date.month));
    } else if (word == "auc") {
        date.year = YearOfJulianPeriod(JulianPeriodFrom3965(n, date.month, date.day));
    } else if (word == "op") {
        if (n < 1) return std::nullopt;
        date.year = YearOfJulianPeriod(JulianPeriodFromOlympiad({n, olympiadYear}, date.month));
    } else {
        return std::nullopt;
    }
    // Only ad, bc or no word can give year 0, as with "0" or "0 bc"; YearOfJulianPeriod never
    // returns 0.
    if (date.year == 0) return std::nullopt;
    return date;
}

void CalendarCalculator::Fill(const CalendarDate& date, int64_t shownJulianDay,
                              int64_t dayJulianDay, CalendarFields& f) const {
    // The month index needs date.month in 1..12, which both ParseDate and JulianDayToDate give.
    int64_t jp = JulianPeriodYear(date.year);
    f.month = texts_.months[static_cast<size_t>(date.month - 1)];
    f.day = std::to_string(date.day);
    f.year = CalendarYearText(jp);
    f.julianDay = std::to_string(shownJulianDay);
    // DayOfWeek gives 0 for Monday, matching the Monday-first order of the day names.
    f.dayOfWeek = texts_.days[static_cast<size_t>(DayOfWeek(dayJulianDay))];
    CalendarCycles c = CyclesOf(jp);
    f.lunar = std::to_string(c.lunar);
    f.solar = std::to_string(c.solar);
    f.indiction = std::to_string(c.indiction);
    f.timePeriods = EraLines(jp, date.month, date.day, texts_.eras);
}

int CalendarCalculator::CalculateFromCalendar(CalendarFields& f) {
    auto date = ParseDate(f.month, f.day, f.year);
    if (!date) return Fail();
    auto jd = DateToJulianDay(*date);
    if (!jd) return Fail();
    // A Julian Day begins at noon: a morning belongs to the day before. The
    // day of the week stays the civil day's.
    bool morning = AsciiLower(Trim(f.time, kPadding)) == "am";
    f.time = morning ? "AM" : "PM";
    // On a morning, the Julian Day shown is jd - 1, while the weekday still comes from jd.
    Fill(*date, morning ? *jd - 1 : *jd, *jd, f);
    return 0;
}

void CalendarCalculator::CalculateFromJulianDay(CalendarFields& f) {
    auto typed = LeadingNumber(f.julianDay);
    // The typed number is clamped to 0..kLastJulianDay, and an entry with no number means 1
    // January AD 1. The time is always "PM", so the day shown and the weekday's day are the same.
    int64_t jd = typed ? std::clamp<int64_t>(*typed, 0, kLastJulianDay) : kJulianDayAD1;
    f.time = "PM";
    Fill(JulianDayToDate(jd), jd, jd, f);
}

int CalendarCalculator::CalculateFromCycles(CalendarFields& f) {
    // Each entry is clamped to its range and keeps the text after its number.
    auto read = [](std::string& field, int high) {
        std::string rest;
        auto n = LeadingNumber(field, &rest);
        // With a high of 19, "25x" becomes "19x", and an entry with no number becomes "1" with its
        // text dropped.
        int value = n ? static_cast<int>(std::clamp<int64_t>(*n, 1, high)) : 1;
        field = std::to_string(value) + (n ? rest : std::string());
        return value;
    };
    int lunar = read(f.lunar, 19);
    int solar = read(f.solar, 28);
    int indiction = read(f.indiction, 15);
    // The month field stays as typed, so CalculateFromCalendar can still fail on it after the
    // cycle fields and year have been rewritten.
    int64_t jp = YearFromCycles(lunar, solar, indiction);
    f.year = CalendarYearText(jp);
    f.day = std::string(1, '1');
    f.time = "PM";
    return CalculateFromCalendar(f);
}

int CalendarCalculator::StartFrom(const LocalTime& now, CalendarFields& f) {
    // Clamping the month keeps the index inside the twelve names; day and year are left for
    // CalculateFromCalendar to check.
    f.month = texts_.months[static_cast<size_t>(std::clamp(now.month, 1, 12) - 1)];
    f.day = std::to_string(now.day);
    f.year = std::to_string(now.year);
    f.time = now.hour < 12 ? "AM" : "PM";
    return CalculateFromCalendar(f);
}

}  // namespace velmora
