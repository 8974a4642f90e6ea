#pragma once

#include "engine/scene/Component.h"

/// A trigger on the hero's way through a stage.
class Waypoint final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Waypoint>& type);

    /// A point that the reticle never marks.
    engine::Ref<engine::Transform> FocusPoint() const { return focusPoint; }
    /// Switches on its navigation indicator, if it has one.
    void ShowIndicator() const;

private:
    engine::Ref<engine::Transform> focusPoint;
};
