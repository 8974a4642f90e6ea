#pragma once

#include "engine/base/Signal.h"

#include <memory>
#include <string>

namespace engine {

/// A scene that loads while the current one goes on.
struct SceneLoad {
    static constexpr float HeldProgress = 0.9f;

    bool allowActivation = true;
    float progress = 0; ///< Stops at HeldProgress until the scene is activated.
    bool isDone = false;
    Signal<> Completed;
};

/// Replaces the scene, between frames, by one that project.yaml lists. An unknown name or index throws.
namespace SceneLoader {
/// Before the next frame; a load in the background is given up.
void Load(const std::string& name);
void Load(int index);
/// A scene reads all that it refers to at once, so name the folders of its bulkiest templates in `readAhead`: those
/// are read first, a few each frame.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, const std::vector<std::string>& readAhead = {});

/// Empty before the first load.
const std::string& CurrentName();
/// Raised before the old scene's objects are destroyed.
Signal<>& Unloading();
/// Raised after the new scene's OnCreate and OnEnable, before its OnStart.
Signal<>& Loaded();

/// For the engine, between frames. Broken content throws a ContentError.
void Advance();
} // namespace SceneLoader

} // namespace engine
