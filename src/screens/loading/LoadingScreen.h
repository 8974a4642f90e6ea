#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

class ConsentDialogue;
class LoadingScreenConfig;

/// Loads the game scene in the background, and shows tips and a progress bar meanwhile.
class LoadingScreen final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LoadingScreen>& type);

    /// For a consent dialogue's completion.
    void OnCompleted();
    /// For a consent dialogue's closing: goes to the game at once.
    void OnClosed();

private:
    void OnStart() override;

    void RotateTips();
    void ShowTip();
    void ShowProgress(float fraction);
    engine::Routine ActivateWhenLoaded();

    engine::Ref<LoadingScreenConfig> loadingScreenConfig;
    engine::Ref<engine::Slider> progressSlider;   ///< Optional.
    engine::Ref<ConsentDialogue> consentDialogue; ///< Optional. The game waits while it asks.
    engine::Ref<engine::Text> messages;
    std::size_t messageIndex = 0;
    std::shared_ptr<engine::SceneLoad> sceneLoadingOperation;
};
