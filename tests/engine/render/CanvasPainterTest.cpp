/*
 * Draws real frames without a window and reads single pixels back to check how canvases are
 * painted. The fixture sets up a blue screen of 100 by 100, and Seen captures a new frame on each
 * call and gives one pixel as three digits, so "004" is bare background. Offsets count from the
 * middle with y upward, which matches the positions in the scene texts. The draw counter is read
 * after such a capture.
 */
#include "engine/base/Application.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/ImmediateLabel.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// The screen is 100 pixels square and blue.
class CanvasPainterTest : public EngineTest {
protected:
    CanvasPainterTest() {
        Screen::Current().width = Screen::Current().height = 100;
        // At this angle and a distance of 100 the view is 100 units high, so a unit in the world
        // at z = 0 is a pixel and both kinds of canvas have the same scale.
        Spawn("{position: [0, 0, -100], components: {Camera: {fieldOfView: 53.13, background: '#00f'}}}");
        Write("sprites/red",
              R"({type: Sprite, svg: '<svg width="8" height="8"><path d="M0 0H8V8H0Z" fill="#f00"/></svg>'})");
    }

    /// The colour at a distance from the screen's middle, each channel rounded to one digit from 0 to 4.
    std::string Seen(int x, int y) {
        // Four levels per channel leave room for small differences in blending and edges.
        const Color color = renderer.Capture().At(50 + x, 50 + y) * 4;
        return fmt::format("{}{}{}", RoundToInt(color.r), RoundToInt(color.g), RoundToInt(color.b));
    }

    OffscreenContext context;
    FrameRenderer renderer;
};

TEST_F(CanvasPainterTest, WidgetsShareADrawOnlyWhereThatKeepsTheirOrder) {
    // Draws the bare scene once, so that its own draws can be taken off the count below.
    Seen(0, 0);
    const int sceneDraws = renderer.Counters().draws;
    Spawn(R"(
        rect: {}
        components: {Canvas: {}}
        children:
          Under: {rect: {size: 40}, components: {Image: {color: '#0f0'}}}
          Between: {rect: {size: 24}, components: {Image: {sprite: sprites/red}}}
          Apart: {rect: {position: [40, 0], size: 24}, components: {Image: {sprite: sprites/red}}}
          Over: {rect: {size: 8}, components: {Image: {}}}
          ApartAgain: {rect: {position: [-40, 0], size: 24}, components: {Image: {sprite: sprites/red}}})");
    EXPECT_EQ(Seen(16, 0), "040");
    EXPECT_EQ(Seen(8, 0), "400");
    EXPECT_EQ(Seen(0, 0), "444");
    EXPECT_EQ(Seen(-40, 0), "400");
    // Green, red and white make three. Apart and ApartAgain join Between's draw, since they
    // overlap nothing that lies between them in order; Over covers Between and has to wait.
    EXPECT_EQ(renderer.Counters().draws - sceneDraws, 3);
}

TEST_F(CanvasPainterTest, MasksCutAndGroupsFade) {
    Spawn(R"(
        rect: {}
        components: {Canvas: {}}
        children:
          Window:
            rect: {position: [0, 20], size: 20}
            components: {Mask: {}, CanvasGroup: {alpha: 0.5}}
            children: {Wide: {rect: {size: 200}, components: {Image: {color: '#f00'}}}})");
    // Red at half alpha over blue gives two of four in each. The child is 200 wide, so the blue at
    // the other two points is the mask's doing.
    EXPECT_EQ(Seen(0, 20), "202");
    EXPECT_EQ(Seen(0, -20), "004");
    EXPECT_EQ(Seen(20, 20), "004");
}

TEST_F(CanvasPainterTest, ALetterIsCentredAndOutlinedOnEitherKindOfCanvas) {
    for (const char* mode : {"Overlay", "World"}) {
        SceneObject& canvas = Spawn(fmt::format("{{rect: {{size: 100}}, components: {{Canvas: {{mode: {}}}, Text: "
                                                "{{text: I, size: 90, outlineColor: '#f00'}}}}}}",
                                                mode));
        EXPECT_EQ(Seen(0, 26), "444") << mode;
        EXPECT_EQ(Seen(0, -27), "444") << mode;
        // From the middle upward the pixels run from the white letter through its red outline to
        // the blue background.
        EXPECT_EQ(Seen(0, 33), "400") << mode;
        EXPECT_EQ(Seen(0, 42), "004") << mode;
        // Removed so that the next mode is not drawn over this one.
        DestroyImmediate(canvas);
    }
}

TEST_F(CanvasPainterTest, ACanvasOnTopOfTheWorldSortsAmongThoseOfTheScreen) {
    Spawn("{rect: {size: 40}, components: {Canvas: {mode: World, sortOrder: 1}, Image: {color: '#f00'}}}");
    Spawn("{rect: {}, components: {Canvas: {}, Image: {color: '#0f0'}}}");
    Spawn("{rect: {}, components: {Canvas: {sortOrder: 2}}, children: {Over: {rect: {size: 8}, components: {Image: "
          "{}}}}}");
    // The world canvas, with order 1, lies above the green one of order 0 and below the white
    // square of order 2, although it is of another kind.
    EXPECT_EQ(Seen(30, 0), "040");
    EXPECT_EQ(Seen(12, 0), "400");
    EXPECT_EQ(Seen(0, 0), "444");
}

TEST_F(CanvasPainterTest, AnImmediateLabelHangsFromTheTopLeftForOneFrame) {
    DrawLabel({{50, 0}, {50, 100}}, "I", 60, {0, 1, 0});
    EXPECT_EQ(Seen(8, 20), "040");
    // A label lasts for the frame it was asked for, so without a new call it is gone after this.
    RunFrames();
    EXPECT_EQ(Seen(8, 20), "004");
}

} // namespace
