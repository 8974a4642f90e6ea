/*
 * Sorts quads into batches by style and draws each batch at once. Callers get a quad's box from
 * Coverage and hand it to Add, where BatchFor picks the batch. Flush draws the batches in order
 * and sets used back to 0, while their vectors keep their memory for the next round.
 */
#include "engine/render/canvas/QuadBatcher.h"

#include "engine/render/gl/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

namespace {

/// How many batches a quad looks back over.
constexpr std::size_t LookBack = 32;

bool Touch(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(a.min, b.Max())) && glm::all(glm::lessThanEqual(b.min, a.Max()));
}

// The result may take in ground that no quad covers. That can only cost a chance to join a batch,
// not upset the order.
Rect Union(const Rect& a, const Rect& b) {
    const Vec2 min = glm::min(a.min, b.min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

void SetScissor(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    const auto toPixels = [&](const Vec2& point) {
        return glm::ivec2(glm::round(glm::clamp(point, 0.0f, 1.0f) * Vec2(viewport.z, viewport.w)));
    };
    // Both corners are rounded, not the size, so clips that share an edge share it in pixels too.
    const glm::ivec2 min = toPixels(clip->min), size = toPixels(clip->Max()) - min;
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x + min.x, viewport.y + min.y, size.x, size.y);
}

} // namespace

QuadBatcher::QuadBatcher(Gpu& gpu) : stream(gpu.Counters(), {4, 2, 4, 2}) {}

std::optional<Rect> QuadBatcher::Coverage(const Quad& quad, const std::optional<Rect>& clip) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vertex& vertex : quad) {
        // Dividing by a w of 0 or less would put the corner in the wrong place, so a quad that
        // reaches behind the camera is left out whole.
        if (!(vertex.position.w > 0))
            return std::nullopt;
        const Vec2 point = Vec2(vertex.position) / vertex.position.w * 0.5f + 0.5f;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Rect box{min, max - min};
    const bool seen = box.size.x > 0 && box.size.y > 0 && Touch(box, clip.value_or(Rect{Vec2(0), Vec2(1)}));
    return seen ? std::optional(box) : std::nullopt;
}

void QuadBatcher::Add(const Style& style, const Quad& quad, const Rect& coverage) {
    Batch& batch = BatchFor(style, coverage);
    batch.vertices.insert(batch.vertices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
    // The slices of an image and the letters of a word come one after another, and make one area.
    if (!batch.areas.empty() && Touch(batch.areas.back(), coverage))
        batch.areas.back() = Union(batch.areas.back(), coverage);
    else
        batch.areas.push_back(coverage);
}

QuadBatcher::Batch& QuadBatcher::BatchFor(const Style& style, const Rect& coverage) {
    for (std::size_t back = 1; back <= std::min(used, LookBack); ++back) {
        Batch& batch = batches[used - back];
        // The style is compared before the areas, because joining a batch of the same style keeps
        // the order even where they overlap: the new vertices go to its end. The search moves
        // further back only past batches that the quad does not touch.
        if (batch.style == style)
            return batch;
        if (std::ranges::any_of(batch.areas, [&](const Rect& area) { return Touch(area, coverage); }))
            break;
    }
    if (used == batches.size())
        batches.emplace_back();
    Batch& fresh = batches[used++];
    fresh.style = style;
    fresh.vertices.clear();
    fresh.areas.clear();
    return fresh;
}

void QuadBatcher::Flush() {
    for (const Batch& batch : std::span(batches).first(used)) {
        batch.style.program->Use();
        if (batch.style.texture)
            batch.style.texture->Bind();
        SetScissor(batch.style.clip);
        stream.Draw(std::span(batch.vertices));
    }
    SetScissor(std::nullopt);
    used = 0;
}

} // namespace engine
