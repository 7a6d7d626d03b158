// Clocks, sleeping and local time.
#include "platform/os/os.h"

#include <sched.h>
#include <time.h>

PLIXO_GAME_BEGIN

namespace {

// The millisecond clock counts from the program's start plus this offset:
// far from the stamps that mean "unset", and about 49 days before the u32
// wraps, whatever the machine's uptime.
const uint32_t kMillisecondOffset = 1000000;

OSTimeHooks timeHooks = {};

uint64_t MonotonicMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint64_t)now.tv_sec * 1000u + (uint64_t)now.tv_nsec / 1000000u;
}

uint32_t RealMilliseconds() {
    // The first reading (the program's start-up seeds the random generator
    // with it) is the clock's origin.
    static const uint64_t start = MonotonicMilliseconds();
    return (uint32_t)(MonotonicMilliseconds() - start + kMillisecondOffset);
}

int64_t RealCounter() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
}

void RealSleep(uint32_t milliseconds) {
    timespec wait;
    wait.tv_sec = milliseconds / 1000;
    wait.tv_nsec = (long)(milliseconds % 1000) * 1000000L;
    while (nanosleep(&wait, &wait) != 0) {
    }
}

void RealLocalTime(OSLocalTime* out) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm local;
    time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    out->year = local.tm_year + 1900;
    out->month = local.tm_mon + 1;
    out->day = local.tm_mday;
    out->hour = local.tm_hour;
    out->minute = local.tm_min;
    out->second = local.tm_sec;
    out->millisecond = (int)(now.tv_nsec / 1000000L);
}

}  // namespace

uint32_t OS_Milliseconds() {
    return timeHooks.milliseconds ? timeHooks.milliseconds() : RealMilliseconds();
}

int64_t OS_PerformanceCounter() {
    return timeHooks.counter ? timeHooks.counter() : RealCounter();
}

int64_t OS_PerformanceFrequency() {
    return timeHooks.frequency ? timeHooks.frequency : 1000000000;
}

void OS_Sleep(uint32_t milliseconds) {
    if (timeHooks.sleep) {
        timeHooks.sleep(milliseconds);
    } else {
        RealSleep(milliseconds);
    }
}

void OS_Yield() {
    if (timeHooks.sleep) {
        timeHooks.sleep(0);
    } else {
        sched_yield();
    }
}

void OS_LocalTime(OSLocalTime* out) {
    if (timeHooks.localTime) {
        timeHooks.localTime(out);
    } else {
        RealLocalTime(out);
    }
}

void OS_SetTimeHooks(const OSTimeHooks* hooks) {
    timeHooks = hooks ? *hooks : OSTimeHooks{};
}

PLIXO_GAME_END
