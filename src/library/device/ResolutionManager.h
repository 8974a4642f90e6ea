#pragma once

#include "engine/scene/Component.h"

namespace KestroLibrary {

enum class AspectRatio { _19_5x9 = 0, _16x9 = 1, _5x3 = 2, _16x10 = 3, _3x2 = 4, _4x3 = 5 };
ENGINE_ENUM(AspectRatio, _19_5x9, _16x9, _5x3, _16x10, _3x2, _4x3)

/// Sorts the screen's shape into a class of aspect ratios.
class ResolutionManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ResolutionManager>&) {}

    /// The nearest of 19.5:9, 16:9 and 4:3, upright or on its side.
    static AspectRatio CurrentAspectRatio();
};

} // namespace KestroLibrary
