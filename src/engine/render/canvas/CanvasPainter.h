#pragma once

#include "engine/render/canvas/GlyphAtlas.h"
#include "engine/render/canvas/QuadBatcher.h"
#include "engine/ui/Brush.h"

#include <span>

namespace engine {

class Camera;
class Canvas;
class Graphic;
struct View;
struct WidgetState;

/// Draws the canvases and the immediate labels. Both calls find the target and viewport set, blending on for colours
/// that are multiplied by their alpha, and culling and depth writes off; they leave all that as they found it.
class CanvasPainter final : private Brush {
public:
    explicit CanvasPainter(Gpu& gpu);

    /// The world's canvases that things may hide: after all else that `camera` sees, with the depth test on. The target
    /// is scaled by the render scale.
    void PaintInView(const Camera& camera, const View& view);
    /// The screen's canvases and those on top of the world that `cameras` see, in one sort order: after the last
    /// camera, at the screen's size, with the depth test off.
    void PaintOverlay(std::span<Camera* const> cameras);

private:
    /// How the graphic that is being painted gets onto the screen.
    struct Placement {
        Mat4 toClip{1};
        float pixelsPerUnit = 1;
        float spriteScale = 1; ///< Pixels for each unit of a sprite's natural size.
        float alpha = 1;
        float grey = 0;
        std::optional<Rect> clip;
    };

    void PaintCanvas(const Canvas& canvas, const Mat4& worldToClip);
    void Place(const Graphic& graphic, const WidgetState& state, const Mat4& worldToClip);
    void PaintLabels();
    QuadBatcher::Quad MakeQuad(const std::array<BrushCorner, 4>& corners, const Color& color, const Vec2& ink) const;

    void Quad(const Sprite* sprite, const std::array<BrushCorner, 4>& corners, const Color& color) override;
    void Glyph(const GlyphStroke& stroke) override;

    Gpu& gpu;
    const Program& plainProgram;
    const Program& spriteProgram;
    const Program& letterProgram;
    GlyphAtlas atlas;
    QuadBatcher batcher;
    Placement placement;
};

} // namespace engine
