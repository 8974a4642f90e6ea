/*
 * Gives the present UTC second as a replaceable source plus an offset, both kept for the run, and
 * turns times into fixed-width text and back. Parse accepts just the shape that Format writes for
 * years 0000 to 9999.
 */
#include "engine/time/Clock.h"

#include "engine/base/PerRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace engine::Clock {
namespace {

using namespace std::chrono;

/// The kernel's count of seconds, which holds every date. The standard clock counts nanoseconds in 64 bits, which run
/// out in 2262 and wrap to 1677.
DateTime ReadDeviceClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return DateTime(seconds(now.tv_sec));
}

struct Source {
    std::function<DateTime()> read = &ReadDeviceClock;
    seconds offset{0};
};

} // namespace

DateTime Now() {
    return PerRun<Source>().read() + PerRun<Source>().offset;
}

void Replace(std::function<DateTime()> source) {
    // The whole Source is assigned, so the offset from earlier jumps returns to zero.
    PerRun<Source>() = {std::move(source)};
}

void Jump(seconds by) {
    PerRun<Source>().offset += by;
}

std::string Format(DateTime time) {
    // Rounds down, not towards zero, so times before 1970 work: one second before the epoch gives
    // 1969-12-31 and 23:59:59.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> Parse(std::string_view text) {
    const auto fits = [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; };
    // A 0 in the pattern stands for any digit, and the lengths must match too, so `number` below
    // meets only digits.
    if (!std::ranges::equal(text, std::string_view("0000-00-00T00:00:00Z"), fits))
        return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t digits = 2) {
        return std::stoi(std::string(text.substr(at, digits)));
    };
    const year_month_day date = year(number(0, 4)) / number(5) / number(8);
    // The shape alone would let 2026-02-30 through; ok() refuses it.
    if (!date.ok() || number(11) > 23 || number(14) > 59 || number(17) > 59)
        return std::nullopt;
    return sys_days(date) + hours(number(11)) + minutes(number(14)) + seconds(number(17));
}

} // namespace engine::Clock
