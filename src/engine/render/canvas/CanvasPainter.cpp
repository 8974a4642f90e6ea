#include "engine/render/canvas/CanvasPainter.h"

#include "engine/base/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Gpu.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImmediateLabel.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/WidgetWalk.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

namespace {

/// What is fainter than this would not change a pixel.
constexpr float FaintestAlpha = 0.004f;

Mat4 PixelsToClip() {
    return Compose({-1, -1, 0}, NoRotation, {2.0f / Screen::Current().Size(), 0});
}

/// Screen pixels along one unit at the origin of a widget's space.
float PixelsPerUnit(const Mat4& toClip) {
    const Vec2 half = Screen::Current().Size() * 0.5f / std::max(toClip[3].w, 1e-3f);
    const auto along = [&](int axis) {
        const Vec2 perspective = Vec2(toClip[3]) * toClip[axis].w / std::max(toClip[3].w, 1e-3f);
        return glm::length((Vec2(toClip[axis]) - perspective) * half);
    };
    return std::max(along(0), along(1));
}

} // namespace

CanvasPainter::CanvasPainter(Gpu& gpu)
    : gpu(gpu), plainProgram(gpu.GetProgram("widget")), spriteProgram(gpu.GetProgram("widget", "SPRITE")),
      letterProgram(gpu.GetProgram("widget", "LETTER")), batcher(gpu) {}

void CanvasPainter::PaintInView(const Camera& camera, const View& view) {
    std::vector<Canvas*> canvases = Canvas::Sorted();
    const auto distance = [&](const Canvas* canvas) { return view.DistanceTo(canvas->GetTransform().Position()); };
    std::erase_if(canvases, [&](const Canvas* canvas) {
        return canvas->Mode() != CanvasMode::World || !camera.Layers().Has(canvas->GetObject().Layer()) ||
               !(distance(canvas) < camera.FarClip());
    });
    std::ranges::stable_sort(canvases, {},
                             [&](const Canvas* canvas) { return std::pair(canvas->SortOrder(), -distance(canvas)); });
    for (const bool onTop : {false, true}) {
        for (const Canvas* canvas : canvases)
            if (canvas->Root().IsOnTop() == onTop)
                PaintCanvas(*canvas, view.worldToClip);
        if (onTop)
            glDisable(GL_DEPTH_TEST);
        batcher.Flush();
    }
    glEnable(GL_DEPTH_TEST);
}

void CanvasPainter::PaintOverlay() {
    for (const Canvas* canvas : Canvas::Sorted()) {
        if (canvas->Mode() == CanvasMode::World)
            continue;
        const Camera* camera = canvas->GetCamera();
        PaintCanvas(*canvas, camera ? camera->GetView().worldToClip : PixelsToClip());
    }
    PaintLabels();
    batcher.Flush();
    atlas.PrepareNext();
}

void CanvasPainter::PaintCanvas(const Canvas& canvas, const Mat4& worldToClip) {
    // A widget that grows into view is rasterised once, not at every size on the way.
    const float restingPixels = canvas.Mode() == CanvasMode::World ? 0 : canvas.ScaleFactor();
    WalkGraphics(canvas, [&](const Graphic& graphic, const WidgetState& state) {
        if (state.alpha * graphic.GetColor().a < FaintestAlpha)
            return;
        Place(graphic, state, worldToClip);
        const float pixels = PixelsPerUnit(worldToClip * graphic.GetTransform().LocalToWorld());
        placement.spriteScale = graphic.SpriteScale() * std::max(pixels, restingPixels);
        graphic.Paint(*this);
    });
}

void CanvasPainter::Place(const Graphic& graphic, const WidgetState& state, const Mat4& worldToClip) {
    const Vec2 screen = Screen::Current().Size();
    placement.toClip = worldToClip * state.effects * graphic.GetTransform().LocalToWorld();
    placement.pixelsPerUnit = PixelsPerUnit(placement.toClip);
    placement.alpha = state.alpha;
    placement.grey = state.grey;
    placement.clip.reset();
    if (state.clip)
        placement.clip = Rect{state.clip->min / screen, state.clip->size / screen};
}

void CanvasPainter::PaintLabels() {
    placement = {};
    placement.toClip = PixelsToClip();
    for (const ImmediateLabel& label : ImmediateLabel::Pending()) {
        const TextFormat format{static_cast<float>(label.fontSize), Alignment::TopLeft, true, false};
        const Vec2 corner(label.box.min.x, Screen::Current().Size().y - label.box.Max().y);
        TextLayout(label.text, format, label.box.size).Paint(*this, corner, {label.color, label.color});
    }
}

QuadBatcher::Quad CanvasPainter::MakeQuad(const std::array<BrushCorner, 4>& corners, const Color& color,
                                          const Vec2& ink) const {
    const Vec3 rgb(color.r, color.g, color.b);
    const Vec3 drained(glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f)));
    const Vec4 paint = Vec4(Lerp(rgb, drained, placement.grey), 1) * Clamp01(color.a * placement.alpha);
    QuadBatcher::Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {placement.toClip * Vec4(corners[i].position, 0, 1), corners[i].uv, paint, ink};
    return quad;
}

void CanvasPainter::Quad(const Sprite* sprite, const std::array<BrushCorner, 4>& corners, const Color& color) {
    const QuadBatcher::Quad quad = MakeQuad(corners, color, {placement.grey, 0});
    const std::optional<Rect> coverage = QuadBatcher::Coverage(quad, placement.clip);
    if (!coverage || (sprite && !gpu.CanShowNow(*sprite)))
        return;
    const Texture* texture = sprite ? &gpu.TextureOf(*sprite, placement.spriteScale) : nullptr;
    batcher.Add({sprite ? &spriteProgram : &plainProgram, texture, placement.clip}, quad, *coverage);
}

void CanvasPainter::Glyph(const GlyphStroke& stroke) {
    const GlyphAtlas::Glyph& glyph = atlas.Find(stroke.character);
    const float pixelsPerSize = stroke.size * placement.pixelsPerUnit;
    if (glyph.box.size.x <= 0 || !(pixelsPerSize >= 1))
        return;
    // In font sizes. The field has to reach half a pixel past the thickened edge, where the letter fades out.
    const float pixel = 1 / pixelsPerSize;
    const float grow = std::min(stroke.grow / stroke.size, GlyphAtlas::Reach - pixel / 2);
    const Vec2 trim = std::max(GlyphAtlas::Reach - grow - pixel, 0.0f) / glyph.box.size;

    std::array<BrushCorner, 4> corners;
    for (std::size_t i = 0; const Vec2& side : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 at = glm::mix(trim, 1.0f - trim, side);
        corners[i++] = {stroke.pen + (glyph.box.min + glyph.box.size * at) * stroke.size,
                        glyph.uv.min + glyph.uv.size * at};
    }
    const Vec2 ink(2 * GlyphAtlas::Reach * pixelsPerSize, (grow - GlyphAtlas::Reach) * pixelsPerSize + 0.5f);
    const QuadBatcher::Quad quad = MakeQuad(corners, stroke.color, ink);
    if (const std::optional<Rect> coverage = QuadBatcher::Coverage(quad, placement.clip))
        batcher.Add({&letterProgram, &atlas.GetTexture(), placement.clip}, quad, *coverage);
}

} // namespace engine
