/*
 * Paints a widget's rectangle with a sprite or a plain colour. Paint settles the box first, then
 * draws a fan of quads for a radial fill, a grid of nine for a sprite with a border, or else a
 * single box. SpriteScale goes by the same box and border, so that its answer matches what is
 * painted.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Brush.h"

#include <algorithm>

namespace engine {

namespace {

/// The size of what a border keeps, on each axis.
Vec2 BorderSpan(const Vec4& border) {
    return {border.x + border.z, border.y + border.w};
}

/// Where a ray from the middle of the unit square leaves it, `turns` clockwise from the top.
Vec2 RimPoint(float turns) {
    const Vec2 direction(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
    // Dividing by the longer component stretches the circle to the square: an eighth of a turn
    // gives the corner (1, 1).
    return Vec2(0.5f) + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Extends<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("keepAspect", &Image::keepAspect)
        .Field("borderScale", &Image::borderScale)
        .Operation("SetSprite", &Image::SetSprite);
}

void Image::Paint(Brush& brush) const {
    const Rect box = PaintedRect();
    if (box.size.x <= 0 || box.size.y <= 0)
        return;
    // This scales the box and the texture coordinates alike, so a partial fill cuts the sprite off
    // and does not squeeze it.
    const Vec2 shown(fill == ImageFill::Horizontal ? Clamp01(fillAmount) : 1, 1);
    // Tested before the border, so a radial fill draws even a bordered sprite unsliced.
    if (fill == ImageFill::Radial)
        PaintSector(brush, box);
    else if (IsSliced())
        PaintSlices(brush, box, shown);
    else
        brush.Box(sprite.Get(), {box.min, box.size * shown}, {Vec2(0), shown}, GetColor());
}

float Image::SpriteScale() const {
    if (!sprite)
        return 1;
    if (IsSliced())
        return borderScale;
    const Vec2 ratio = PaintedRect().size / sprite->Size();
    return std::max(ratio.x, ratio.y);
}

bool Image::IsSliced() const {
    return sprite && sprite->Border() != Vec4(0);
}

Rect Image::PaintedRect() const {
    const Rect box = GetRect().LocalRect();
    if (!keepAspect || !sprite)
        return box;
    const Vec2 ratio = box.size / sprite->Size();
    // The smaller ratio fits both axes: a 50 by 50 sprite in a 200 by 100 box has ratios 4 and 2
    // and becomes 100 by 100.
    const Vec2 size = sprite->Size() * std::min(ratio.x, ratio.y);
    return {box.Center() - size * 0.5f, size};
}

float Image::CornerScale() const {
    // The floor of 1 avoids dividing by zero on an axis without a border. Borders of 20 and 20 in
    // a width of 30 give 0.75.
    const Vec2 room = GetRect().Size() / glm::max(BorderSpan(sprite->Border()), Vec2(1));
    return std::min({borderScale, room.x, room.y});
}

void Image::PaintSlices(Brush& brush, const Rect& box, const Vec2& shown) const {
    const Vec4& border = sprite->Border();
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    const float scale = CornerScale();
    const std::array cuts{box.min, box.min + low * scale, box.Max() - high * scale, box.Max()};
    const std::array uvs{Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};
    const Vec2 limit = box.min + box.size * shown;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Vec2 from(cuts[column].x, cuts[row].y), to(cuts[column + 1].x, cuts[row + 1].y);
            const Vec2 uvFrom(uvs[column].x, uvs[row].y), uvTo(uvs[column + 1].x, uvs[row + 1].y);
            const Vec2 size = glm::min(to, limit) - from;
            // Skips slices beyond the fill limit and those without extent, which also keeps the
            // division by `to - from` away from zero.
            if (size.x > 0 && size.y > 0)
                brush.Box(sprite.Get(), {from, size}, {uvFrom, (uvTo - uvFrom) * size / (to - from)}, GetColor());
        }
    }
}

void Image::PaintSector(Brush& brush, const Rect& box) const {
    const auto corner = [&](const Vec2& uv) { return BrushCorner{box.min + box.size * uv, uv}; };
    const auto rim = [&](float turns) { return corner(RimPoint(std::min(turns, fillAmount))); };
    // Steps of an eighth land on the square's corners. For an amount of 0.3, the second quad's rim
    // points are 0.25, 0.3 and 0.3, so its last two coincide.
    for (float start = 0; start < Clamp01(fillAmount); start += 0.25f)
        brush.Quad(sprite.Get(), {corner(Vec2(0.5f)), rim(start), rim(start + 0.125f), rim(start + 0.25f)}, GetColor());
}

} // namespace engine
