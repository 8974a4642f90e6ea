#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace KestroLibrary {

/// Loads a scene in the background and lets it take over after a fixed wait.
class GameLoader final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GameLoader>& type);

    /// When the wait is over, which may be before the scene has finished loading.
    engine::BoundEvent onLoaded;

private:
    void OnStart() override { StartRoutine(Load()); }
    engine::Routine Load();

    std::string sceneName = "Game";
    float waitTime = 3; ///< Seconds.
};

} // namespace KestroLibrary
