#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using DateTime = std::chrono::sys_seconds;

/// The calendar's time, in UTC.
namespace Clock {
DateTime Now();
/// Puts `source` in the place of the device's clock.
void Replace(std::function<DateTime()> source);
/// Moves the clock, as a player who changes the date or stays away does.
void Jump(std::chrono::seconds by);

/// "2026-12-26T16:14:00Z", in every locale.
std::string Format(DateTime time);
std::optional<DateTime> Parse(std::string_view text);
} // namespace Clock

} // namespace engine
