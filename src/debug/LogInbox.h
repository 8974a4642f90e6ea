#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <optional>
#include <vector>

/// Collects the log's lines from any thread, for the main thread to take.
class LogInbox {
public:
    /// Begins to listen to the log.
    void Open();
    void Add(engine::LogLine line);
    /// In the order they came.
    std::vector<engine::LogLine> Take();

private:
    std::mutex lock;
    std::vector<engine::LogLine> lines;
    std::optional<engine::Log::Listener> listener; ///< Last, so that it is the first to go.
};
