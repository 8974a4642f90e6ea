/*
 * Holds a turning speed and the space it applies in; OnFrame reads both, so a change made through
 * the setters shows from the next frame on.
 */
#pragma once

#include "engine/scene/Transform.h"

namespace KestroLibrary {

/// Turns its object at a constant rate.
class Rotator final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Rotator>& type);

    const engine::Vec3& RotationSpeed() const { return rotationSpeed; }
    void SetRotationSpeed(const engine::Vec3& speed) { rotationSpeed = speed; }
    engine::Space RotationSpace() const { return rotationSpace; }
    void SetRotationSpace(engine::Space space) { rotationSpace = space; }

private:
    void OnFrame() override;

    engine::Vec3 rotationSpeed{0}; ///< Degrees a second.
    // World turns about the world's axes, however the object itself is tilted.
    engine::Space rotationSpace = engine::Space::World;
};

} // namespace KestroLibrary
