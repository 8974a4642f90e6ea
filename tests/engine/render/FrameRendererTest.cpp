/*
 * Renders small scenes offscreen and reads single pixels back to check batching, culling,
 * blending, fog, dissolving and the way up of sprites. The fixture points a camera at a blue
 * background, each test spawns what it needs, and Seen captures a fresh frame and turns one pixel
 * into three digits. A result of "004" therefore means that nothing but the background shows at
 * that point.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/base/Application.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// The screen is 100 pixels square, and shows x and y from -5 to 5 of what stands at z 0.
class FrameRendererTest : public EngineTest {
protected:
    FrameRendererTest() {
        Screen::Current().width = Screen::Current().height = 100;
        // Half the field of view is 2.8625 degrees, whose tangent is 0.05, so 100 units away the
        // view reaches 5 units up and down.
        Spawn("{position: [0, 0, -100], components: {Camera: {fieldOfView: 5.725, background: '#00f'}}}");
    }

    /// The colour at a point of the world, each channel rounded to one digit from 0 to 4.
    std::string Seen(float x, float y) {
        const Color color = renderer.Capture().At(RoundToInt(50 + 10 * x), RoundToInt(50 + 10 * y)) * 4;
        return fmt::format("{}{}{}", RoundToInt(color.r), RoundToInt(color.g), RoundToInt(color.b));
    }

    // Declared before the renderer so that it is built first and destroyed last.
    OffscreenContext context;
    FrameRenderer renderer;
};

TEST_F(FrameRendererTest, DrawsEqualMeshesTogetherAndSkipsThoseOutOfView) {
    Write("templates/block", "components: {MeshRenderer: {model: {parts: [{box: 2, glow: 1, color: '#ff0'}]}}}");
    Spawn(R"(
        children:
          Plain: {extends: templates/block, position: [3, 3, 0]}
          Tinted: {extends: templates/block, position: [-3, 3, 0], components: {MeshRenderer: {tint: '#f00'}}}
          Flashing: {extends: templates/block, position: [-3, -3, 0], components: {MeshRenderer: {flash: 1}}}
          Away: {extends: templates/block, position: [30, 0, 0]})");
    for (const float scale : {0.5f, 1.0f}) {
        RenderPipeline::Current().SetRenderScale(scale);
        EXPECT_EQ(Seen(3, 3), "440");
        EXPECT_EQ(Seen(-3, 3), "400");
        EXPECT_EQ(Seen(-3, -3), "444");
        EXPECT_EQ(Seen(3, -3), "004");
    }
    const int blockTriangles = int(Named("Plain").Require<MeshRenderer>().GetMesh()->Data().indices.size() / 3);
    // Eight captures have run by now, yet the counts are those of one frame. The three blocks in
    // view share a draw despite their tint and flash, and Away adds no triangles.
    EXPECT_EQ(renderer.Counters().draws, 2);
    EXPECT_EQ(renderer.Counters().triangles, 3 * blockTriangles + 2);
}

TEST_F(FrameRendererTest, BlendsFadesDissolvesAndFogs) {
    auto& block =
        Spawn<MeshRenderer>("components: {MeshRenderer: {model: {parts: [{box: 4, glow: 1, color: '#f00'}]}}}");
    block.SetTint({1, 1, 1, 0.5f});
    EXPECT_EQ(Seen(0, 0), "202");
    block.SetTint({});
    block.OwnMaterial().shader = Shader::Additive;
    EXPECT_EQ(Seen(0, 0), "404");
    block.OwnMaterial().shader = Shader::Toon;
    Spawn("components: {Light: {lighting: {fog: true, fogColor: '#0f0', fogStart: 48, fogEnd: 148}}}");
    // The front of the box is at z -2, 98 from the camera, so the fog is (98 - 48) / 100, half way
    // from red to green.
    EXPECT_EQ(Seen(0, 0), "220");
    block.OwnMaterial().SetFloat("_Dissolve", 0.999f);
    EXPECT_EQ(Seen(0, 0), "004");
}

TEST_F(FrameRendererTest, SpritesAreUprightWhetherDrawnOrTakenOfAModel) {
    // Both pictures are green in their upper left quarter only. The tiny second box stretches the
    // model's bounds to -1 to 1 on both axes; without it the green box alone would set them.
    const char* sprites[] = {R"({svg: '<svg viewBox="0 0 40 20"><rect width="20" height="10" fill="#0f0"/></svg>'})",
                             "{turn: 0, model: {style: {glow: 1}, parts: [{box: 1, at: [-0.5, 0.5, 0], color: '#0f0'}, "
                             "{box: 0.1, at: [0.95, -0.95, 0]}]}}"};
    for (const char* sprite : sprites) {
        SceneObject& card = Spawn(fmt::format("{{rotation: [-90, 0, 0], components: {{MeshRenderer: {{model: {{parts: "
                                              "[{{plane: 8}}]}}, material: {{shader: Transparent, texture: {}}}}}}}}}",
                                              sprite));
        EXPECT_EQ(Seen(-2, 2), "040") << sprite;
        EXPECT_EQ(Seen(2, 2), "004") << sprite;
        EXPECT_EQ(Seen(-2, -2), "004") << sprite;
        card.SetActive(false);
    }
}

} // namespace
