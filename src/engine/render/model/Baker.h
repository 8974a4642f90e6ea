#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/model/ModelPart.h"

namespace engine {

/// The bones that the parts follow, mirror images included, in order of first mention.
std::vector<std::string> ListBones(const ModelPart& root);

/// Merges every copy of every shape into one mesh. `bones` is what ListBones gave.
MeshData BakeModel(const ModelPart& root, const std::vector<std::string>& bones);

} // namespace engine
