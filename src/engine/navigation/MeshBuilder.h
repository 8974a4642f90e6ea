#pragma once

#include "engine/physics/Volume.h"

#include <recastnavigation/DetourNavMesh.h>

#include <memory>
#include <vector>

namespace engine {

/// The flag of every polygon: the bit of area 0.
constexpr unsigned short WalkableFlag = 1;
/// The mesh keeps this far from edges and obstacles.
constexpr float WalkerRadius = 0.5f;
constexpr float WalkerHeight = 2;

/// Square units that the floors of one mesh may spread over.
constexpr float MaxGround = 250'000;

/// Which of `floors` one mesh covers: all of them when they fit in `MaxGround`. Otherwise the most that lie wholly in a
/// square of that size about one of them, so that one put far off by a slip leaves the others walkable. Private to
/// this folder.
std::vector<bool> CoveredFloors(const std::vector<Volume>& floors);

/// The mesh over the tops of `floors`, which are boxes, and round `obstacles`; null when there is nowhere to walk.
/// The floors are those that `CoveredFloors` covers. Private to this folder.
std::unique_ptr<dtNavMesh> BuildNavMesh(const std::vector<Volume>& floors, const std::vector<Volume>& obstacles);

} // namespace engine
