#pragma once

#include "engine/physics/ContactGate.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Transform.h"

namespace engine {

class RigidBody;

/// A shape that blocks, or as a trigger only notices. It follows its transform and belongs to the nearest body on or
/// above its object.
///
/// Two colliders make a trigger contact when their layers meet (content/physics.yaml), at least one is a trigger and
/// at least one has a body or is a character controller; two triggers do too. Switching one off ends its contacts with
/// an exit; destroying it ends them in silence.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    bool IsTrigger() const { return trigger; }
    /// In its object's space.
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& newCenter) {
        center = newCenter;
        OnFieldsChanged();
    }
    /// The body that it moves with, or null.
    RigidBody* AttachedBody() const;
    /// In the world, as its transform stands now.
    virtual Volume GetVolume() const = 0;
    /// What its contacts pass, or null for none; the gate must outlast the collider or be taken off first.
    const ContactGate* Gate() const { return gate; }
    void SetGate(const ContactGate* newGate) { gate = newGate; }

    void OnFieldsChanged() override;

protected:
    /// A sphere or an upright capsule of these local measures, in the world.
    Volume RoundVolume(float radius, float height) const;

private:
    friend class BodyProxy;
    friend class Contacts;
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;
    void OnLayerChanged() final;

    bool trigger = false;
    Vec3 center{0};
    struct ColliderProxy* proxy = nullptr; ///< While it is active and enabled.
    const ContactGate* gate = nullptr;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    /// In its object's space.
    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& newSize) {
        size = newSize;
        OnFieldsChanged();
    }
    Volume GetVolume() const override;

private:
    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Volume GetVolume() const override { return RoundVolume(radius, 0); }

private:
    float radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    Volume GetVolume() const override { return RoundVolume(radius, height); }

private:
    float radius = 0.5f;
    float height = 2; ///< From tip to tip.
};

/// Two solid colliders have met, and at least one belongs to a dynamic body.
struct Collision {
    Collider& other;
};

} // namespace engine
