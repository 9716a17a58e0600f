#pragma once
// The chronological eras the calendar calculator lists for a year, and the
// inverses that turn a year typed in an era back into a Julian Period year.
// Each inverse uses the month and day the era's display uses, so a typed era
// year shows again as the same era year.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct Olympiad {
    int64_t number = 1;  // 1..
    int year = 1;        // 1..4
};

// Anno Mundi: the year begins in October.
int64_t AnnoMundi(int64_t jp, int month);
int64_t JulianPeriodFromAnnoMundi(int64_t annoMundi, int month);

// Olympiads: four-year periods beginning in July of JP 3938.
std::optional<Olympiad> OlympiadOf(int64_t jp, int month);
int64_t JulianPeriodFromOlympiad(const Olympiad& olympiad, int month);

// Years counted from JP 3965, beginning on 10 April ("auc").
int64_t YearFrom3965(int64_t jp, int month, int day);
int64_t JulianPeriodFrom3965(int64_t year, int month, int day);

// The forty-nine-year cycle from JP 3318 (from JP 3318 on; 0 before).
int64_t FortyNineYearCycle(int64_t jp);
// The seven-year cycle from JP 3269, skipping the year of the forty-nine-year
// cycle (from JP 3269 on; 0 before).
int64_t SevenYearCycle(int64_t jp);

// The labels of the seven era lines, in their order.
using EraLabels = std::array<std::string, 7>;
EraLabels DefaultEraLabels();

// The lines of the era list: label, " - ", value; the olympiad and the era of
// JP 3965 only when they are above 0, the cycles only from their first year.
std::vector<std::string> EraLines(int64_t jp, int month, int day, const EraLabels& labels);

// The calendar year of a JP year as the calculator writes it: "1998 AD", "4 BC".
std::string CalendarYearText(int64_t jp);

}  // namespace velmora
