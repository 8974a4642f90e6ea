#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

/// The toggle that edits a flag.
class BooleanUI final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BooleanUI>& type);

    /// Init places the knob at once, and SetBoolean slides it. Only SwitchBool raises `onSwitch`.
    void Init(bool state);
    void SetBoolean(bool state);
    void SwitchBool();

    bool State() const { return boolState; }

private:
    void SetState(bool state);
    engine::Vec3 KnobPosition() const;

    engine::Ref<engine::RectTransform> dotPosition;
    engine::Ref<engine::Image> dotColor;
    engine::BoundEvent onSwitch;
    bool boolState = false;
};
