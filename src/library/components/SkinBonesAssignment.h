#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SkinnedMeshRenderer;
} // namespace engine

namespace KestroLibrary {

/// Binds the skinned mesh on or below its object to the like-named bones of another mesh's skeleton.
class SkinBonesAssignment final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SkinBonesAssignment>& type);

    void Execute();

private:
    void OnStart() override;
    engine::Transform* FindSkeleton(const std::string& rootName) const;

    engine::Ref<engine::SkinnedMeshRenderer> baseSkinRenderer;
};

} // namespace KestroLibrary
