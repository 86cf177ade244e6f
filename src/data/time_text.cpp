/*
 * Turns durations and Unix times into the texts and number parts that screens show. Durations are
 * cut to whole seconds by toInt and then split with the unit constants; GetLeftTimeStr and
 * ExpireTimeString both get their clock text from ToTimeString.
 */
#include "data/time_text.h"

#include <algorithm>
#include <ctime>
#include "data/numbers.h"
#include "data/texts.h"

namespace tess {
namespace {

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

}  // namespace

std::string ToTimeString(double seconds) {
    const int whole = std::max(0, toInt(seconds));
    // 3725 seconds give 3725 % 3600 / 60 = 2 and 3725 % 60 = 5, so "02:05", and with the hour
    // "01:02:05".
    const std::string clock = fmt::format("{:02}:{:02}", whole % kHour / kMinute, whole % kMinute);
    return whole < kHour ? clock : fmt::format("{:02}:{}", whole / kHour, clock);
}

std::string GetLeftTimeStr(std::optional<double> seconds) {
    // An empty optional compares less than any number, so it gives "" too.
    return seconds > 0 ? ToTimeString(*seconds) : "";
}

std::string GetHeroLeftTimeStr(double seconds) {
    // Negated so that not-a-number ends here as well.
    if (!(seconds > 0)) return "";
    const auto in = [&](int unit, std::string_view key) { return std::to_string(toInt(seconds) / unit) + L(key); };
    if (seconds < kMinute) return in(1, "Txt_Second");
    if (seconds < kHour) return in(kMinute, "Txt_Minute");
    return seconds < kDay ? in(kHour, "Txt_Hour") : in(kDay, "Txt_Day");
}

std::string localTimeText(double time, const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(std::clamp(time, 0.0, 1e11));
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    return {text, std::strftime(text, sizeof text, format, &local)};
}

TimeParts ToTimeStr(double seconds) {
    const int whole = toInt(seconds);
    return {whole / kDay, whole % kDay / kHour, whole % kHour / kMinute, whole % kMinute};
}

Countdown ExpireTimeString(double start, double duration, double now) {
    const double left = start + duration - now;
    // With 0.4 seconds left the text already reads "00:00" while `expired` is still false.
    return {ToTimeString(left), left <= 0, left};
}

}  // namespace tess
