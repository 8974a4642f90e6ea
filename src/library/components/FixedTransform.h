#pragma once

#include "engine/scene/Transform.h"

namespace KestroLibrary {

/// Pins its object's position, rotation and size in the world, each at a chosen moment of the frame.
class FixedTransform final : public engine::Component {
public:
    enum class UpdateType { None = 0, PhysicsStep = 1, Frame = 2, LateFrame = 3 };

    struct FixedData {
        static void Describe(engine::TypeBuilder<FixedData>& type);

        UpdateType updateType = UpdateType::None;
        engine::Vec3 value{0};
    };

    static void Describe(engine::TypeBuilder<FixedTransform>& type);

private:
    void OnPhysicsStep() override { Pin(UpdateType::PhysicsStep); }
    void OnFrame() override { Pin(UpdateType::Frame); }
    void OnLateFrame() override { Pin(UpdateType::LateFrame); }
    void Pin(UpdateType moment);

    FixedData fixedPosition;
    FixedData fixedRotation;
    FixedData fixedScale; ///< Makes up for the parent's own scale, if there is a parent.
};

ENGINE_ENUM(FixedTransform::UpdateType, None, PhysicsStep, Frame, LateFrame)

} // namespace KestroLibrary
