#pragma once

#include "engine/scene/Transform.h"

namespace engine {
class Model;
} // namespace engine

namespace KestroLibrary {

/// Gives its object one of several models when it starts, and perhaps one of several turns.
class MeshSwitcher final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MeshSwitcher>& type);

private:
    void OnStart() override;

    bool useRandomRot = false;
    std::vector<engine::Ref<engine::Model>> meshes;
    std::vector<engine::Vec3> randomRotations;
};

} // namespace KestroLibrary
