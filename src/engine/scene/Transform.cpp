/*
 * Holds a pose relative to the parent and derives the world pose from it on demand. A change marks
 * the transform and all below it stale, and Recompute later rebuilds the cached values from the
 * parent's. World setters convert into the parent's space and then use the local setters, so an
 * override of SetLocalPosition sees those moves too.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

// An axis scaled to zero cannot be undone, so it gives 0 instead of an infinity or NaN.
Vec3 DivideOrZero(const Vec3& a, const Vec3& b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("position", &Transform::localPosition)
        .Field("rotation", &Transform::localRotation)
        .Field("scale", &Transform::localScale);
}

void Transform::SetLocalPosition(const Vec3& position) {
    if (position != localPosition) {
        localPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation != localRotation) {
        localRotation = rotation;
        Invalidate();
    }
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (scale != localScale) {
        localScale = scale;
        Invalidate();
    }
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate is the inverse only for a unit quaternion; normalizing keeps rounding errors
    // from building up.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

void Transform::Rotate(const Vec3& degrees, Space space) {
    // A turn about its own axes is multiplied on the right, one about the world's axes on the
    // left.
    if (space == Space::Self)
        SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees)));
    else
        SetRotation(glm::normalize(FromEuler(degrees) * Rotation()));
}

void Transform::LookAt(const Vec3& point) {
    // A point at its own position gives no direction, so the rotation stays.
    if (const Vec3 direction = point - Position(); !IsZero(direction))
        SetRotation(LookRotation(direction));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes the move, the rotation and the scale in that order, the reverse of how they are
    // applied. Unrotated at x 10 with scale 2, a world x of 14 becomes (14 - 10) / 2 = 2.
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent || IsDestroyed())
        return;
    if (GetObject().IsTemplate() || (newParent && newParent->GetObject().IsTemplate()))
        throw std::logic_error("A template's tree cannot be changed");
    // IsBelow counts a transform as below itself, so this refuses both itself and its descendants,
    // which would close a loop.
    if (newParent && (newParent->IsDestroyed() || newParent->IsBelow(*this)))
        throw std::invalid_argument(newParent->GetObject().Path() + " cannot be the parent of " + GetObject().Path());

    // Read while the old parent still applies; after the move the same local values would mean
    // another pose.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    World& world = World::Current();
    world.Adopt(world.Release(GetObject()), newParent);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    world.UpdateActivity(GetObject());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent)
        return;
    std::erase(parent->children, this);
    // This one is already out of the list, so the clamp allows the end: of three children, index 5
    // becomes 2, the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

bool Transform::IsBelow(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

void Transform::Invalidate() {
    // All below a stale transform are stale already.
    if (stale)
        return;
    stale = true;
    for (Transform* child : children)
        child->Invalidate();
}

void Transform::Recompute() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent) {
        // Comes first, as the two lines below read the parent's cached fields directly and need
        // them fresh.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * worldRotation;
        worldScale *= parent->worldScale;
    }
    stale = false;
    // Counts recomputations, so several moves before the next one raise it only once.
    ++version;
}

void Transform::Link(Transform* newParent) {
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    Invalidate();
    // Called once the new parent is in place, since a RectTransform fits itself into it here.
    OnParentChanged();
}

} // namespace engine
