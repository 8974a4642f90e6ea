/*
 * Lets a caller name an analytics event at run time: the name is kept here and handed out through
 * the override, while the base class holds the parameters.
 */
#pragma once

#include "kits/PublisherKit.h"

/// A named event for the publisher's analytics: `CustomEventTA("EnemyDeath").AddParam("EnemyKilled", name).Fire()`.
class CustomEventTA final : public kits::GameEvent {
public:
    explicit CustomEventTA(std::string eventName, kits::Parameters additionalData = {}, bool isCalledExplicitly = false)
        : GameEvent(std::move(additionalData), isCalledExplicitly), _eventName(std::move(eventName)) {}

    const std::string& GetAttributionPayloadEventName() const override { return _eventName; }

private:
    std::string _eventName;
};
