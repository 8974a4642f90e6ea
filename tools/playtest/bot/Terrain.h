#pragma once

#include "engine/math/Math.h"

#include <map>
#include <optional>

/// Seen from above.
inline engine::Vec2 OnGround(const engine::Vec3& point) {
    return {point.x, point.z};
}

/// Where the hero can walk, as a player reads it off the screen: a grid over the ground, looked at cell by cell as
/// needed. Points are (x, z).
class Terrain {
public:
    enum class Ground { Free, Harmful, Blocked };

    /// Looks again from now on, since doors open and platforms rise.
    void Forget(float floorHeight);
    Ground At(const engine::Vec2& point);
    bool IsClear(const engine::Vec2& from, const engine::Vec2& to, Ground worstAllowed);

    /// The point to head for on the way to within `reach` of `goal`; nothing when there is no way.
    std::optional<engine::Vec2> NextStop(const engine::Vec2& from, const engine::Vec2& goal, float reach);

private:
    using Cell = std::pair<int, int>;

    static Cell CellOf(const engine::Vec2& point);
    static engine::Vec2 CenterOf(Cell cell);
    Ground At(Cell cell);
    Ground Probe(const engine::Vec2& point) const;

    std::map<Cell, Ground> known;
    float height = 0;
};
