#include "kits/local/LocalAppAnalytics.h"

#include <thread>

namespace kits {

void LocalAppAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    // The frame waits for the worker, so that a repeated run sees the answer in the same frame.
    answers.Post([this, onChecked] { std::thread([&] { onChecked(FindDependencies()); }).join(); });
}

void LocalAppAnalytics::StartApp() {
    sink.Write("app-analytics", "AppStarted");
}

void LocalAppAnalytics::Send(const std::string& name, const Parameters& parameters) {
    sink.Write("app-analytics", name, parameters);
}

} // namespace kits
