/*
 * Keeps the broker in per-run storage, empty outside Init and Dispose.
 */
#include "core/GameEvents.h"

#include "engine/base/PerRun.h"

namespace GameEvents {

namespace {
struct Bus {
    std::optional<engine::MessageBroker> broker;
};
} // namespace

void Init() {
    // A broker already there is destroyed first, so a second Init starts empty.
    engine::PerRun<Bus>().broker.emplace();
}

void Dispose() {
    engine::PerRun<Bus>().broker.reset();
}

bool IsInitialized() {
    return detail::Broker() != nullptr;
}

engine::MessageBroker* detail::Broker() {
    std::optional<engine::MessageBroker>& broker = engine::PerRun<Bus>().broker;
    return broker ? &*broker : nullptr;
}

} // namespace GameEvents
