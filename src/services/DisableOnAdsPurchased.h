#pragma once

#include "engine/scene/Component.h"

/// Shows its object only while the no-ads product can be bought: the store is ready and the player does not own it.
class DisableOnAdsPurchased final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DisableOnAdsPurchased>&) {}

private:
    void OnStart() override;
};
