#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World = 0, Self = 1 };
ENGINE_ENUM(Space, World, Self)

/// An object's pose and its place in the tree. Without "Local", poses are in the world.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    virtual void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    const Quat& Rotation() const { return Refresh(), worldRotation; }
    /// The product of the scales from the root down.
    const Vec3& WorldScale() const { return Refresh(), worldScale; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    void Rotate(const Vec3& degrees, Space space = Space::Self);
    /// Does nothing when the point is where it stands.
    void LookAt(const Vec3& point);

    const Mat4& LocalToWorld() const { return Refresh(), localToWorld; }
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Changes whenever the world pose may have changed since Version was last asked.
    std::uint32_t Version() const { return Refresh(), version; }

    Transform* Parent() const { return parent; }
    /// Null makes it a root. Without `keepWorldPose` it keeps its local pose.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    /// Copy the list before a loop that may add, move or immediately destroy children.
    const PooledVector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Transform& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// True for itself too.
    bool IsBelow(const Transform& ancestor) const;

    void OnFieldsChanged() override { Invalidate(); }

protected:
    /// After a change of parent, or of the parent's rectangle.
    virtual void OnParentChanged() {}
    static void TellParentChanged(Transform& child) { child.OnParentChanged(); }
    void Invalidate();

    Vec3 localPosition{0};

private:
    friend class World;
    friend class TreeBuilder;
    friend class TreeCopier;

    void Refresh() const {
        if (stale)
            Recompute();
    }
    void Recompute() const;
    void Link(Transform* newParent);

    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    Transform* parent = nullptr;
    PooledVector<Transform*> children;

    mutable Mat4 localToWorld{1};
    mutable Quat worldRotation = NoRotation;
    mutable Vec3 worldScale{1};
    mutable std::uint32_t version = 0;
    mutable bool stale = true;
};

} // namespace engine
