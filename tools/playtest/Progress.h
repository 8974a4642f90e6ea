#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// Shows how far a long run has come, and about how long it has left, on standard error when that is a terminal.
/// Elsewhere it says nothing, so that logs and the last line of JSON stay as they are. A new trial makes one with its
/// total and tells it after each step what is done; the line goes when it is destroyed.
class Progress {
public:
    Progress(std::string what, std::int64_t total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    /// `done` of the total are done. It shows, for instance, "kill: 12 of 200, about 2 min 30 s left".
    void Done(std::int64_t done);

private:
    std::string what;
    std::int64_t total;
    bool shown;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastShown{};
};
