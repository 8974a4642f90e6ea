#pragma once

#include "engine/scene/Component.h"

class SimpleAudioEvent;

/// Plays sounds at the turns of its object's life. Each is optional.
class AudioEventPlayer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AudioEventPlayer>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<SimpleAudioEvent> onStartAudioEvent;
    engine::Ref<SimpleAudioEvent> onEnableAudioEvent;
    engine::Ref<SimpleAudioEvent> onDisableAudioEvent;
    engine::Ref<SimpleAudioEvent> onDestroyAudioEvent;
};
