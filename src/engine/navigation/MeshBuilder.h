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

/// The mesh over the tops of `floors`, which are boxes, and round `obstacles`; null when there is nowhere to walk.
/// Private to this folder.
std::unique_ptr<dtNavMesh> BuildNavMesh(const std::vector<Volume>& floors, const std::vector<Volume>& obstacles);

} // namespace engine
