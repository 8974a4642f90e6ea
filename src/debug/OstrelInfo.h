#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// The info tab: version, resolution and frame rate. Put it on an object that stays active.
class OstrelInfo final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OstrelInfo>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine ShowFrameRate();

    engine::Ref<engine::Text> fpsText, versionText, resolutionText;
};
