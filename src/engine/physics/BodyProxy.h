#pragma once

#include "engine/physics/ColliderProxy.h"

namespace engine {

/// Moves one RigidBody, from its OnEnable to its OnDisable. Only a dynamic body with solid colliders needs Bullet;
/// the many that carry nothing but triggers, such as shots, simply fly.
class BodyProxy : public Pooled {
public:
    explicit BodyProxy(RigidBody& body);

    /// After a solid collider of the body has come, gone or changed.
    void ForgetShape();
    /// Applies the step's forces. A body that nothing can block is moved at once.
    void BeginStep(Dynamics& dynamics, const Vec3& gravity);
    void EndStep();

    /// Shows the object `fraction` of the way through the last step's move, until RestorePose.
    void PoseForDrawing(float fraction);
    void RestorePose();

    void PrefetchParts() const;

    std::size_t slot = 0; ///< In the world's list.

private:
    void TakeShape(Dynamics& dynamics);

    RigidBody& body;
    Transform& transform;

    bool shapeKnown = false;
    std::unique_ptr<Solid> solid;
    btTransform objectToSolid;

    // Local positions: after the last two steps, and where the last frame left the object.
    Vec3 previous, current, shown;
};

} // namespace engine
