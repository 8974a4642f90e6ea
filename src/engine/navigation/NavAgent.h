#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Walks its object, upright, over the navigation mesh, round obstacles and clear of other agents. While something else
/// moves the object, such as a rising platform, the agent lets it, and walks on from where it ends up.
class NavAgent final : public Component {
public:
    static void Describe(TypeBuilder<NavAgent>& type);

    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float distance) { stoppingDistance = distance; }
    float Radius() const { return radius; }
    /// Whether it turns its object to face the way it walks.
    void SetTurnsItself(bool on) { turnsItself = on; }

    /// The point of the mesh that it makes for; where it stands when it has none.
    Vec3 Destination() const;
    /// It walks as near to the point as it can get. Off the mesh, or for a point that is not finite, nothing changes.
    void SetDestination(const Vec3& point);
    /// Puts the object at `point`, on the mesh if that is close by, and drops the destination.
    void Warp(const Vec3& point);
    /// False while it is switched off, true while it is being carried.
    bool IsOnMesh();

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnDisable() override;

    float speed = 3.5f;
    float stoppingDistance = 0;
    float radius = 0.5f;
    bool turnsItself = true;
    bool halted = false; ///< It neither walks nor gives way to others. For clips, and for what never moves.

    std::optional<Vec3> destination;
    std::optional<Vec3> pathEnd; ///< The destination that its path was planned for.
    Vec3 lastPosition{0};        ///< Where the last frame left it.
    int crowdIndex = -1;         ///< -1 off the mesh.
    bool carried = false;        ///< Its object was moved by something else in the last frame.
};

} // namespace engine
