#pragma once

#include "engine/content/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// How finely the cameras draw. Overlay canvases always get the screen's full resolution.
class RenderPipeline final : public Asset {
public:
    static constexpr float MinRenderScale = 0.1f;
    static constexpr float MaxRenderScale = 2;

    static void Describe(TypeBuilder<RenderPipeline>& type);
    /// The one that frames are drawn with: "shaders/pipeline".
    static RenderPipeline& Current();

    /// The cameras' pixels for each of the screen's, along one side.
    float RenderScale() const { return renderScale; }
    /// Kept within the range above.
    void SetRenderScale(float scale);

private:
    void OnLoaded() override { SetRenderScale(renderScale); }

    float renderScale = 1;
};

} // namespace engine
