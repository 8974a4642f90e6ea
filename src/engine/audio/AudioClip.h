#pragma once

#include "engine/audio/Score.h"
#include "engine/content/Asset.h"

namespace engine {

/// A sound, as a short description. Only the output turns it into samples.
class AudioClip final : public Asset, public Score {
public:
    static void Describe(TypeBuilder<AudioClip>& type);
    /// Every clip loaded in this run, in the order loaded, so that the output can make them ahead; those unloaded since
    /// read as none.
    static const std::vector<Ref<AudioClip>>& Loaded();

private:
    void OnLoaded() override;
    void CheckWritten(const Node& fields) const override;
};

} // namespace engine
