// velmora-tool calendar: a date (or a Julian Day) in the calendar
// calculator: the Julian Day, the date and its day of the week, the three
// cycles and the era lines.
//   velmora-tool calendar 1 July 1998        (day, month name or number, year)
//   velmora-tool calendar July 1 1998 --time am
//   velmora-tool calendar 1 7 6001 am        (a year with an era word: bc, am, auc, op)
//   velmora-tool calendar 1998-07-01
//   velmora-tool calendar --jd 2450996

#include <cctype>
#include <cstdio>
#include <string>

#include "calendar/calendar_calculator.h"
#include "tools/tool_commands.h"

namespace velmora {
namespace {

bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// "Y-M-D" (a leading "-" for a year BC) into the fields.
bool SplitIsoDate(const std::string& text, CalendarFields& f) {
    bool bc = !text.empty() && text[0] == '-';
    std::string rest = bc ? text.substr(1) : text;
    size_t a = rest.find('-');
    size_t b = a == std::string::npos ? a : rest.find('-', a + 1);
    if (b == std::string::npos) return false;
    std::string y = rest.substr(0, a), m = rest.substr(a + 1, b - a - 1), d = rest.substr(b + 1);
    if (!IsNumber(y) || !IsNumber(m) || !IsNumber(d)) return false;
    f.year = y + (bc ? " bc" : "");
    f.month = m;
    f.day = d;
    return true;
}

void Print(ToolContext& ctx, const CalendarFields& f) {
    PrintLine(ctx.out, "Julian Day: " + f.julianDay);
    PrintLine(ctx.out,
              "Date: " + f.dayOfWeek + " " + f.day + " " + f.month + " " + f.year + " " + f.time);
    PrintLine(ctx.out, "Lunar cycle: " + f.lunar);
    PrintLine(ctx.out, "Solar cycle: " + f.solar);
    PrintLine(ctx.out, "Indiction: " + f.indiction);
    for (const auto& line : f.timePeriods) PrintLine(ctx.out, line);
}

}  // namespace

int RunCalendarCommand(ToolContext& ctx, const std::vector<std::string>& args) {
    ToolArgs a;
    std::string bad;
    const char* usage =
        "usage: velmora-tool calendar DAY MONTH YEAR [bc|am|auc|op] [--time am|pm]\n"
        "       velmora-tool calendar YYYY-MM-DD [--time am|pm]\n"
        "       velmora-tool calendar --jd N\n";
    if (!ParseToolArgs(args, {"--jd", "--time"}, {}, a, &bad)) {
        std::fprintf(ctx.err, "%s", usage);
        return 2;
    }
    CalendarCalculator calc(DefaultCalendarTexts());
    CalendarFields f;
    if (a.Has("--jd")) {
        if (!a.positional.empty()) {
            std::fprintf(ctx.err, "%s", usage);
            return 2;
        }
        f.julianDay = a.Get("--jd");
        calc.CalculateFromJulianDay(f);
        Print(ctx, f);
        return 0;
    }
    std::vector<std::string> words;
    for (const auto& p : a.positional) {
        size_t i = 0;
        while (i < p.size()) {
            size_t j = p.find_first_of(" ,", i);
            if (j == std::string::npos) j = p.size();
            if (j > i) words.push_back(p.substr(i, j - i));
            i = j + 1;
        }
    }
    if (words.size() == 1 && SplitIsoDate(words[0], f)) {
        // done
    } else if (words.size() >= 3) {
        // Day first, or a month name first ("July 1 1998").
        bool monthFirst = !IsNumber(words[0]);
        f.day = monthFirst ? words[1] : words[0];
        f.month = monthFirst ? words[0] : words[1];
        f.year = words[2];
        for (size_t i = 3; i < words.size(); ++i) f.year += " " + words[i];
    } else {
        std::fprintf(ctx.err, "%s", usage);
        return 2;
    }
    f.time = a.Get("--time", "pm");
    if (calc.CalculateFromCalendar(f) != 0) {
        std::fprintf(ctx.err, "velmora-tool: %s %s %s: no such date (message %d)\n", f.day.c_str(),
                     f.month.c_str(), f.year.c_str(), kNoSuchDateMessage);
        return 1;
    }
    Print(ctx, f);
    return 0;
}

}  // namespace velmora
