#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Brush;

/// A widget that is drawn. One that takes touches does so all over its rectangle, even while it is clear.
class Graphic : public Widget {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    const Color& GetColor() const { return color; }
    void SetColor(const Color& newColor) { color = newColor; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool TakesTouches() const { return takesTouches; }

    virtual void Paint(Brush& brush) const = 0;
    /// How many times their natural size it shows its sprites, so that they are drawn sharp.
    virtual float SpriteScale() const { return 1; }
    /// The size that layouts give it; negative along an axis on which it has no wish.
    virtual Vec2 PreferredSize() const { return Vec2(-1); }

private:
    Color color;
    bool takesTouches = false; ///< Beside a pointer handler, such as a button, it takes them anyway.
};

} // namespace engine
