#include "engine/render/canvas/GlyphAtlas.h"

#include "engine/ui/Font.h"

namespace engine {

namespace {

const glm::ivec2 AtlasSize{2048, 1024};
/// The font's pixels along one texel.
constexpr int Oversampling = 3;
constexpr int ReachPixels = static_cast<int>(GlyphAtlas::Reach * Font::BitmapSize);

/// The distance from every pixel of a padded letter to the nearest one inside it, or to the nearest outside.
class Distances {
public:
    Distances(const Font::Bitmap& bitmap, glm::ivec2 size, bool toInside)
        : size(size), nearest(static_cast<std::size_t>(size.x * size.y), glm::ivec2(Far)) {
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (IsInside(bitmap, x - ReachPixels, y - ReachPixels) == toInside)
                    nearest[Index(x, y)] = {0, 0};
        Sweep(1);
        Sweep(-1);
    }

    float At(int x, int y) const { return glm::length(Vec2(nearest[Index(x, y)])); }

private:
    static constexpr int Far = 1000;

    static bool IsInside(const Font::Bitmap& bitmap, int x, int y) {
        return x >= 0 && y >= 0 && x < bitmap.size.x && y < bitmap.size.y &&
               bitmap.pixels[static_cast<std::size_t>(y * bitmap.size.x + x)] >= 128;
    }

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * size.x + x); }

    /// Row by row, each pixel takes over a neighbour's nearest pixel if that is closer than its own.
    void Sweep(int step) {
        for (int y = step > 0 ? 0 : size.y - 1; y >= 0 && y < size.y; y += step) {
            for (int x = 0; x < size.x; ++x)
                for (const glm::ivec2& way : {glm::ivec2(-1, 0), {-1, -step}, {0, -step}, {1, -step}})
                    Adopt(x, y, way);
            for (int x = size.x - 1; x >= 0; --x)
                Adopt(x, y, {1, 0});
        }
    }

    void Adopt(int x, int y, glm::ivec2 way) {
        const glm::ivec2 other(x + way.x, y + way.y);
        if (other.x < 0 || other.y < 0 || other.x >= size.x || other.y >= size.y)
            return;
        const glm::ivec2 offer = nearest[Index(other.x, other.y)] + way;
        glm::ivec2& own = nearest[Index(x, y)];
        if (offer.x * offer.x + offer.y * offer.y < own.x * own.x + own.y * own.y)
            own = offer;
    }

    glm::ivec2 size;
    std::vector<glm::ivec2> nearest; ///< The way from each pixel.
};

std::vector<std::uint8_t> DistanceField(const Font::Bitmap& bitmap, glm::ivec2 texels) {
    const Distances toInside(bitmap, texels * Oversampling, true);
    const Distances toOutside(bitmap, texels * Oversampling, false);
    // The edge runs half a pixel from the middle of the pixels beside it.
    const auto depthAt = [&](int x, int y) {
        return toInside.At(x, y) > 0 ? 0.5f - toInside.At(x, y) : toOutside.At(x, y) - 0.5f;
    };
    std::vector<std::uint8_t> field;
    for (int y = 0; y < texels.y; ++y) {
        for (int x = 0; x < texels.x; ++x) {
            float sum = 0;
            for (int i = 0; i < Oversampling * Oversampling; ++i)
                sum += depthAt(x * Oversampling + i % Oversampling, y * Oversampling + i / Oversampling);
            const float depth = sum / (Oversampling * Oversampling);
            field.push_back(static_cast<std::uint8_t>(RoundToInt(255 * Clamp01(0.5f + depth / (2 * ReachPixels)))));
        }
    }
    return field;
}

} // namespace

GlyphAtlas::GlyphAtlas()
    : texture(AtlasSize, std::vector<std::uint8_t>(static_cast<std::size_t>(AtlasSize.x * AtlasSize.y)).data(),
              Texture::Format::Red) {}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew)
        entry->second = Add(character);
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character) {
    const Font::Bitmap bitmap = Font::Shared().Draw(character);
    const glm::ivec2 texels = (bitmap.size + 2 * ReachPixels + Oversampling - 1) / Oversampling;
    if (cursor.x + texels.x > AtlasSize.x) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    // There is room for about four hundred letters; any beyond those stay blank.
    if (bitmap.pixels.empty() || cursor.y + texels.y > AtlasSize.y)
        return {};

    texture.Write(cursor, texels, DistanceField(bitmap, texels).data());
    constexpr float FontSize = Font::BitmapSize;
    const Glyph glyph{{Vec2(bitmap.corner - ReachPixels) / FontSize, Vec2(texels * Oversampling) / FontSize},
                      {Vec2(cursor) / Vec2(AtlasSize), Vec2(texels) / Vec2(AtlasSize)}};
    cursor.x += texels.x;
    rowHeight = std::max(rowHeight, texels.y);
    return glyph;
}

} // namespace engine
