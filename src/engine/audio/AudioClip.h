#pragma once

#include "engine/audio/Score.h"
#include "engine/content/Asset.h"

namespace engine {

/// A sound, as a short description. Only the output turns it into samples.
class AudioClip final : public Asset, public Score {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

private:
    void OnLoaded() override;
};

} // namespace engine
