/*
 * Collects an event's parameters in the order of the calls, and hands the finished event to the
 * installed publisher kit.
 */
#include "kits/PublisherKit.h"

namespace kits {

GameEvent& GameEvent::AddParam(std::string name, Parameter::Value value) {
    parameters.push_back({std::move(name), std::move(value)});
    return *this;
}

void GameEvent::Fire() const {
    Publisher().Custom(*this);
}

} // namespace kits
