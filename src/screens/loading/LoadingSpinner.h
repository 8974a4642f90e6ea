/*
 * Declares a component that needs only its physics step and describes no fields.
 */
#pragma once

#include "engine/scene/Component.h"

/// Turns a loading indicator.
class LoadingSpinner final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LoadingSpinner>&) {}

private:
    void OnPhysicsStep() override;
};
