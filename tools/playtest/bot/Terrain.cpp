/*
 * Answers where the hero can walk from a grid that fills itself as it is asked, and finds ways
 * over it with an A* search. All questions go through At, which probes a cell once and keeps the
 * answer in `known`. What has changed in the world since is seen only after Forget, which also
 * sets the floor height that the probes start from.
 */
#include "playtest/bot/Terrain.h"

#include "battle/world/HazardArea.h"
#include "battle/world/Trap.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <queue>

using namespace engine;

namespace {

constexpr float CellSize = 0.75f;
constexpr float Clearance = 0.7f;
// One harmful step weighs as much as twelve free ones of its length, so a way round that is less
// than eleven steps longer is preferred.
constexpr float HarmfulStepCost = 12;
constexpr std::size_t MostCellsSearched = 2500;
constexpr float LongestShortcut = 5;

bool Harms(const Collider& collider) {
    const auto* hazard = collider.GetInParents<HazardArea>();
    const auto* trap = collider.GetInParents<Trap>();
    return (hazard && hazard->DamagesHeroes()) || (trap && !trap->IgnoresPlayer());
}

} // namespace

void Terrain::Forget(float floorHeight) {
    known.clear();
    height = floorHeight;
}

// Rounds to the nearest cell, so a cell lies around its centre: 1.0 / 0.75 is 1.33, which gives
// cell 1 with its centre at 0.75.
Terrain::Cell Terrain::CellOf(const Vec2& point) {
    return {RoundToInt(point.x / CellSize), RoundToInt(point.y / CellSize)};
}

Vec2 Terrain::CenterOf(Cell cell) {
    return Vec2(cell.first, cell.second) * CellSize;
}

Terrain::Ground Terrain::At(const Vec2& point) {
    return At(CellOf(point));
}

Terrain::Ground Terrain::At(Cell cell) {
    const auto [entry, isNew] = known.try_emplace(cell);
    if (isNew)
        entry->second = Probe(CenterOf(cell));
    return entry->second;
}

// The ray starts 1 above the floor height and is 2.5 long, so ground down to 1.5 below it still
// carries the hero, and anything deeper is a hole. The sphere's lowest point is 0.1 above the
// floor, so flatter things do not block.
Terrain::Ground Terrain::Probe(const Vec2& point) const {
    static const auto only = [](const char* layer) { return LayerMask::Only(LayerNamed(layer)).bits; };
    static const LayerMask floors{only("Ground")};
    static const LayerMask obstacles{only("Default") | only("Wall") | only("Prop") | only("Zone")};

    if (!Physics::Raycast({{point.x, height + 1, point.y}, -WorldUp}, 2.5f, floors))
        return Ground::Blocked;
    Ground ground = Ground::Free;
    for (const Collider* collider : Physics::OverlapSphere({point.x, height + 0.8f, point.y}, Clearance, obstacles)) {
        // Something solid settles it at once. A harmful trigger does not, because a solid collider
        // may still follow in the list.
        if (!collider->IsTrigger())
            return Ground::Blocked;
        if (Harms(*collider))
            ground = Ground::Harmful;
    }
    return ground;
}

// Relies on the order of Ground, from Free to Blocked. The samples begin one cell away from `from`
// and are half a cell apart: over a length of 2 they lie at 0.75, 1.125, 1.5 and 1.875. A line no
// longer than one cell has none and counts as clear.
bool Terrain::IsClear(const Vec2& from, const Vec2& to, Ground worstAllowed) {
    const float length = glm::distance(from, to);
    for (float along = CellSize; along < length; along += CellSize / 2)
        if (At(Lerp(from, to, along / length)) > worstAllowed)
            return false;
    return true;
}

std::optional<Vec2> Terrain::NextStop(const Vec2& from, const Vec2& goal, float reach) {
    struct Visit {
        float cost;
        Cell cameFrom;
    };
    const Cell start = CellOf(from);
    // The start is its own predecessor, which ends the walk back below. Its ground is not looked
    // at, so a hero who stands in a blocked cell can still find a way out.
    std::map<Cell, Visit> visits{{start, {0, start}}};
    std::priority_queue<std::pair<float, Cell>> open; // By the negated estimate, so that the best is on top.
    open.push({0, start});

    // When the limit is reached the answer is the same as when there is no way.
    while (!open.empty() && visits.size() < MostCellsSearched) {
        Cell cell = open.top().second;
        open.pop();
        // The goal itself may stand in something solid; only the way up to it must be open.
        const Vec2 center = CenterOf(cell);
        // The last two cells' length, 1.5, before the goal is left out of the test.
        const Vec2 doorstep = goal + ClampLength(center - goal, 2 * CellSize);
        if (glm::distance(center, goal) <= reach && IsClear(center, doorstep, Ground::Harmful)) {
            // Walks back from the end of the path, so the first cell that is near enough and in a
            // clear line is the farthest such one. If none is, it stops at the first step after
            // the start.
            while (visits.at(cell).cameFrom != start && (glm::distance(from, CenterOf(cell)) > LongestShortcut ||
                                                         !IsClear(from, CenterOf(cell), Ground::Free)))
                cell = visits.at(cell).cameFrom;
            return cell == start ? from : CenterOf(cell);
        }
        for (const auto& [dx, dz] : {Cell{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
            const Cell next{cell.first + dx, cell.second + dz};
            if (At(next) == Ground::Blocked)
                continue;
            const float step = glm::distance(center, CenterOf(next));
            const float cost = visits.at(cell).cost + step * (At(next) == Ground::Harmful ? HarmfulStepCost : 1);
            // A cheaper way replaces the old one, whose entry stays in the queue; it does no harm,
            // as costs are read from `visits`.
            if (const auto seen = visits.find(next); seen == visits.end() || cost < seen->second.cost) {
                visits[next] = {cost, cell};
                open.push({-cost - glm::distance(CenterOf(next), goal), next});
            }
        }
    }
    return std::nullopt;
}
