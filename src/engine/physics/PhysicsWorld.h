#pragma once

#include "engine/physics/BodyProxy.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"

namespace engine {

/// Keeps the enabled colliders and bodies in step with the scene, and runs the steps. Private to this folder.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// After the collider's own measures have changed.
    void Reshape(ColliderProxy& proxy);
    /// After the collider's object has been put on another layer.
    void Relayer(ColliderProxy& proxy);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    void BeginFrame();
    void Step();
    void PoseForDrawing();

    Vec3 Gravity() const { return settings.Gravity(); }
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
    /// Adds what touches `volume` to `found`.
    void Overlapping(const Volume& volume, LayerMask layers, std::vector<Collider*>& found);
    bool IsAnyOverlapping(const Volume& volume, LayerMask layers);
    /// Adds the solid volumes near `reach` that can block `mover` to `obstacles`.
    void ObstaclesFor(const Collider& mover, const Bounds& reach, std::vector<Volume>& obstacles);

private:
    void Sync(ColliderProxy& proxy);
    const ColliderIndex& IndexForQuery();
    /// Brings what the index found up to date, and into a stable order.
    void Settle(std::vector<ColliderProxy*>& found);
    void ForgetShape(ColliderProxy& proxy);
    void UpdateFixtures();
    void FindTriggerContacts();

    const PhysicsSettings& settings;
    Dynamics dynamics{settings};
    ColliderIndex index;
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    Contacts triggers{Contacts::Kind::Trigger};
    Contacts collisions{Contacts::Kind::Collision};

    std::uint64_t lastId = 0;
    bool syncedThisFrame = false;
    float timeSinceStep = 0;
};

} // namespace engine
