#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageFill {
    None,       ///< The fill amount is ignored.
    Horizontal, ///< From the left.
    Radial,     ///< Clockwise from the top.
};
ENGINE_ENUM(ImageFill, None, Horizontal, Radial)

/// A sprite, or a box of plain colour. A sprite with a border is sliced: its corners keep their size.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Ref<Sprite>& newSprite) { sprite = newSprite; }
    /// The share that is shown, 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Paint(Brush& brush) const override;
    float SpriteScale() const override;

private:
    bool IsSliced() const;
    Rect PaintedRect() const;
    /// Corners that do not fit shrink, keeping their shape.
    float CornerScale() const;
    void PaintSlices(Brush& brush, const Rect& box, const Vec2& shown) const;
    /// A quad for each quarter: the middle, the quarter's start, its corner and its end.
    void PaintSector(Brush& brush, const Rect& box) const;

    Ref<Sprite> sprite;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    bool keepAspect = false; ///< Fits the sprite into the rectangle in place of stretching it.
    float borderScale = 1;   ///< Of a sliced sprite's corners.
};

} // namespace engine
