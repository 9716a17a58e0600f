/*
 * SystemClock gives ticks as milliseconds of the steady clock and wall time through the C
 * library's local-time conversion; Now is ToLocal of the current time.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace velmora {

uint64_t SystemClock::Ticks() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

LocalTime SystemClock::ToLocal(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalTime out;
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted here.
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    out.dayOfWeek = tm.tm_wday;
    return out;
}

LocalTime SystemClock::Now() { return ToLocal(static_cast<int64_t>(std::time(nullptr))); }

}  // namespace velmora
