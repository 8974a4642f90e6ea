#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// The world axes along and about which physics leaves a body alone.
struct BodyConstraints {
    enum Axes : unsigned { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

    unsigned position = None;
    unsigned rotation = None;

    bool operator==(const BodyConstraints&) const = default;
    /// Content writes {position: y, rotation: xz}.
    void Read(const Node& node, const ReadContext& context);
};

/// Moves its object in the physics steps, with the colliders on and below it. Writing the transform moves the body.
/// Between steps it is drawn part of the way from one step's place to the next; the game's rules never see that.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    /// A kinematic body moves only by its transform and MovePosition. It has no velocity and ignores forces.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);
    void SetUseGravity(bool on) { useGravity = on; }
    /// The share of its velocity that it loses in a second.
    float Drag() const { return drag; }
    void SetDrag(float newDrag) { drag = newDrag; }
    void SetConstraints(const BodyConstraints& newConstraints) { constraints = newConstraints; }

    const Vec3& Velocity() const { return velocity; }
    void SetVelocity(const Vec3& newVelocity);
    /// Acts during the next step.
    void AddForce(const Vec3& force);
    /// Changes the velocity at once, by `impulse` over the mass.
    void AddImpulse(const Vec3& impulse) { SetVelocity(velocity + impulse / mass); }

    /// Where the next step starts from.
    Vec3 Position() const;
    /// Puts it there as the next step begins; its velocity then moves it on.
    void MovePosition(const Vec3& position) { moveTarget = position; }

private:
    friend class BodyProxy;
    friend class PhysicsWorld;

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool kinematic = false;
    bool useGravity = true;
    float mass = 1;
    float drag = 0;
    float friction = 0.6f;
    float bounciness = 0; ///< The share of its speed that it keeps in a rebound.
    BodyConstraints constraints;

    Vec3 velocity{0};
    Vec3 pendingForce{0};
    std::optional<Vec3> moveTarget;
    class BodyProxy* proxy = nullptr; ///< While it is active and enabled.
};

} // namespace engine
