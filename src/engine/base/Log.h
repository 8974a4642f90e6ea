#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogLine {
    std::string message;
    std::string trace; ///< Holds at least the caller, with file and line.
    LogType type = LogType::Log;
};

/// The log. It may be written from any thread; while it is off, lines are dropped.
namespace Log {
using Caller = std::source_location;

void Write(LogType type, std::string message, Caller caller = Caller::current());
void Info(std::string message, Caller caller = Caller::current());
void Warning(std::string message, Caller caller = Caller::current());
void Error(std::string message, Caller caller = Caller::current());
/// For what the person who started the game must hear: goes to standard error even while the log is off.
void Notice(std::string message, Caller caller = Caller::current());
/// Writes a line to standard error. When it is closed or its device is full, the line is dropped.
void ToStandardError(std::string_view line) noexcept;

bool IsEnabled();
void SetEnabled(bool enabled);

/// Hears every line, on the thread that wrote it, for as long as it exists. The handler must not write to the log.
class Listener {
public:
    explicit Listener(std::function<void(const LogLine&)> handler);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    void Hear(const LogLine& line) const { handler(line); }

private:
    std::function<void(const LogLine&)> handler;
};
} // namespace Log

} // namespace engine
