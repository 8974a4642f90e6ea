/*
 * Starts a background load, holds the scene's activation for waitTime seconds, then permits it and
 * invokes onLoaded.
 */
#include "library/loading/GameLoader.h"

#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace KestroLibrary {

void GameLoader::Describe(TypeBuilder<GameLoader>& type) {
    type.Field("sceneName", &GameLoader::sceneName)
        .Field("waitTime", &GameLoader::waitTime)
        .Field("onLoaded", &GameLoader::onLoaded);
}

Routine GameLoader::Load() {
    const std::shared_ptr<SceneLoad> load = SceneLoader::LoadAsync(sceneName);
    // Held back at once, or a quick load could take over before the wait ends.
    load->allowActivation = false;
    co_await Seconds(waitTime);
    load->allowActivation = true;
    onLoaded.Invoke();
}

} // namespace KestroLibrary
