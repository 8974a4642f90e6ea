#include "engine/base/Log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine::Log {
namespace {

std::atomic<bool> isEnabled = true;
std::mutex listenersLock;
std::vector<const Listener*> listeners;

/// As in "Wallet::Earn() (at src/Wallet.cpp:42)". The function's types are left out, so that the line's only "at " is
/// the one before the place.
std::string TraceOf(const Caller& caller) {
    std::string_view name = caller.function_name();
    name = name.substr(0, name.find('('));
    name = name.substr(name.rfind(' ') + 1);
    return fmt::format("{}() (at {}:{})", name, caller.file_name(), caller.line());
}

} // namespace

void Write(LogType type, std::string message, Caller caller) {
    if (!isEnabled)
        return;
    const LogLine line{std::move(message), TraceOf(caller), type};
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
    ToStandardError(message);
    Write(LogType::Warning, std::move(message), caller);
}

void ToStandardError(std::string_view line) noexcept {
    // A launcher may start the game with standard error closed or on a full device, which is no reason to stop.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::clearerr(stderr);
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
