/*
 * Converts between Julian Period years and the era years the calculator lists, and builds the
 * lines of its era list. An era whose year turns within a calendar year shifts by one depending on
 * the month (Anno Mundi in October, olympiads in July) or on the month and day (the era from JP
 * 3965 on 10 April). Each forward conversion has an inverse that applies the same shift for the
 * same month and day. EraLines joins the forward conversions to the labels in index order 0 to 6.
 */
#include "calendar/calendar_eras.h"

namespace velmora {
namespace {

constexpr int64_t kAnnoMundiOffset = 710;
constexpr int64_t kOlympiadStart = 3937;
constexpr int64_t kEraStart = 3965;
constexpr int64_t kFortyNineStart = 3318;
constexpr int64_t kSevenStart = 3269;

int64_t FloorMod(int64_t a, int64_t b) {
    // The % operator can give a negative result for a negative a; adding b brings it into 0..b-1,
    // so -3 with 7 gives 4.
    int64_t r = a % b;
    return r < 0 ? r + b : r;
}

bool Before10April(int month, int day) {
    return month < 4 || (month == 4 && day < 10);
}

// The first year at or after jp that is a multiple of `step` years from `start`.
int64_t NextInCycle(int64_t jp, int64_t start, int64_t step) {
    // For jp 3330 from 3318 in steps of 49, r is 12, so the result is 3330 + 37 = 3367.
    int64_t r = FloorMod(jp - start, step);
    return r == 0 ? jp : jp + (step - r);
}

}  // namespace

int64_t AnnoMundi(int64_t jp, int month) {
    // In September, JP 4714 is 4004 AM; from October, it is 4005 AM.
    return jp - (month >= 10 ? kAnnoMundiOffset - 1 : kAnnoMundiOffset);
}

int64_t JulianPeriodFromAnnoMundi(int64_t annoMundi, int month) {
    return annoMundi + (month >= 10 ? kAnnoMundiOffset - 1 : kAnnoMundiOffset);
}

std::optional<Olympiad> OlympiadOf(int64_t jp, int month) {
    // JP 3938 gives olympiad 1.1 in July but nothing in June (o = 0); JP 3942 in July gives o = 5,
    // which is 2.1.
    int64_t o = jp - kOlympiadStart - (month < 7 ? 1 : 0);
    if (o <= 0) return std::nullopt;
    return Olympiad{(o - 1) / 4 + 1, static_cast<int>((o - 1) % 4 + 1)};
}

int64_t JulianPeriodFromOlympiad(const Olympiad& olympiad, int month) {
    // Olympiad 2.1 in July gives o = 5 and JP 3942, undoing OlympiadOf.
    int64_t o = (olympiad.number - 1) * 4 + olympiad.year;
    return o + kOlympiadStart + (month < 7 ? 1 : 0);
}

int64_t YearFrom3965(int64_t jp, int month, int day) {
    // The result can be 0 or negative before the era; EraLines shows it only when it is above 0.
    return jp - kEraStart - (Before10April(month, day) ? 1 : 0);
}

int64_t JulianPeriodFrom3965(int64_t year, int month, int day) {
    return year + kEraStart + (Before10April(month, day) ? 1 : 0);
}

int64_t FortyNineYearCycle(int64_t jp) {
    return jp < kFortyNineStart ? 0 : NextInCycle(jp, kFortyNineStart, 49);
}

int64_t SevenYearCycle(int64_t jp) {
    if (jp < kSevenStart) return 0;
    int64_t seven = NextInCycle(jp, kSevenStart, 7);
    // When both cycles fall on the same year, the sabbatical year moves on to the next multiple of
    // seven.
    if (seven == FortyNineYearCycle(jp)) seven += 7;
    return seven;
}

EraLabels DefaultEraLabels() {
    return {"Julian Period",   "Calendar Year", "Anno Mundi",     "Olympiad",
            "Ab Urbe Condita", "Jubilee Year",  "Sabbatical Year"};
}

std::string CalendarYearText(int64_t jp) {
    // JP 4714 gives "1 AD" and JP 4713 gives "1 BC"; there is no year 0.
    if (jp >= 4714) return std::to_string(jp - 4713) + " AD";
    return std::to_string(4714 - jp) + " BC";
}

std::vector<std::string> EraLines(int64_t jp, int month, int day, const EraLabels& labels) {
    std::vector<std::string> lines;
    auto add = [&](int i, const std::string& value) {
        lines.push_back(labels[static_cast<size_t>(i)] + " - " + value);
    };
    add(0, std::to_string(jp) + " JP");
    add(1, CalendarYearText(jp));
    add(2, std::to_string(AnnoMundi(jp, month)) + " AM");
    if (auto o = OlympiadOf(jp, month)) {
        add(3, std::to_string(o->number) + "." + std::to_string(o->year));
    }
    int64_t era = YearFrom3965(jp, month, day);
    if (era > 0) add(4, std::to_string(era));
    // Before their first years both cycles return 0, which the if skips; from then on the result
    // is at least jp, so it is never 0.
    if (int64_t y = FortyNineYearCycle(jp)) add(5, CalendarYearText(y));
    if (int64_t y = SevenYearCycle(jp)) add(6, CalendarYearText(y));
    return lines;
}

}  // namespace velmora
