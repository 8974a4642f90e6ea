#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Copies of one mesh that are one draw.
struct Batch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::span<const Mat4> pose; ///< Empty unless it is skinned.
    bool mirrored = false;
    bool dissolving = false;
    bool fading = false;
    float distance = 0; ///< Of its nearest copy.
    /// Nearest first, with the material's colour, glow and dissolve worked in.
    std::vector<Instance> instances;
};

/// Groups the list's meshes, nearest first, and leaves out those that cannot be seen.
std::vector<Batch> MakeBatches(const DrawList& list);

} // namespace engine
