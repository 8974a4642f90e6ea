#include "playtest/Progress.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include <unistd.h>

namespace {

/// How often the line may change, so that a quick run does not flood the terminal.
constexpr std::chrono::milliseconds ShortestShowing{250};

std::string Duration(double seconds) {
    const auto whole = static_cast<std::int64_t>(std::ceil(seconds));
    if (whole < 60)
        return fmt::format("{} s", whole);
    if (whole < 3600)
        return fmt::format("{} min {} s", whole / 60, whole % 60);
    return fmt::format("{} h {} min", whole / 3600, whole % 3600 / 60);
}

std::string Line(const std::string& what, std::int64_t done, std::int64_t total, std::chrono::duration<double> spent) {
    std::string line = fmt::format("{}: {} of {}", what, done, total);
    if (done > 0 && done < total)
        line += fmt::format(", about {} left",
                            Duration(spent.count() * static_cast<double>(total - done) / static_cast<double>(done)));
    return line;
}

} // namespace

Progress::Progress(std::string what, std::int64_t total)
    : what(std::move(what)), total(total), shown(isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() {
    if (shown && lastShown != std::chrono::steady_clock::time_point{})
        fmt::print(stderr, "\033[K");
}

void Progress::Done(std::int64_t done) {
    if (!shown)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (done < total && now - lastShown < ShortestShowing)
        return;
    lastShown = now;
    // The cursor goes back to the start of the line, so that what the run prints next takes its place.
    fmt::print(stderr, "\033[K{}\r", Line(what, done, total, now - start));
    std::fflush(stderr);
}
