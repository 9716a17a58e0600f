#pragma once
// Time of the platform: a millisecond tick count and the wall clock.

#include <cstdint>

namespace velmora {

struct LocalTime {
    int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 0;  // 0 = Sunday
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, monotonic.
    virtual uint64_t Ticks() = 0;
    virtual LocalTime Now() = 0;
    // Local wall-clock time of a file time (seconds since 1970).
    virtual LocalTime ToLocal(int64_t seconds) = 0;
};

class SystemClock : public Clock {
public:
    uint64_t Ticks() override;
    LocalTime Now() override;
    LocalTime ToLocal(int64_t seconds) override;
};

}  // namespace velmora
