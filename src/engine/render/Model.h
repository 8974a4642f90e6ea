#pragma once

#include "engine/content/Node.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"

namespace engine {

struct ModelPart;

/// A mesh that content puts together from primitives; docs/art.md has the format. The parts are checked when it
/// loads, and turned into triangles when those are first asked for.
class Model final : public Mesh {
public:
    static constexpr std::size_t MaxBones = 31;

    static void Describe(TypeBuilder<Model>& type);

    const MeshData& Data() const override;
    /// The bones that its parts follow, in order of first mention.
    const std::vector<std::string>& BoneNames() const { return boneNames; }
    /// All of its parts as one group; null while it loads.
    const std::shared_ptr<const ModelPart>& Root() const { return root; }

private:
    void OnLoaded() override;

    Node parts;
    Node style; ///< What its parts inherit.
    std::shared_ptr<const ModelPart> root;
    std::vector<std::string> boneNames;
    mutable std::optional<MeshData> baked;
};

} // namespace engine
