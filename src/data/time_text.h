#pragma once

#include <optional>
#include <string>

// Durations as the screens write them. All are in seconds, and fractions are dropped.
namespace tess {

// "05:00", and from an hour on "01:00:00". "00:00" once the time is up.
std::string ToTimeString(double seconds);
// The same, but "" once the time is up.
std::string GetLeftTimeStr(std::optional<double> seconds);
// In the largest whole unit, "3h"; "" once the time is up.
std::string GetHeroLeftTimeStr(double seconds);

// A Unix time on the device's own clock and calendar, in a format of strftime.
std::string localTimeText(double time, const char* format);

struct TimeParts {
    int days = 0, hours = 0, minutes = 0, seconds = 0;

    friend bool operator==(TimeParts, TimeParts) = default;
};
TimeParts ToTimeStr(double seconds);

struct Countdown {
    std::string text;
    bool expired = true;
    double secondsLeft = 0;
};
// How things stand at `now` with what lasts from `start` for `duration`.
Countdown ExpireTimeString(double start, double duration, double now);

}  // namespace tess
