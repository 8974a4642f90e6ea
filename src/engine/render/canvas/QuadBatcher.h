#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/gl/VertexStream.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

class Gpu;
class Program;
class Texture;

/// Gathers the quads of widgets into few draws. A quad joins an earlier batch of its kind when nothing that it overlaps
/// has come between, so the picture is that of drawing them in order.
class QuadBatcher {
public:
    struct Vertex {
        Vec4 position; ///< Clip space.
        Vec2 uv;
        Vec4 color; ///< Multiplied by its alpha.
        Vec2 ink;   ///< For a sprite, x drains its colour. For a letter, coverage is its field times x plus y.
    };
    using Quad = std::array<Vertex, 4>;

    /// What the quads of one draw share.
    struct Style {
        const Program* program = nullptr;
        const Texture* texture = nullptr;
        std::optional<Rect> clip; ///< Fractions of the viewport.

        bool operator==(const Style&) const = default;
    };

    explicit QuadBatcher(Gpu& gpu);

    /// The part of the viewport that a quad covers, in fractions; none when it cannot be seen.
    static std::optional<Rect> Coverage(const Quad& quad, const std::optional<Rect>& clip);

    void Add(const Style& style, const Quad& quad, const Rect& coverage);
    /// Draws what was added.
    void Flush();

private:
    struct Batch {
        Style style;
        std::vector<Vertex> vertices;
        std::vector<Rect> areas; ///< Together they hold all its quads.
    };

    Batch& BatchFor(const Style& style, const Rect& coverage);

    VertexStream stream;
    std::vector<Batch> batches; ///< Those past `used` only keep their memory.
    std::size_t used = 0;
};

} // namespace engine
