/*
 * Sets a texture offset from the clock in each frame, on the material that it took from the
 * renderer at the start.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

/// Slides the texture of the renderer on its object.
class TextureUVScroller final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TextureUVScroller>& type) {
        type.Field("xScrollSpeed", &TextureUVScroller::xScrollSpeed)
            .Field("yScrollSpeed", &TextureUVScroller::yScrollSpeed)
            .Field("textureProperty", &TextureUVScroller::textureProperty);
    }

private:
    void OnStart() override { mat = Require<engine::Renderer>().OwnMaterial(); }
    void OnFrame() override {
        // Worked out from the time instead of added up, so the frame rate does not matter and
        // scrollers of equal speed stay in step. At a speed of 0.5 the offset is 2 at 4 seconds.
        xOffset = engine::Time::Now() * xScrollSpeed;
        yOffset = engine::Time::Now() * yScrollSpeed;
        mat->SetTextureOffset(textureProperty, {xOffset, yOffset});
    }

    float xScrollSpeed = 0; ///< Widths of the texture a second.
    // Heights of the texture a second.
    float yScrollSpeed = 0;
    std::string textureProperty = "_Texture";

    float xOffset = 0;
    float yOffset = 0;
    engine::Ref<engine::Material> mat;
};
