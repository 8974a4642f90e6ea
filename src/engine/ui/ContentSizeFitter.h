#pragma once

#include "engine/ui/Layout.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };
ENGINE_ENUM(FitMode, Unconstrained, PreferredSize)

/// Sizes its rectangle to the layout group or the text beside it.
class ContentSizeFitter final : public LayoutController {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode VerticalFit() const { return vertical; }
    void SetVerticalFit(FitMode mode) { vertical = mode; }
    void Arrange() override;

private:
    FitMode horizontal = FitMode::Unconstrained;
    FitMode vertical = FitMode::Unconstrained;
};

} // namespace engine
