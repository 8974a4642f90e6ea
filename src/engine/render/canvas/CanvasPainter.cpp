/*
 * Paints canvases and labels by turning their graphics into quads for the batcher. PaintCanvas
 * walks a canvas and, for each graphic it shows, fills the shared placement before calling Paint,
 * which comes back through Quad and Glyph; both read that placement. Canvases are sorted
 * beforehand, since what is painted later covers what came before. No quad is drawn until the
 * Flush that each public call makes.
 */
#include "engine/render/canvas/CanvasPainter.h"

#include "engine/base/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Gpu.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImmediateLabel.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/WidgetWalk.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

/// What is fainter than this would not change a pixel.
constexpr float FaintestAlpha = 0.004f;

// Takes (0, 0) to (-1, -1) and the screen's opposite corner to (1, 1), with every depth flattened
// to 0.
Mat4 PixelsToClip() {
    return Compose({-1, -1, 0}, NoRotation, {2.0f / Screen::Current().Size(), 0});
}

/// Screen pixels along one unit at the origin of a widget's space.
float PixelsPerUnit(const Mat4& toClip) {
    const Vec2 half = Screen::Current().Size() * 0.5f / std::max(toClip[3].w, 1e-3f);
    const auto along = [&](int axis) {
        // This is the quotient rule for x / w: where a step along the axis also changes w, the
        // origin itself shifts on the screen, and that share is taken off. Without perspective
        // toClip[axis].w is 0 and so is the correction.
        const Vec2 perspective = Vec2(toClip[3]) * toClip[axis].w / std::max(toClip[3].w, 1e-3f);
        return glm::length((Vec2(toClip[axis]) - perspective) * half);
    };
    return std::max(along(0), along(1));
}

struct Sighting {
    const Canvas* canvas;
    Mat4 worldToClip;
};

/// The canvases in the world that a camera sees, either those on top or the rest: by sort order, then from far to near.
std::vector<Sighting> SeenBy(const Camera& camera, const View& view, bool onTop) {
    // The distance is negative for a canvas behind the camera, which therefore passes the test
    // against the far clip. Coverage later drops quads with a corner back there.
    const auto distance = [&](const Canvas* canvas) { return view.DistanceTo(canvas->GetTransform().Position()); };
    std::vector<Sighting> sightings;
    for (const Canvas* canvas : Canvas::Sorted())
        if (canvas->Mode() == CanvasMode::World && canvas->Root().IsOnTop() == onTop &&
            camera.Layers().Has(canvas->GetObject().Layer()) && distance(canvas) < camera.FarClip())
            sightings.push_back({canvas, view.worldToClip});
    std::ranges::stable_sort(sightings, {}, [&](const Sighting& seen) {
        return std::pair(seen.canvas->SortOrder(), -distance(seen.canvas));
    });
    return sightings;
}

} // namespace

CanvasPainter::CanvasPainter(Gpu& gpu)
    : gpu(gpu), plainProgram(gpu.GetProgram("widget")), spriteProgram(gpu.GetProgram("widget", "SPRITE")),
      letterProgram(gpu.GetProgram("widget", "LETTER")), batcher(gpu) {}

void CanvasPainter::PaintInView(const Camera& camera, const View& view) {
    for (const Sighting& seen : SeenBy(camera, view, false))
        PaintCanvas(*seen.canvas, seen.worldToClip);
    // The quads have to be drawn before returning, while the depth test is still on for them.
    batcher.Flush();
}

void CanvasPainter::PaintOverlay(std::span<Camera* const> cameras) {
    std::vector<Sighting> shown;
    for (const Camera* camera : cameras)
        std::ranges::copy(SeenBy(*camera, camera->GetView(), true), std::back_inserter(shown));
    for (const Canvas* canvas : Canvas::Sorted()) {
        if (canvas->Mode() == CanvasMode::World)
            continue;
        const Camera* camera = canvas->GetCamera();
        shown.push_back({canvas, camera ? camera->GetView().worldToClip : PixelsToClip()});
    }
    // Only the sort order is compared, so among equals the stable sort keeps each camera's order
    // from far to near, and leaves world canvases beneath the screen's, which were added after
    // them.
    std::ranges::stable_sort(shown, {}, [](const Sighting& seen) { return seen.canvas->SortOrder(); });
    for (const Sighting& seen : shown)
        PaintCanvas(*seen.canvas, seen.worldToClip);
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
        // The effects are left out here, unlike in Place, so an effect that scales a widget does
        // not change the size its sprite is asked for. Letters do take the effects into account,
        // through pixelsPerUnit, as one field serves every size.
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
    // From screen pixels to fractions: on a screen 1920 wide, 480 becomes 0.25, which holds for a
    // target of any size.
    if (state.clip)
        placement.clip = Rect{state.clip->min / screen, state.clip->size / screen};
}

void CanvasPainter::PaintLabels() {
    // Drops the last graphic's alpha, grey and clip, which would otherwise apply to the labels
    // too. It also puts pixelsPerUnit back to 1, as a label's unit is a pixel.
    placement = {};
    placement.toClip = PixelsToClip();
    for (const ImmediateLabel& label : ImmediateLabel::Pending()) {
        const TextFormat format{static_cast<float>(label.fontSize), Alignment::TopLeft, true, false};
        // Labels are measured down from the top, but PixelsToClip counts up from the bottom: a box
        // from 10 to 40 on a screen 1080 high has its lower edge at 1040.
        const Vec2 corner(label.box.min.x, Screen::Current().Size().y - label.box.Max().y);
        TextLayout(label.text, format, label.box.size).Paint(*this, corner, {label.color, label.color});
    }
}

QuadBatcher::Quad CanvasPainter::MakeQuad(const std::array<BrushCorner, 4>& corners, const Color& color,
                                          const Vec2& ink) const {
    const Vec3 rgb(color.r, color.g, color.b);
    const Vec3 drained(glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f)));
    // Multiplying all four parts turns red at half alpha into (0.5, 0, 0, 0.5), the form that the
    // blending expects.
    const Vec4 paint = Vec4(Lerp(rgb, drained, placement.grey), 1) * Clamp01(color.a * placement.alpha);
    QuadBatcher::Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {placement.toClip * Vec4(corners[i].position, 0, 1), corners[i].uv, paint, ink};
    return quad;
}

void CanvasPainter::Quad(const Sprite* sprite, const std::array<BrushCorner, 4>& corners, const Color& color) {
    const QuadBatcher::Quad quad = MakeQuad(corners, color, {placement.grey, 0});
    // Coverage is tested first, so the GPU is not asked about a sprite that is out of view.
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
    // Cuts the margin down to the growth plus one pixel. At 32 pixels per font size without
    // growth, 0.1875 - 0.03125 = 0.15625 font sizes go from each side.
    const Vec2 trim = std::max(GlyphAtlas::Reach - grow - pixel, 0.0f) / glyph.box.size;

    std::array<BrushCorner, 4> corners;
    for (std::size_t i = 0; const Vec2& side : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 at = glm::mix(trim, 1.0f - trim, side);
        corners[i++] = {stroke.pen + (glyph.box.min + glyph.box.size * at) * stroke.size,
                        glyph.uv.min + glyph.uv.size * at};
    }
    // Multiplied out with the field's 0.5 at the edge, coverage is (depth + grow) * pixelsPerSize
    // + 0.5, so it is one half on the thickened edge and 0 half a pixel outside. At 32 pixels per
    // size without growth, ink is (12, -5.5), and 0.5 * 12 - 5.5 = 0.5.
    const Vec2 ink(2 * GlyphAtlas::Reach * pixelsPerSize, (grow - GlyphAtlas::Reach) * pixelsPerSize + 0.5f);
    const QuadBatcher::Quad quad = MakeQuad(corners, stroke.color, ink);
    if (const std::optional<Rect> coverage = QuadBatcher::Coverage(quad, placement.clip))
        batcher.Add({&letterProgram, &atlas.GetTexture(), placement.clip}, quad, *coverage);
}

} // namespace engine
