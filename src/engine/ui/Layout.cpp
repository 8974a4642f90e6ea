#include "engine/ui/Layout.h"

#include "engine/base/Scratch.h"
#include "engine/scene/Enabled.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <ranges>

namespace engine {

namespace {

int Depth(const Component& component) {
    int depth = 0;
    for (const Transform* above = component.GetTransform().Parent(); above; above = above->Parent())
        ++depth;
    return depth;
}

/// Widths flow down the tree and heights, which depend on them, back up.
void Arrange(const Transform* root) {
    // By depth, then in the order found, which the index keeps without the buffer of a stable sort.
    Scratch<std::tuple<int, std::size_t, LayoutController*>> controllers;
    for (LayoutController* controller : Enabled<LayoutController>::All()) {
        if (root && !controller->GetTransform().IsBelow(*root))
            continue;
        // On the way up, a fitter goes before the group beside it.
        const bool isFitter = dynamic_cast<const ContentSizeFitter*>(controller);
        controllers->emplace_back(2 * Depth(*controller) + isFitter, controllers->size(), controller);
    }
    std::ranges::sort(*controllers);
    for (const auto& [depth, index, controller] : *controllers)
        controller->Arrange();
    for (const auto& [depth, index, controller] : *controllers | std::views::reverse)
        controller->Arrange();
}

} // namespace

void LayoutController::OnEnable() {
    Enabled<LayoutController>::Add(*this);
}

void LayoutController::OnDisable() {
    Enabled<LayoutController>::Remove(*this);
}

void RebuildLayout(SceneObject& root) {
    Arrange(&root.GetTransform());
}

void RebuildAllLayouts() {
    Arrange(nullptr);
}

Vec2 PreferredSize(const RectTransform& widget) {
    if (const auto* group = widget.Get<LayoutGroup>(); group && group->IsEnabled())
        return group->PreferredSize();
    const auto* graphic = widget.Get<Graphic>();
    const Vec2 wish = graphic ? graphic->PreferredSize() : Vec2(-1);
    return {wish.x < 0 ? widget.Size().x : wish.x, wish.y < 0 ? widget.Size().y : wish.y};
}

} // namespace engine
