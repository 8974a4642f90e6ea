/*
 * Turns letters into distance fields and packs them into one texture. On a letter's first use Find
 * calls Add, which has the font draw it, lets Depths measure how far each pixel is from the edge,
 * averages that down to texels and writes them at the cursor. Rows fill from left to right, and
 * the next one starts below the tallest letter. Letters are not removed again.
 */
#include "engine/render/canvas/GlyphAtlas.h"

#include "engine/ui/Font.h"

namespace engine {

namespace {

const glm::ivec2 AtlasSize{2048, 1024};
/// The font's pixels along one texel.
constexpr int Oversampling = 3;
constexpr int ReachPixels = static_cast<int>(GlyphAtlas::Reach * Font::BitmapSize);

/// How deep each pixel of a padded letter lies in it; outside, the depth is negative.
class Depths {
public:
    Depths(const Font::Bitmap& bitmap, glm::ivec2 size)
        : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {
        for (int y = 0; y < bitmap.size.y; ++y)
            for (int x = 0; x < bitmap.size.x; ++x)
                pixels[Index(x + ReachPixels, y + ReachPixels)].inside =
                    bitmap.pixels[static_cast<std::size_t>(y) * bitmap.size.x + x] >= 128;
        // One sweep each way gives a pixel its distance to the nearest of the other kind in its
        // column, above or below. At then only has to look along a row.
        for (int y = 1; y < size.y; ++y)
            CarryDistances(y - 1, y);
        for (int y = size.y - 1; y > 0; --y)
            CarryDistances(y, y - 1);
    }

    float At(int x, int y) const {
        const Pixel* row = &pixels[Index(0, y)];
        const bool inside = row[x].inside;
        int squared = row[x].toOtherKind * row[x].toOtherKind;
        // A column farther away than the nearest pixel so far cannot hold a nearer one.
        for (int across = 1; across * across < squared; ++across) {
            for (const int column : {std::max(x - across, 0), std::min(x + across, size.x - 1)}) {
                // A column 3 across whose nearest pixel of the other kind is 4 along gives 9 + 16
                // = 25, so a distance of 5. If its pixel in this row is already of the other kind,
                // only the way across counts.
                const int along = row[column].inside == inside ? row[column].toOtherKind : 0;
                squared = std::min(squared, across * across + along * along);
            }
        }
        // The edge runs half a pixel from the middle of the pixels beside it.
        const float distance = std::sqrt(static_cast<float>(squared)) - 0.5f;
        return inside ? distance : -distance;
    }

private:
    struct Pixel {
        bool inside = false;
        std::uint8_t toOtherKind = ReachPixels + Oversampling; ///< Within its column; no farther than matters.
    };

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size.x + x; }

    void CarryDistances(int fromRow, int toRow) {
        for (int x = 0; x < size.x; ++x) {
            const Pixel& from = pixels[Index(x, fromRow)];
            Pixel& to = pixels[Index(x, toRow)];
            to.toOtherKind =
                std::min<std::uint8_t>(to.toOtherKind, from.inside == to.inside ? from.toOtherKind + 1 : 1);
        }
    }

    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

std::vector<std::uint8_t> DistanceField(const Font::Bitmap& bitmap, glm::ivec2 texels) {
    const Depths depths(bitmap, texels * Oversampling);
    std::vector<std::uint8_t> field;
    for (int y = 0; y < texels.y; ++y) {
        for (int x = 0; x < texels.x; ++x) {
            float sum = 0;
            for (int i = 0; i < Oversampling * Oversampling; ++i)
                sum += depths.At(x * Oversampling + i % Oversampling, y * Oversampling + i / Oversampling);
            const float depth = sum / (Oversampling * Oversampling);
            // Depth 0 lands in the middle of the byte's range, ReachPixels inside on 255 and as
            // much outside on 0.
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
    // Blank letters are stored too, so a character that gave nothing is not tried again. The
    // returned reference outlasts later additions, since std::unordered_map does not move its
    // elements.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew)
        entry->second = Add(character);
    return entry->second;
}

void GlyphAtlas::PrepareNext() {
    // From '!' to 'z' this takes 90 calls, after which it does nothing.
    if (nextToPrepare <= U'z')
        Find(nextToPrepare++);
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character) {
    const Font::Bitmap bitmap = Font::Shared().Draw(character);
    // Rounded up: 100 padded pixels need 34 texels, which span 102 pixels. The box below is
    // measured from that wider span as well, or the letter would be stretched against its uv.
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
