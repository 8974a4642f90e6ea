#include "engine/physics/CharacterController.h"

#include "engine/base/Scratch.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxStrides = 256;
constexpr int MaxPushesPerStride = 4;
constexpr float Tolerance = 1e-4f;
/// A surface whose normal points up by more than this is stood on, not slid off: slopes of up to 60 degrees.
constexpr float GroundNormalY = 0.5f;

/// Moves the capsule out of the obstacles, the deepest first.
void PushOut(Volume& capsule, const std::vector<Volume>& obstacles) {
    for (int push = 0; push < MaxPushesPerStride; ++push) {
        Gap deepest;
        for (const Volume& obstacle : obstacles)
            if (const Gap gap = GapBetween(capsule, obstacle); gap.distance < deepest.distance)
                deepest = gap;
        if (deepest.distance > -Tolerance)
            return;
        capsule.center -= deepest.distance * (deepest.away.y > GroundNormalY ? WorldUp / deepest.away.y : deepest.away);
    }
}

} // namespace

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Extends<CapsuleCollider>();
}

void CharacterController::Move(const Vec3& motion) {
    const float length = glm::length(motion);
    if (!IsActiveAndEnabled() || IsZero(motion) || !std::isfinite(length))
        return;

    Volume capsule = GetVolume();
    const Vec3 start = capsule.center;
    Bounds reach = capsule.GetBounds();
    reach.extents += length + capsule.radius;
    Scratch<Volume> obstacles;
    PhysicsWorld::Current().ObstaclesFor(*this, reach, *obstacles);

    // Strides of half the radius cannot carry it through anything, however thin.
    const int strides = std::clamp(TruncateToInt(2 * length / capsule.radius), 0, MaxStrides) + 1;
    for (int stride = 0; stride < strides; ++stride) {
        capsule.center += motion / static_cast<float>(strides);
        PushOut(capsule, *obstacles);
    }
    GetTransform().SetPosition(GetTransform().Position() + (capsule.center - start));
}

} // namespace engine
