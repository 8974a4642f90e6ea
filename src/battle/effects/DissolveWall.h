#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

/// Dissolves the renderer on its object, or brings it back. Either shows in the first quarter of `dissolveTime`.
class DissolveWall final : public engine::Component {
public:
    static constexpr std::string_view Dissolve = "_Dissolve";

    static void Describe(engine::TypeBuilder<DissolveWall>& type);

    void DissolveWallRoutineHelper();
    void UnDissolveWallRoutineHelper();

private:
    /// From `start`, by `direction` for each quarter of the time.
    engine::Routine Run(float start, float direction);

    engine::Ref<engine::Renderer> _renderer;
    float dissolveTime = 1;
};
