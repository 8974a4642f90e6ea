#pragma once

#include "engine/content/Asset.h"

/// What the loading screen loads, and the tips it shows meanwhile.
class LoadingScreenConfig final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<LoadingScreenConfig>& type);

    /// Seconds between the end of the load and the scene's activation.
    float WaitTime() const { return waitTime; }
    const std::string& SceneName() const { return sceneName; }
    /// Folders of templates that are read before the scene, a few each frame.
    const std::vector<std::string>& ReadAhead() const { return readAhead; }
    /// Seconds between two tips.
    float MessageInterval() const { return messageInterval; }
    /// The localisation keys of the tips.
    const std::vector<std::string>& Messages() const { return messages; }
    /// For the loading screen, which shuffles them.
    std::vector<std::string>& Messages() { return messages; }

private:
    float waitTime = 0.5f;
    std::string sceneName = "Game";
    std::vector<std::string> readAhead;
    float messageInterval = 0;
    std::vector<std::string> messages;
};
