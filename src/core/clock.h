#pragma once

#include "data/time_text.h"

// All times are seconds since 1970, with fractions.
namespace tess {

// The device's clock, now.
double GetTime();

// The device's clock as last sampled. Only the world map samples it every frame; in other scenes it stands still.
inline double SysTime = 0;
// How far the server's clock was ahead of that sample when the last reply came.
inline double ServerSysTimeFix = 0;

// The server's time, on which every cool-down and countdown runs.
inline double GetFixedClientTime() {
    return SysTime + ServerSysTimeFix;
}

// How things stand now with what lasts from `start` for `duration`; an end time is a start with no duration.
inline Countdown ExpireTimeString(double start, double duration = 0) {
    return ExpireTimeString(start, duration, GetFixedClientTime());
}

}  // namespace tess
