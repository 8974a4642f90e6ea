#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace engine {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
    Vec3 normal{0};
};

/// Questions about the active colliders, triggers included. One that has jumped far may be missed until the next
/// step or, if it has no body, the next frame.
namespace Physics {
Vec3 Gravity();

/// The nearest hit. Colliders that the ray starts inside are passed through.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = 1000, LayerMask layers = LayerMask::All());
/// In the order they came into the scene.
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All());
/// The same, added to `found`.
void OverlapSphere(const Vec3& center, float radius, LayerMask layers, std::vector<Collider*>& found);
bool CheckSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All());
} // namespace Physics

} // namespace engine
