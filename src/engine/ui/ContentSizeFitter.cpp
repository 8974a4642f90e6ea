/*
 * Sets its rectangle's height to the preferred one and keeps the width.
 */
#include "engine/ui/ContentSizeFitter.h"

namespace engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("vertical", &ContentSizeFitter::vertical);
}

void ContentSizeFitter::Arrange() {
    if (vertical == FitMode::None)
        return;
    RectTransform& rect = GetRect();
    // Written only when it differs, so a settled layout is left alone.
    if (const Vec2 size(rect.Size().x, PreferredSize(rect).y); size != rect.Size())
        rect.SetSize(size);
}

} // namespace engine
