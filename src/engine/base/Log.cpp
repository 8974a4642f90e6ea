#include "engine/base/Log.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace engine::Log {
namespace {

std::atomic<bool> isEnabled = true;
std::mutex listenersLock;
std::vector<const Listener*> listeners;

} // namespace

void Write(LogType type, std::string message, Caller caller) {
    if (!isEnabled)
        return;
    const LogLine line{std::move(message),
                       fmt::format("{} (at {}:{})", caller.function_name(), caller.file_name(), caller.line()), type};
    const std::scoped_lock lock(listenersLock);
    for (const Listener* listener : listeners)
        listener->Hear(line);
}

void Info(std::string message, Caller caller) {
    Write(LogType::Log, std::move(message), caller);
}

void Warning(std::string message, Caller caller) {
    Write(LogType::Warning, std::move(message), caller);
}

void Error(std::string message, Caller caller) {
    Write(LogType::Error, std::move(message), caller);
}

void Notice(std::string message, Caller caller) {
    fmt::print(stderr, "{}\n", message);
    Write(LogType::Warning, std::move(message), caller);
}

bool IsEnabled() {
    return isEnabled;
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

Listener::Listener(std::function<void(const LogLine&)> handler) : handler(std::move(handler)) {
    const std::scoped_lock lock(listenersLock);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(listenersLock);
    std::erase(listeners, this);
}

} // namespace engine::Log
