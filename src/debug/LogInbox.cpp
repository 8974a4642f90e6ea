/*
 * Gathers log lines under a mutex, so that adding and taking can happen on different threads.
 */
#include "debug/LogInbox.h"

#include <utility>

using engine::LogLine;

void LogInbox::Open() {
    listener.emplace([this](const LogLine& line) { Add(line); });
}

void LogInbox::Add(LogLine line) {
    const std::scoped_lock held(lock);
    lines.push_back(std::move(line));
}

std::vector<LogLine> LogInbox::Take() {
    const std::scoped_lock held(lock);
    // Hands over the whole batch and leaves an empty list in one step under the lock, so no line
    // is lost or taken twice.
    return std::exchange(lines, {});
}
