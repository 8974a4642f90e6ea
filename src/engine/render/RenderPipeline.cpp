/*
 * Loads the settings that frames are drawn with and holds their scale within its limits.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/content/Content.h"

namespace engine {

void RenderPipeline::Describe(TypeBuilder<RenderPipeline>& type) {
    type.Field("renderScale", &RenderPipeline::renderScale);
}

RenderPipeline& RenderPipeline::Current() {
    return Content::Load<RenderPipeline>("shaders/pipeline");
}

void RenderPipeline::SetRenderScale(float scale) {
    // A scale of 3 becomes 2; one that is not a number fails the comparison and becomes the
    // minimum.
    renderScale = scale > MinRenderScale ? std::min(scale, MaxRenderScale) : MinRenderScale;
}

} // namespace engine
