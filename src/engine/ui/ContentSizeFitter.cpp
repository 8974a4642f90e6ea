#include "engine/ui/ContentSizeFitter.h"

namespace engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("horizontal", &ContentSizeFitter::horizontal).Field("vertical", &ContentSizeFitter::vertical);
}

void ContentSizeFitter::Arrange() {
    RectTransform& rect = GetRect();
    const Vec2 wish = PreferredSize(rect);
    const Vec2 size(horizontal == FitMode::PreferredSize ? wish.x : rect.Size().x,
                    vertical == FitMode::PreferredSize ? wish.y : rect.Size().y);
    if (size != rect.Size())
        rect.SetSize(size);
}

} // namespace engine
