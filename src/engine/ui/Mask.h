#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Cuts the widgets below it to its upright rectangle, for the eye and for touches.
class Mask final : public Widget {
public:
    static void Describe(TypeBuilder<Mask>&) {}
};

} // namespace engine
